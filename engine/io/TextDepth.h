#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Deepest nesting of arrays and objects accepted in outside text (saves, configs, assets).
/// Readers and writers of parsed values recurse, so deeper input must be refused before parsing.
inline constexpr int kMaxTextDepth = 64;

/// Scans JSON text once, without parsing it, and returns a message ("nested deeper than 64
/// levels at byte 1234") when arrays and objects nest deeper than `maxDepth`; brackets inside
/// strings and `//` or `/* */` comments do not count. Malformed text is left to the parser.
std::optional<std::string> JsonTooDeep(std::string_view text, int maxDepth = kMaxTextDepth);

}  // namespace engine
