/*
 * Sends each log entry to a process-wide list of sinks under a single lock, and holds the text
 * helpers those sinks and callers use. Log::Write drops entries below the minimum level, hands the
 * rest to the sinks in list order, then passes on notices from sinks that gave up. Colour tags
 * stay in the entry, so each sink decides whether to turn them into ANSI codes, strip them or keep
 * them. File output goes through a spdlog sink that rotates by size.
 */
#include "engine/log/Log.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <spdlog/details/file_helper.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks{std::make_shared<TerminalSink>()};
    LogLevel minLevel = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState state;
    return state;
}

const char* LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

// Finds the next colour tag at or after `from`; returns its start and sets `end` past it.
size_t FindTag(std::string_view text, size_t from, size_t& end, std::string_view& value) {
    // With "a<color=red>b", the tag opens at 1 and its '>' is at 11, so end becomes 12 and value
    // is the 3 characters from 8, "red".
    while (true) {
        size_t open = text.find('<', from);
        if (open == std::string_view::npos)
            return open;
        std::string_view rest = text.substr(open);
        if (rest.starts_with("</color>")) {
            end = open + 8;
            // An empty value is how the caller recognises a closing tag.
            value = {};
            return open;
        }
        if (rest.starts_with("<color=")) {
            size_t close = text.find('>', open);
            if (close != std::string_view::npos) {
                end = close + 1;
                value = text.substr(open + 7, close - open - 7);
                return open;
            }
        }
        // Some other '<', or a colour tag without its '>', is ordinary text: the search resumes
        // one character later and the caller copies it through.
        from = open + 1;
    }
}

std::string AnsiFor(std::string_view colour) {
    // Reads three pairs of hex digits and ignores what follows, so "#ff8000" and "#ff8000cc" both
    // give 255;128;0. A pair that std::stoi cannot read, as in "#zz0000", throws and yields no
    // colour code.
    if (colour.starts_with('#') && colour.size() >= 7) {
        auto hex = [&](size_t i) {
            return std::stoi(std::string(colour.substr(i, 2)), nullptr, 16);
        };
        try {
            return "\x1b[38;2;" + std::to_string(hex(1)) + ";" + std::to_string(hex(3)) + ";" +
                   std::to_string(hex(5)) + "m";
        } catch (const std::exception&) {
            return "";
        }
    }
    static const std::pair<std::string_view, const char*> kNamed[] = {
        {"red", "\x1b[31m"},   {"green", "\x1b[32m"},  {"yellow", "\x1b[33m"},
        {"blue", "\x1b[34m"},  {"cyan", "\x1b[36m"},   {"magenta", "\x1b[35m"},
        {"white", "\x1b[37m"}, {"orange", "\x1b[33m"},
    };
    for (const auto& [name, code] : kNamed) {
        if (name == colour)
            return code;
    }
    return "";
}

std::string ReplaceTags(std::string_view text, bool ansi) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = 0;
        std::string_view value;
        size_t tag = FindTag(text, pos, end, value);
        if (tag == std::string_view::npos)
            break;
        out.append(text.substr(pos, tag - pos));
        // A closing tag resets all colour instead of returning to an enclosing one, so text after
        // an inner tag's end is plain. An unknown colour name adds nothing, but its tag is still
        // removed.
        if (ansi)
            out += value.empty() ? "\x1b[0m" : AnsiFor(value);
        pos = end;
    }
    if (pos < text.size())
        out.append(text.substr(pos));
    return out;
}

spdlog::level::level_enum SpdlogLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

/// A log file with one predecessor, "<path>.1". The library's rotating sink would name it
/// "bowhold.1.log"; this one keeps the name people look for next to "bowhold.log". The log's
/// lock serialises the calls, so it needs no mutex of its own.
class RotatingFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    RotatingFile(std::string path, size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
        // The earlier file must move before the open, which appends to whatever is found at the
        // path.
        KeepAsPrevious();
        try {
            file_.open(path_);
        } catch (const spdlog::spdlog_ex& e) {
            throw std::runtime_error("Cannot open the log file " + path_ + ": " + e.what());
        }
        // Not zero when the earlier file could not be moved; its bytes then count towards the
        // limit.
        size_ = file_.size();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        // The size is tested before writing: with a limit of 100, a 20-byte line fits after 80
        // bytes but rotates the file after 90. An empty file takes a line of any length, since
        // rotating would not make room for it.
        if (size_ > 0 && size_ + line.size() > maxBytes_) {
            file_.close();
            KeepAsPrevious();
            file_.open(path_);
            // A file that could not move grows by another `maxBytes_` before the next try.
            size_ = 0;
        }
        file_.write(line);
        size_ += line.size();
    }
    void flush_() override { file_.flush(); }

private:
    /// Moves a non-empty file to "<path>.1", replacing the one there.
    void KeepAsPrevious() {
        std::error_code error;
        // On failure file_size returns the largest value, which passes the first test, so the
        // error code must be checked as well. A missing file therefore stays out of the rename,
        // and a failed rename is ignored so logging can go on in the same file.
        if (std::filesystem::file_size(path_, error) > 0 && !error)
            std::filesystem::rename(path_, path_ + ".1", error);
    }

    std::string path_;
    size_t maxBytes_;
    size_t size_ = 0;
    spdlog::details::file_helper file_;
};

}  // namespace

std::string ToLogString(bool b) {
    return b ? "True" : "False";
}

std::string ToLogString(double v) {
    char buffer[32];
    // The shortest form of a double fits in 32 characters, so the result needs no error check. No
    // terminator is written, hence the length taken from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Kept apart from the double version because widening first would print 0.1f as
// 0.10000000149011612.
std::string ToLogString(float v) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string StripColourTags(std::string_view text) {
    return ReplaceTags(text, false);
}
std::string ColourTagsToAnsi(std::string_view text) {
    return ReplaceTags(text, true);
}

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    // Copies the pattern in one pass. Inserted arguments are not scanned again, so braces inside
    // an argument stay as they are.
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            // An empty group "{}" has its brace at i + 1 and is left as text.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                // Nine digits at most keep the value within the range of std::stoul, so a long run
                // of digits is copied rather than throwing.
                bool isIndex =
                    digits.size() <= 9 && std::all_of(digits.begin(), digits.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
                if (isIndex) {
                    size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        // Moves to the closing brace; the loop's increment then steps past it.
                        // With two arguments "{1}" is replaced, while "{2}" falls through and is
                        // copied character by character.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

TerminalSink::TerminalSink() : colour_(isatty(STDERR_FILENO) != 0) {}

void TerminalSink::Write(const LogEntry& entry) {
    // The added reset keeps a tag left open in one message from colouring later terminal output.
    std::string text =
        colour_ ? ColourTagsToAnsi(entry.message) + "\x1b[0m" : StripColourTags(entry.message);
    std::fprintf(stderr, "%s%s\n", LevelPrefix(entry.level), text.c_str());
}

FileSink::FileSink(const std::string& path, size_t maxBytes)
    : file_(std::make_unique<RotatingFile>(path, maxBytes)), path_(path) {
    file_->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
}

// Defined here because the header only forward-declares the spdlog sink, and unique_ptr needs the
// complete type to delete it.
FileSink::~FileSink() = default;

void FileSink::Write(const LogEntry& entry) {
    if (stopped_)
        return;
    std::string text = StripColourTags(entry.message);
    try {
        file_->log(spdlog::details::log_msg("", SpdlogLevel(entry.level), text));
        // Stays inside the try so that a flush error reported by spdlog also ends file logging.
        file_->flush();
    } catch (const spdlog::spdlog_ex& e) {
        // A full disk must not stop the program, and a file that failed to reopen would cost
        // each later line its retries: the run goes on without the file.
        stopped_ = true;
        throw LogSinkStopped("Logging to " + path_ + " stopped: " + e.what() +
                             ". Later lines appear only here.");
    }
}

void CaptureSink::Write(const LogEntry& entry) {
    // The log's lock covers only writers; this mutex also guards against a test reading or
    // clearing the entries while another thread logs.
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CaptureSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Held while the sinks run, so a sink must not call Log itself: the mutex is not recursive.
    std::lock_guard lock(state.mutex);
    if (level < state.minLevel)
        return;
    LogEntry entry{level, std::string(message)};
    // Notices wait until every sink has had the entry, so sinks earlier in the list hear of the
    // failure too, and after the entry itself.
    std::vector<std::string> stopped;
    for (const auto& sink : state.sinks) {
        try {
            sink->Write(entry);
        } catch (const LogSinkStopped& e) {
            stopped.push_back(e.what());
        }
    }
    for (const std::string& notice : stopped) {
        for (const auto& sink : state.sinks) {
            try {
                // Bypasses the minimum level, so the notice gets out even when only errors are
                // logged. The stopped FileSink is called as well but returns at once.
                sink->Write({LogLevel::Warning, notice});
            } catch (const LogSinkStopped&) {
                // A second sink failing on the notice has nobody left to tell.
            }
        }
    }
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Matches by pointer and removes every occurrence; a sink that is not in the list changes
    // nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    std::lock_guard lock(State().mutex);
    State().sinks.clear();
}

ScopedLogCapture::ScopedLogCapture(bool quiet) : sink_(std::make_shared<CaptureSink>()) {
    std::lock_guard lock(State().mutex);
    // The copied pointers keep the earlier sinks alive while they are off the list. Nested
    // captures must end in reverse order, since an inner one's copy includes the outer one's sink
    // and would put it back.
    saved_ = State().sinks;
    if (quiet)
        State().sinks.clear();
    State().sinks.push_back(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase(sinks, sink_);
    // The sinks found at the start come back in front; ones added meanwhile stay.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        // Walking backwards and inserting at the front keeps the old order: saved A, B with C
        // added meanwhile gives B, C and then A, B, C. Sinks that stayed in the list are skipped,
        // so they do not receive entries twice.
        if (std::find(sinks.begin(), sinks.end(), *it) == sinks.end())
            sinks.insert(sinks.begin(), *it);
    }
}

}  // namespace engine
