// cache.dat, the configs kept between runs (UTF-16LE JSON). A cache that loads saves and
// loads again to the same configs.
#include "framework/corvane/configs/CacheSaver.h"
#include "framework/corvane/configs/ConfigCache.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "fuzz/FuzzSupport.h"

using namespace corvane::configs;

namespace {

// Equal sizes plus every key of the first map being found in the second mean the key sets match,
// so no reverse pass is needed.
bool Same(const CacheSave& a, const CacheSave& b) {
    if (a.configs.size() != b.configs.size())
        return false;
    for (const auto& [key, config] : a.configs) {
        auto other = b.configs.find(key);
        if (other == b.configs.end())
            return false;
        const ConfigMeta& m = config.meta;
        const ConfigMeta& n = other->second.meta;
        if (config.value != other->second.value || m.type != n.type || m.priority != n.priority ||
            m.appVersion != n.appVersion || m.abTestName != n.abTestName ||
            m.abVariant != n.abVariant)
            return false;
    }
    return true;
}

}  // namespace

// Input that fails with ConfigParseError ends the run early. Otherwise the loaded configs are kept
// as a snapshot, saved, loaded again and compared with it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::WriteScratch(CacheIoWorker::FileName, {data, size});
    auto cache = std::make_shared<ConfigCache>(nullptr);
    CacheSaver saver;
    saver.Inject(cache, std::make_shared<CacheIoWorker>(fuzz::ScratchFolder()));
    if (!fuzz::Parses<ConfigParseError>([&] { saver.Load(); }))
        return 0;
    const CacheSave loaded = cache->Deserialize();
    fuzz::Check(saver.Save(), "a loaded cache can be saved");
    // Emptying the cache first makes the second load bring the configs back from the file;
    // leftovers could otherwise satisfy the comparison.
    cache->Serialize(CacheSave{});
    // No error type is expected here, since the file was just written by Save: even a
    // ConfigParseError aborts unless it is listed as known.
    fuzz::Parses<>([&] { saver.Load(); });
    fuzz::Check(Same(loaded, cache->Deserialize()), "a saved cache loads back the same");
    return 0;
}
