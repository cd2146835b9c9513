/*
 * Reads whole files, replaces files through a flushed temporary, and picks the data folder, using
 * POSIX descriptors where data must reach the disk. Failed system calls become FileError carrying
 * the errno text. Fd closes its descriptor on every way out, so an exception thrown midway through
 * a write does not leak it.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
    throw FileError(what + " '" + path.string() + "': " + std::strerror(errno));
}

class Fd {
public:
    Fd(const fs::path& path, int flags, mode_t mode = 0644)
        : fd_(::open(path.c_str(), flags, mode)) {
        if (fd_ < 0)
            Fail("Cannot open", path);
    }
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    void Close(const fs::path& path) {
        int fd = fd_;
        // Cleared before closing so that the destructor does not close the same number again when
        // Fail throws.
        fd_ = -1;
        if (::close(fd) != 0)
            Fail("Cannot close", path);
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    // One write may take only part of the bytes: if 4096 of 10000 are accepted, the loop goes on
    // with the remaining 5904.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            Fail("Cannot write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (!fs::exists(path))
            return std::nullopt;
        Fail("Cannot read", path);
    }
    std::ostringstream content;
    // An empty file inserts nothing and sets a fail state on content, not bad on in, so the result
    // is an empty string rather than nullopt.
    content << in.rdbuf();
    if (in.bad())
        Fail("Cannot read", path);
    return content.str();
}

void SyncDirectory(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    Fd dir(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
    if (::fsync(dir.Get()) != 0)
        Fail("Cannot flush folder", folder);
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    fs::path temp = path;
    temp += ".tmp";
    {
        Fd out(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
        WriteAll(out.Get(), bytes, temp);
        // The data must be on disk before the rename, or a crash could leave the new name pointing
        // at incomplete content.
        if (::fsync(out.Get()) != 0)
            Fail("Cannot flush", temp);
        out.Close(temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0)
        Fail("Cannot replace", path);
    SyncDirectory(path.parent_path());
}

fs::path DataFolderPath(const std::string& override) {
    fs::path folder;
    if (!override.empty()) {
        folder = override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        folder = fs::path(xdg) / "bowhold";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = fs::path(home) / ".local" / "share" / "bowhold";
    } else {
        folder = fs::current_path() / "bowhold-data";
    }
    return folder;
}

}  // namespace engine
