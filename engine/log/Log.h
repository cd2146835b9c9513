#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace spdlog::sinks {
class sink;
}

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// One log line as given by the caller; `message` keeps its rich-text colour tags.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

/// Thrown by a sink that stops for good; the log tells the other sinks once, with `what()`.
class LogSinkStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A log destination. Sinks are called under the log's lock, from any thread.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

/// Writes to stderr; colour tags become ANSI colours when stderr is a terminal, else are stripped.
class TerminalSink : public ILogSink {
public:
    TerminalSink();
    void Write(const LogEntry& entry) override;

private:
    bool colour_;
};

/// Appends tag-free lines to a file, each after its local time ("2026-12-24 09:50:00.123 [info]
/// ..."), flushed per line so a crash keeps what was logged. A file left by an earlier run moves
/// to "<path>.1" when the sink opens, and so does the file once it would pass `maxBytes`, so
/// "<path>.1" holds the previous run's log (or this run's older part). Throws
/// `std::runtime_error` when the file cannot be opened. A file that fails later (it cannot be
/// written or reopened after moving) ends file logging for the run: the other sinks are told
/// once, and no later line waits on the file.
class FileSink : public ILogSink {
public:
    static constexpr size_t kMaxBytes = 1 << 20;

    explicit FileSink(const std::string& path, size_t maxBytes = kMaxBytes);
    ~FileSink() override;
    void Write(const LogEntry& entry) override;

private:
    std::unique_ptr<spdlog::sinks::sink> file_;
    std::string path_;
    bool stopped_ = false;
};

/// Keeps every entry in memory; tests read `Entries()`.
class CaptureSink : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    /// True when some entry of `level` contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

/// The engine log. Process-wide; sinks are added and removed by their owners.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Entries below `level` are dropped. Default Info.
    static void SetMinLevel(LogLevel level);
    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    /// Removes every sink, the terminal one included (tests start from a quiet log).
    static void ClearSinks();
};

/// Adds a capture sink for its lifetime; the sinks found stay unless `quiet`, and come back
/// at the end (sinks added meanwhile are kept).
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool quiet = true);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureSink& Sink() { return *sink_; }

private:
    std::shared_ptr<CaptureSink> sink_;
    std::vector<std::shared_ptr<ILogSink>> saved_;
};

/// Removes `<color=...>` and `</color>` tags.
std::string StripColourTags(std::string_view text);
/// Replaces colour tags by ANSI escape sequences (named colours and #rrggbb[aa]).
std::string ColourTagsToAnsi(std::string_view text);

/// Positional formatting as "{0} of {1}": each `{n}` is replaced by the n-th argument; a brace
/// group that is not an index of an argument stays as written.
std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);

inline std::string ToLogString(const std::string& s) {
    return s;
}
inline std::string ToLogString(std::string_view s) {
    return std::string(s);
}
inline std::string ToLogString(const char* s) {
    return s;
}
/// "True" or "False".
std::string ToLogString(bool b);
/// Shortest text that reads back as the same value ("0.5", not "0.500000").
std::string ToLogString(double v);
std::string ToLogString(float v);
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) std::string ToLogString(T v) {
    return std::to_string(v);
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatIndexed(pattern, {ToLogString(args)...});
}

}  // namespace engine
