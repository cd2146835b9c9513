#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A stretch of text drawn in one colour and style.
struct TextRun {
    std::string text;
    /// RGBA 0-1.
    Vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

/// "#rrggbb", "#rrggbbaa" or a colour name ("red", "green", "yellow", ...); none when unknown.
std::optional<Vec4> ParseColour(std::string_view value);

/// Splits text with "<color=...>", "<b>" and "<i>" tags (nested, each closed by its "</...>")
/// into runs; text outside tags has `baseColor`. A tag that is malformed, unknown or closes
/// nothing stays in the text as written; tags left open run to the end. Adjacent runs of the
/// same style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const Vec4& baseColor);

}  // namespace engine
