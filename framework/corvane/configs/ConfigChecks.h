#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace corvane::configs {

/// Checks of config values (outside input); each throws `ConfigParseError` naming `what`.
struct ConfigChecks {
    /// 1 to 64 characters of A-Z, a-z, 0-9, '_', '-', '.'.
    static void Id(const std::string& id, std::string_view what);
    /// `id` is one of `known`.
    static void Known(const std::string& id, std::span<const std::string_view> known,
                      std::string_view what);
    /// Not negative.
    static void Count(long long value, std::string_view what);
    /// Finite and not negative.
    static void Amount(double value, std::string_view what);
    /// 1-based position within a list of `size` entries.
    static void Position(long long position, size_t size, std::string_view what);
    [[noreturn]] static void Fail(std::string_view what, std::string_view problem);
};

}  // namespace corvane::configs
