#include "engine/io/TextDepth.h"

namespace engine {

namespace {

/// The index of the last character of the comment starting at `i`, or `i` when none starts
/// there. Asset files may hold comments, and a quote or bracket inside one means nothing.
size_t CommentEnd(std::string_view text, size_t i) {
    if (text[i] != '/' || i + 1 >= text.size())
        return i;
    if (text[i + 1] == '/') {
        const size_t end = text.find('\n', i + 2);
        return end == std::string_view::npos ? text.size() - 1 : end;
    }
    if (text[i + 1] == '*') {
        const size_t end = text.find("*/", i + 2);
        return end == std::string_view::npos ? text.size() - 1 : end + 1;
    }
    return i;
}

}  // namespace

std::optional<std::string> JsonTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '/') {
            i = CommentEnd(text, i);
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return "nested deeper than " + std::to_string(maxDepth) + " levels at byte " +
                       std::to_string(i);
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace engine
