/*
 * Turns a requested data directory into a folder proven writable, or into an empty result that
 * lets the run go on without saving. The path is resolved, created if needed, then probed with a
 * real file. A problem travels back as text, with nullopt meaning success, and is logged in one
 * place. Only after the probe passes is the log file opened; a failure there costs the log but not
 * the folder.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Because(const fs::path& folder, const std::string& what, const std::string& error) {
    return "the data folder " + folder.string() + " " + what + " (" + error + ")";
}

/// Writes, flushes and removes a file of one block: a full disk fails at the write or the
/// flush, a read-only folder at the creation.
std::optional<std::string> WriteProblem(const fs::path& folder) {
    fs::path probe = folder / ".bowhold-write-test";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Because(folder, "does not take new files", std::strerror(errno));
    const std::string block(4096, '\0');
    const ssize_t count = ::write(fd, block.data(), block.size());
    bool written = count == ssize_t(block.size());
    // A short write sets no errno: no reason is given rather than a stale one.
    int error = count < 0 ? errno : 0;
    // The flush runs only after a full write, because a file system may report a lack of space
    // only when data reaches the disk. errno is copied at once, before close and unlink can
    // replace it.
    if (written && ::fsync(fd) != 0) {
        written = false;
        error = errno;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    if (written)
        return std::nullopt;
    if (error == 0)
        return "the data folder " + folder.string() + " could not write a test file";
    return Because(folder, error == ENOSPC ? "is on a full disk" : "cannot be written",
                   std::strerror(error));
}

std::optional<std::string> FolderProblem(const fs::path& folder) {
    std::error_code error;
    // A folder that already exists leaves `error` clear, so later runs go straight on to the write
    // probe.
    fs::create_directories(folder, error);
    if (error)
        return Because(folder, "cannot be created", error.message());
    return WriteProblem(folder);
}

}  // namespace

DataFolder OpenDataFolder(const std::string& dataDir) {
    fs::path folder = engine::DataFolderPath(dataDir);
    if (std::optional<std::string> problem = FolderProblem(folder)) {
        engine::Log::Warning(
            "Progress will not be kept: " + *problem +
            ". Run with --data-dir DIR to keep it in a folder that can be written.");
        return {};
    }
    DataFolder result{folder.string(), nullptr};
    try {
        result.logFile = std::make_shared<engine::FileSink>((folder / "bowhold.log").string());
        engine::Log::AddSink(result.logFile);
    } catch (const std::runtime_error& e) {
        engine::Log::Warning(std::string("No log file: ") + e.what());
    }
    return result;
}

}  // namespace app
