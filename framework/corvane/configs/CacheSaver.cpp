/*
 * Keeps the config cache on disk as JSON in UTF-16 little-endian. Saving takes a CacheSave from
 * the cache, turns it into JSON text, encodes it and gives the bytes to the CacheIoWorker; loading
 * takes the same path backwards and checks encoding, nesting depth and shape on the way. Inject
 * must run before any save or load, since both use the pointers it sets. LoadOrStartEmpty is the
 * tolerant way in: it replaces unreadable data with an empty cache, while Load throws.
 */
#include "framework/corvane/configs/CacheSaver.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/TextDepth.h"
#include "engine/log/Log.h"
#include "framework/corvane/configs/ConfigCache.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/MetaJson.h"

namespace corvane::configs {
namespace {

// Empty text is stored as null, so the file does not tell an empty field from an unset one.
nlohmann::json TextOrNull(const std::string& text) {
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
}

// A missing or null field reads as empty text. A field of another type makes `get` throw a JSON
// exception, which Load turns into a ConfigParseError.
std::string TextOf(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    return found == object.end() || found->is_null() ? std::string() : found->get<std::string>();
}

nlohmann::json ToJson(const CacheSave& save) {
    nlohmann::json configs = nlohmann::json::object();
    for (const auto& [key, config] : save.configs) {
        const ConfigMeta& m = config.meta;
        configs[key] = {{"meta",
                         {{"type", TextOrNull(m.type)},
                          {"priority", m.priority},
                          {"appVersion", TextOrNull(m.appVersion)},
                          {"abTestName", TextOrNull(m.abTestName)},
                          {"abVariant", TextOrNull(m.abVariant)}}},
                        {"value", config.value}};
    }
    return {{"configs", configs}};
}

// One bad entry rejects the whole file, because any throw here leaves before the cache has been
// touched. A missing "configs" makes `at` throw a JSON exception, which Load converts.
CacheSave FromJson(const nlohmann::json& json) {
    CacheSave save;
    const nlohmann::json& configs = json.at("configs");
    if (!configs.is_object())
        throw ConfigParseError("cache.dat: \"configs\" is not an object");
    for (const auto& [key, entry] : configs.items()) {
        if (!entry.is_object())
            throw ConfigParseError("cache.dat: entry " + key + " is not an object");
        Config config;
        config.value = TextOf(entry, "value");
        // An entry whose meta is missing or not an object is still accepted and keeps the default
        // ConfigMeta.
        if (auto meta = entry.find("meta"); meta != entry.end() && meta->is_object()) {
            try {
                config.meta = MetaFromJson(*meta);
            } catch (const ConfigParseError& e) {
                throw ConfigParseError("cache.dat: meta of " + key + ": " + e.what());
            }
        }
        save.configs[key] = std::move(config);
    }
    return save;
}

// Low byte first, which makes the output little-endian: 0x20AC is written as AC 20.
void AppendUnit(std::string& out, uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

// The lead byte tells the length and each following byte carries six bits. For example, 0x20AC
// falls in the three-byte range and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

// An empty folder means the engine's persistent data path. If there is no engine or its path is
// empty too, `path_` stays empty, and then Read returns nothing and Write does nothing.
CacheIoWorker::CacheIoWorker(std::filesystem::path folder) {
    if (folder.empty()) {
        engine::Engine* engine = engine::Engine::TryGet();
        if (engine != nullptr && !engine->App().persistentDataPath.empty())
            folder = engine->App().persistentDataPath;
    }
    if (!folder.empty())
        path_ = folder / FileName;
}

std::optional<std::string> CacheIoWorker::Read() const {
    if (path_.empty())
        return std::nullopt;
    return engine::ReadFile(path_);
}

void CacheIoWorker::Write(const std::string& bytes) const {
    if (!path_.empty())
        engine::WriteFileAtomic(path_, bytes);
}

void CacheIoWorker::MoveAside() const {
    std::error_code error;
    // The error-code overloads keep a failed rename from throwing. The file is then removed
    // instead, so that the next start does not meet the same unreadable data.
    std::filesystem::rename(path_, std::filesystem::path(path_.string() + ".corrupt"), error);
    if (error)
        std::filesystem::remove(path_, error);
}

void CacheSaver::Inject(std::shared_ptr<IConfigCache> cache,
                        std::shared_ptr<CacheIoWorker> worker) {
    cache_ = std::move(cache);
    worker_ = std::move(worker);
}

bool CacheSaver::Save() {
    try {
        // Despite their names, Deserialize hands out the cache's contents and Serialize, used when
        // loading, takes them in. The bytes are complete before Write is called, so a failure
        // while building them leaves the existing file alone.
        worker_->Write(EncodeUtf16Le(ToJson(cache_->Deserialize()).dump()));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to save config cache: ") + e.what());
        return false;
    }
}

void CacheSaver::Load() {
    std::optional<std::string> bytes = worker_->Read();
    // With nothing to read, the cache keeps its present contents and this is not an error.
    if (!bytes)
        return;
    const std::string text = DecodeUtf16Le(*bytes);
    // Checked ahead of parsing, so text that is nested too deeply never reaches the parser.
    if (std::optional<std::string> deep = engine::JsonTooDeep(text))
        throw ConfigParseError("cache.dat is " + *deep);
    // With exceptions switched off, bad syntax gives a discarded value. An empty file ends here
    // too, since empty text is not valid JSON.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw ConfigParseError("cache.dat does not hold a JSON object");
    try {
        cache_->Serialize(FromJson(json));
    } catch (const nlohmann::json::exception& e) {
        throw ConfigParseError(std::string("cache.dat has a wrong shape: ") + e.what());
    }
}

void CacheSaver::LoadOrStartEmpty() {
    try {
        Load();
    } catch (const std::exception& e) {
        engine::Log::Error(
            "Config cache " + worker_->Path().string() +
            " is unreadable, moved aside; starting with an empty cache: " + e.what());
        worker_->MoveAside();
        // Sets the cache to empty explicitly instead of relying on what it held before the failed
        // load.
        cache_->Serialize(CacheSave{});
    }
}

std::string CacheSaver::EncodeUtf16Le(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the number of continuation bytes, and the mask below keeps its
        // payload: 0x1F for one, 0x0F for two, 0x07 for three. The input is expected to be valid
        // UTF-8; nothing here rejects a stray byte.
        int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        // The size check stops a character cut off at the end of the text from being read past the
        // end.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<size_t>(extra) + 1;
        // Code points that do not fit one unit are split into two halves of ten bits. 0x1F600 less
        // 0x10000 is 0xF600, which gives the units D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    return out;
}

std::string CacheSaver::DecodeUtf16Le(const std::string& bytes) {
    if (bytes.size() % 2 != 0)
        throw ConfigParseError("cache.dat is not UTF-16: odd length");
    auto unit = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    // Skips a byte order mark if there is one. EncodeUtf16Le adds none, but a file that starts
    // with one is accepted.
    size_t i = bytes.size() >= 2 && unit(0) == 0xFEFF ? 2 : 0;
    for (; i < bytes.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00) {
            // A high surrogate must be followed by a low one. The bounds test comes first because
            // `unit` reads two bytes without checking.
            if (i + 2 >= bytes.size() || unit(i + 2) < 0xDC00 || unit(i + 2) >= 0xE000)
                throw ConfigParseError("cache.dat is not UTF-16: broken surrogate pair");
            // Reverses the split: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
            // step of two then skips the low half, which would otherwise be refused as unpaired.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (cp >= 0xDC00 && cp < 0xE000) {
            throw ConfigParseError("cache.dat is not UTF-16: broken surrogate pair");
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace corvane::configs
