#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file operation failed; the message names the path and the system error.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file, or nothing when it does not exist; other failures throw `FileError`.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces `path` with `bytes` so that at every instant the file holds either its old or its
/// new content: writes "<path>.tmp", flushes it to disk, renames it over `path`, then flushes
/// the folder. A crash at any point leaves no half-written `path`.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

/// Flushes a folder's entries (renames, creations) to disk.
void SyncDirectory(const std::filesystem::path& folder);

/// The persistent data folder: `override` when given, else $XDG_DATA_HOME/bowhold, else
/// ~/.local/share/bowhold. Not created.
std::filesystem::path DataFolderPath(const std::string& override = {});

}  // namespace engine
