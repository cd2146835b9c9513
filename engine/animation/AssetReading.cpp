/*
 * Reads JSON assets through a process-wide cache and reports missing fields. A lookup that misses
 * loads the file, hands a view of it to the caller's parser and stores the result. Entries are not
 * evicted, so an asset stays alive once cached.
 */
#include "engine/animation/AssetReading.h"

#include <map>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine::animation_detail {

// Dereferencing `member` relies on `Fail` throwing, since it is empty in that case.
detail::JsonView RequiredMember(const detail::JsonView& v, std::string_view key) {
    std::optional<detail::JsonView> member = v.Member(key);
    if (!member)
        v.At(key).Fail("missing; it is required");
    return *member;
}

std::shared_ptr<const void> LoadCached(
    std::string_view path, const char* kind,
    const std::function<std::shared_ptr<const void>(const detail::JsonView&)>& parse) {
    // Keyed by root too, so a test that points the resources elsewhere never sees stale assets.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, std::string>, std::shared_ptr<const void>>
        cache;
    // `kind` keeps the types apart: the value is an untyped pointer, so one path parsed as two
    // kinds needs two entries.
    auto key = std::make_tuple(Resources::Root(), std::string(kind), std::string(path));
    {
        std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end())
            return it->second;
    }
    // The lock is released here, so `parse` may load other assets through this function without
    // deadlock. If loading or parsing throws, nothing is stored and the next call tries again.
    nlohmann::json json = Resources::LoadJson(path);
    detail::ReadContext context{Resources::FileName(path), {}, nullptr};
    std::shared_ptr<const void> asset = parse(detail::JsonView(json, context, {}));
    std::lock_guard lock(mutex);
    return cache.emplace(std::move(key), std::move(asset)).first->second;
}

}  // namespace engine::animation_detail
