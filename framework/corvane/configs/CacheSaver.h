#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Container.h"

namespace corvane::configs {

class IConfigCache;

/// The bytes of "cache.dat" in the persistent data folder.
class CacheIoWorker {
public:
    static constexpr const char* FileName = "cache.dat";
    /// `folder` empty: the engine's persistent data folder; without one (a host that has no
    /// data folder) nothing is read or written.
    explicit CacheIoWorker(std::filesystem::path folder = {});
    /// None when the file does not exist.
    std::optional<std::string> Read() const;
    /// Atomic replacement: the file holds either the old or the new bytes at every instant.
    void Write(const std::string& bytes) const;
    /// Renames an unreadable file to "cache.dat.corrupt" (replacing an older one).
    void MoveAside() const;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class ICacheSaver {
public:
    virtual ~ICacheSaver() = default;
    /// False (after an error log) when the file could not be written.
    virtual bool Save() = 0;
    /// No file: the cache starts empty. Throws when the file cannot be decoded or parsed.
    virtual void Load() = 0;
};

/// Writes the config cache as UTF-16 little-endian JSON: {"configs": {key: {"meta": {...},
/// "value": text}}}.
class CacheSaver : public ICacheSaver {
public:
    using Interfaces = engine::InterfaceList<ICacheSaver>;
    void Inject(std::shared_ptr<IConfigCache> cache, std::shared_ptr<CacheIoWorker> worker);
    bool Save() override;
    void Load() override;
    /// `Load`, but an unreadable file is logged, moved aside and the cache starts empty.
    void LoadOrStartEmpty();

    static std::string EncodeUtf16Le(const std::string& utf8);
    /// Throws `ConfigParseError` for an odd length or broken surrogates.
    static std::string DecodeUtf16Le(const std::string& bytes);

private:
    std::shared_ptr<IConfigCache> cache_;
    std::shared_ptr<CacheIoWorker> worker_;
};

}  // namespace corvane::configs
