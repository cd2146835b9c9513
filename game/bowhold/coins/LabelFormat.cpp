/*
 * Fills a label format in one pass from left to right; the argument is appended as it is, so
 * braces inside it are not read again.
 */
#include "game/bowhold/coins/LabelFormat.h"

namespace game::bowhold {

namespace {

[[noreturn]] void ThrowLabelFormat(std::string_view format, const char* problem) {
    throw LabelFormatError("Label format \"" + std::string(format) + "\" " + problem);
}

}  // namespace

std::string FormatLabel(std::string_view format, std::string_view argument) {
    constexpr std::string_view placeholder = "{0}";
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // For "{{0}}" the three characters at i = 0 are "{{0", so the doubled brace is taken
        // instead and the result is the literal text "{0}".
        if (format.substr(i, placeholder.size()) == placeholder) {
            text += argument;
            // The loop's own increment makes the last step: in "+{0}" i goes from 1 to 3, then to
            // 4.
            i += placeholder.size() - 1;
        } else if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
        } else if (c == '{' || c == '}') {
            ThrowLabelFormat(format, "has a brace that is neither {0} nor doubled");
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace game::bowhold
