/*
 * Turns tagged text into styled runs in one pass from left to right. ParseRichText cuts the input
 * at angle brackets and feeds a Parser, which buffers literal text and keeps a stack of styles
 * whose top is the current one. An accepted tag flushes the buffer under the old style before the
 * stack changes. A refused tag goes back into the buffer as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <utility>

namespace engine {

namespace {

struct NamedColour {
    std::string_view name;
    Vec4 value;
};

constexpr NamedColour kNamedColours[] = {
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"darkblue", {0, 0, 0.63f, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"maroon", {0.5f, 0, 0, 1}},
    {"navy", {0, 0, 0.5f, 1}},
    {"olive", {0.5f, 0.5f, 0, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"red", {1, 0, 0, 1}},
    {"silver", {0.75f, 0.75f, 0.75f, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
};

// Accumulates base 16 digits in either case: "a6" gives 10 * 16 + 6 = 166. One bad digit rejects
// the whole value.
std::optional<int> HexByte(std::string_view two) {
    int value = 0;
    for (char c : two) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c))
                                  ? c - '0'
                                  : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return value;
}

std::optional<Vec4> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Starting from ones leaves alpha opaque when only six digits are given; eight digits
    // overwrite it.
    Vec4 out(1.0f);
    for (size_t i = 0; i * 2 < hex.size(); ++i) {
        auto byte = HexByte(hex.substr(i * 2, 2));
        if (!byte)
            return std::nullopt;
        out[static_cast<int>(i)] = static_cast<float>(*byte) / 255.0f;
    }
    return out;
}

struct Style {
    Vec4 color;
    bool bold = false;
    bool italic = false;
};

enum class TagKind { Color, Bold, Italic };

class Parser {
public:
    // The bottom frame holds the base style. Its kind is a mere placeholder, since Close refuses
    // to pop the last frame, and so the stack is never empty.
    explicit Parser(const Vec4& base) { stack_.push_back({{}, {base}}); }

    void Literal(std::string_view text) { pending_ += text; }

    /// True when `tag` (without brackets) was understood.
    bool Tag(std::string_view tag) {
        if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            // The size check keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            auto colour = ParseColour(value);
            if (!colour)
                return false;
            return Open(TagKind::Color, [&](Style& s) { s.color = *colour; });
        }
        if (tag == "b")
            return Open(TagKind::Bold, [](Style& s) { s.bold = true; });
        if (tag == "i")
            return Open(TagKind::Italic, [](Style& s) { s.italic = true; });
        if (tag == "/color")
            return Close(TagKind::Color);
        if (tag == "/b")
            return Close(TagKind::Bold);
        if (tag == "/i")
            return Close(TagKind::Italic);
        return false;
    }

    // Text still buffered takes the style on top of the stack, which is how unclosed tags reach
    // the end. The runs are moved out, so the parser is spent afterwards.
    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs_);
    }

private:
    struct Frame {
        TagKind kind;
        Style style;
    };

    // Copies the current style and changes one property, so nested tags combine and popping the
    // frame restores what was there before.
    template <typename F>
    bool Open(TagKind kind, F apply) {
        Flush();
        Style style = stack_.back().style;
        apply(style);
        stack_.push_back({kind, style});
        return true;
    }

    bool Close(TagKind kind) {
        // Only the innermost open tag can be closed: in "<b><i>x</b>" the "</b>" is refused, stays
        // as text, and both styles remain on.
        if (stack_.size() < 2 || stack_.back().kind != kind)
            return false;
        Flush();
        stack_.pop_back();
        return true;
    }

    void Flush() {
        if (pending_.empty())
            return;
        const Style& s = stack_.back().style;
        // Tags that enclose nothing would otherwise split a run: "a<b></b>b" comes out as the
        // single run "ab".
        if (!runs_.empty() && runs_.back().color == s.color && runs_.back().bold == s.bold &&
            runs_.back().italic == s.italic) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({std::move(pending_), s.color, s.bold, s.italic});
        }
        // Needed on both paths: appending leaves the buffer full, and a moved-from string has no
        // guaranteed content.
        pending_.clear();
    }

    std::vector<Frame> stack_;
    std::vector<TextRun> runs_;
    std::string pending_;
};

}  // namespace

std::optional<Vec4> ParseColour(std::string_view value) {
    if (value.starts_with('#'))
        return ParseHex(value.substr(1));
    // Names match exactly, including case, so "Red" is unknown.
    for (const auto& named : kNamedColours) {
        if (named.name == value)
            return named.value;
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, const Vec4& baseColor) {
    Parser parser(baseColor);
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            parser.Literal(text.substr(i));
            break;
        }
        parser.Literal(text.substr(i, open - i));
        const size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            parser.Literal(text.substr(open));
            break;
        }
        // Only the bracket becomes text and scanning resumes right after it, so a real tag inside
        // the refused stretch is still found. In "a < b <i>c</i>" the first candidate is " b <i",
        // and the second pass then reads "<i>".
        if (!parser.Tag(text.substr(open + 1, close - open - 1))) {
            parser.Literal(text.substr(open, 1));
            i = open + 1;
            continue;
        }
        i = close + 1;
    }
    return parser.Finish();
}

}  // namespace engine
