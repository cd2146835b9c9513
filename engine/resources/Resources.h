#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/Fields.h"
#include "engine/resources/ResourceError.h"

namespace engine {

class Template;

/// Assets by resource path: a path under the root folder without its extension, as
/// "Settings/CacheSettings" for <root>/Settings/CacheSettings.json. A path resolves to the
/// first existing of "<path>.json", "<path>.txt" and "<path>" itself. Parsed settings,
/// templates and scenes are cached by path until `SetRoot` or `ClearCache`. Thread-safe.
class Resources {
public:
    /// Default: the build's assets folder (<repo>/assets).
    static void SetRoot(std::string root);
    static std::string Root();
    static void ClearCache();

    static bool Exists(std::string_view path);
    /// Throws `ResourceError` naming the file when missing or unreadable.
    static std::string LoadText(std::string_view path);
    /// As `LoadText`, parsed; malformed JSON, a number beyond the double range and nesting
    /// deeper than `kMaxTextDepth` are a `ResourceError` naming the file.
    static nlohmann::json LoadJson(std::string_view path);

    /// The settings asset at `path`: a JSON object filling T's described fields; missing keys
    /// keep T's defaults. Shared: every load of the same path and type returns the same asset.
    template <typename T>
    static std::shared_ptr<T> LoadSettings(std::string_view path) {
        static_assert(detail::Described<T>, "a settings asset type has a static Describe");
        if (auto cached = Cached(path, typeid(T)))
            return std::static_pointer_cast<T>(cached);
        auto asset = std::make_shared<T>();
        ReadDocument(path,
                     [&](const detail::JsonView& root) { detail::Compile<T>(root)(*asset, {}); });
        return std::static_pointer_cast<T>(Store(path, typeid(T), asset));
    }

    /// A template file (one object tree).
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    /// The scene file "Scenes/<name>".
    static std::shared_ptr<const Template> LoadScene(std::string_view name);

    /// The file a resource path resolves to, relative to the root ("Settings/Foo.json").
    static std::string FileName(std::string_view path);

private:
    static void ReadDocument(std::string_view path,
                             const std::function<void(const detail::JsonView&)>& read);
    static std::shared_ptr<void> Cached(std::string_view path, std::type_index type);
    /// Returns the asset cached first when another thread stored one meanwhile.
    static std::shared_ptr<void> Store(std::string_view path, std::type_index type,
                                       std::shared_ptr<void> asset);
};

}  // namespace engine
