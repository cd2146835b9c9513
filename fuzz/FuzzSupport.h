#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// Shared parts of the fuzz targets. A parser of outside bytes answers bad input with its own
// error type and nothing else: `Parses` lets exactly those through, and any other exception
// (a library's, a logic error) ends the run as a crash, like a sanitizer report does.

namespace fuzz {

/// Silences the engine log (every rejected input would otherwise print) once per process.
void QuietLog();

/// Prints the escaped exception and aborts, so libFuzzer keeps the input.
[[noreturn]] void Unexpected(std::exception_ptr error);

/// Whether the error's message holds one of the '|'-separated texts of BOWHOLD_FUZZ_KNOWN: a
/// fault already known and being mended, passed over so a long run can look further. Unset in
/// CI, where every escaped exception fails.
bool Known(const std::exception_ptr& error);

template <typename First, typename... Rest>
bool IsOneOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const First&) {
        return true;
    } catch (...) {
        if constexpr (sizeof...(Rest) > 0) {
            return IsOneOf<Rest...>(error);
        } else {
            return false;
        }
    }
}

/// Runs `parse`; true when it accepted the input, false when it threw one of `Expected`.
template <typename... Expected, typename F>
bool Parses(F&& parse) {
    try {
        parse();
        return true;
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        if constexpr (sizeof...(Expected) > 0) {
            if (IsOneOf<Expected...>(error))
                return false;
        }
        if (Known(error))
            return false;
        Unexpected(error);
    }
}

/// Aborts with `what` when `condition` fails: a parser broke one of its own promises.
void Check(bool condition, std::string_view what);

/// A folder of this process's own, removed at exit.
const std::filesystem::path& ScratchFolder();
/// Writes `bytes` to `name` under the scratch folder, replacing it; returns the path.
std::filesystem::path WriteScratch(const std::string& name, std::span<const uint8_t> bytes);

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
