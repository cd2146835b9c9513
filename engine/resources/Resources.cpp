/*
 * Finds asset files under a root folder, loads them as text or JSON, and shares parsed results
 * through a cache. One mutex-guarded `State` holds the root and the cache. A cached load looks up
 * path and type, parses on a miss with the mutex released, then stores the result, and the entry
 * stored first wins. Changing the root empties the cache.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/io/TextDepth.h"
#include "engine/resources/Template.h"

#ifndef BOWHOLD_ASSETS
#define BOWHOLD_ASSETS "assets"
#endif

namespace engine {

namespace {

// Only its `typeid` is used, as a cache key that keeps scenes apart from templates loaded from the
// same path.
struct SceneKey {};

struct State {
    std::mutex mutex;
    std::string root = BOWHOLD_ASSETS;
    // The type in the key records what each `shared_ptr<void>` points to, so casting back is valid
    // only under the key it was stored with.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>, std::less<>> cache;
};

// A function-local static is built on first use, and the language makes that initialization
// thread-safe.
State& Shared() {
    static State state;
    return state;
}

/// The existing file `path` names, relative to `root`.
std::optional<std::string> Resolve(const std::string& root, std::string_view path) {
    if (path.empty())
        return std::nullopt;
    for (const char* extension : {".json", ".txt", ""}) {
        std::string name = std::string(path) + extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::path(root) / name, error))
            return name;
    }
    return std::nullopt;
}

template <typename Parse>
std::shared_ptr<const Template> LoadCached(std::string_view path, std::type_index key,
                                           Parse parse) {
    {
        // The lock must end with this block: `LoadJson` and `FileName` call `Root()`, which takes
        // the same non-recursive mutex. Two threads may therefore parse the same path at once.
        State& s = Shared();
        std::lock_guard lock(s.mutex);
        auto it = s.cache.find(std::pair(std::string(path), key));
        if (it != s.cache.end())
            return std::static_pointer_cast<const Template>(it->second);
    }
    std::shared_ptr<const Template> parsed =
        parse(Resources::LoadJson(path), Resources::FileName(path));
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    // `emplace` keeps an existing entry, so a thread that finishes second drops its own parse and
    // returns the shared one.
    auto [it, added] = s.cache.emplace(std::pair(std::string(path), key),
                                       std::const_pointer_cast<Template>(parsed));
    return std::static_pointer_cast<const Template>(it->second);
}

}  // namespace

void Resources::SetRoot(std::string root) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
    // Keys hold no root, so old entries would otherwise answer for files under the new one. Assets
    // already handed out live on through their `shared_ptr`.
    s.cache.clear();
}

std::string Resources::Root() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.root;
}

void Resources::ClearCache() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.cache.clear();
}

bool Resources::Exists(std::string_view path) {
    return Resolve(Root(), path).has_value();
}

std::string Resources::FileName(std::string_view path) {
    // A missing file still gets a name for messages: "Foo" becomes "Foo.json".
    return Resolve(Root(), path).value_or(std::string(path) + ".json");
}

std::string Resources::LoadText(std::string_view path) {
    // Read once, so that the lookup, the open and the messages all use the same folder.
    const std::string root = Root();
    std::optional<std::string> name = Resolve(root, path);
    if (!name) {
        throw ResourceError("Resource not found: " + std::string(path) +
                            ".json (no such file under " + root + ")");
    }
    std::ifstream in(std::filesystem::path(root) / *name, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it gives an empty string and no
    // error.
    text << in.rdbuf();
    if (!in)
        throw ResourceError("Resource unreadable: " + *name + " under " + root);
    return std::move(text).str();
}

nlohmann::json Resources::LoadJson(std::string_view path) {
    std::string text = LoadText(path);
    // Readers of the parsed value recurse: deep nesting is refused before anything walks it.
    if (std::optional<std::string> tooDeep = JsonTooDeep(text))
        throw ResourceError(FileName(path) + ": " + *tooDeep);
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers beyond the double range (1e400) alike.
        throw ResourceError(FileName(path) + ": malformed JSON: " + e.what());
    }
}

// The document and context are locals, so `read` must not keep the view or anything pointing into
// it.
void Resources::ReadDocument(std::string_view path,
                             const std::function<void(const detail::JsonView&)>& read) {
    nlohmann::json json = LoadJson(path);
    detail::ReadContext context{FileName(path), {}, nullptr};
    read(detail::JsonView(json, context, {}));
}

std::shared_ptr<void> Resources::Cached(std::string_view path, std::type_index type) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    auto it = s.cache.find(std::pair(std::string(path), type));
    return it != s.cache.end() ? it->second : nullptr;
}

// Returns the entry that is in the cache afterwards, which may not be `asset`; callers must use
// the result.
std::shared_ptr<void> Resources::Store(std::string_view path, std::type_index type,
                                       std::shared_ptr<void> asset) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.cache.emplace(std::pair(std::string(path), type), std::move(asset)).first->second;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    return LoadCached(path, typeid(Template), &Template::FromObject);
}

std::shared_ptr<const Template> Resources::LoadScene(std::string_view name) {
    return LoadCached("Scenes/" + std::string(name), typeid(SceneKey), &Template::FromScene);
}

}  // namespace engine
