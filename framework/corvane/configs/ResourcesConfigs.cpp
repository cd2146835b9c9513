/*
 * Serves config texts from the resource folder through the same interface as the remote source.
 * FetchAsync fills the map that GetKeys and GetValue read, so it has to run first; activation has
 * nothing to do.
 */
#include "framework/corvane/configs/ResourcesConfigs.h"

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {

// Single pass: for a<NEWLINE>b the marker is found at 1, "a" and CR LF are written, and the search
// resumes at 10 to copy "b". Inserted line ends are not searched again.
std::string ReplaceNewlineMarkers(const std::string& text) {
    static const std::string marker = "<NEWLINE>";
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
        out.append(text, from, at - from).append("\r\n");
        from = at + marker.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

engine::Task<void> ResourcesConfigWrapper::FetchAsync() {
    namespace fs = std::filesystem;
    texts_.clear();
    fs::path folder = fs::path(engine::Resources::Root()) / "Configs";
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range and so no texts,
    // not an exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".json" && path.extension() != ".txt"))
            continue;
        std::string name = path.stem().string();
        // Files differing only in extension, such as a.json and a.txt, share one key.
        texts_[name] = engine::Resources::LoadText("Configs/" + name);
    }
    return engine::CompletedTask();
}

std::vector<std::string> ResourcesConfigWrapper::GetKeys(const std::string&) {
    std::vector<std::string> keys;
    for (const auto& entry : texts_)
        keys.push_back(entry.first);
    return keys;
}

std::unique_ptr<IConfigValueWrapper> ResourcesConfigWrapper::GetValue(const std::string& key,
                                                                      const std::string&) {
    auto found = texts_.find(key);
    if (found == texts_.end())
        throw ConfigKeyNotFoundError("No config resource named " + key);
    return std::make_unique<SimpleValueWrapper>(found->second, &ReplaceNewlineMarkers);
}

void ResourcesConfigWrapper::LogExceptionDetails(std::exception_ptr error) {
    engine::Log::Error(engine::DescribeError(error));
}

}  // namespace corvane::configs
