/*
 * Maps keys to their text names and back through one lazily built table whose index is the numeric
 * value of the enum. KeyFromName searches that table linearly and ignores case, while KeyName
 * indexes straight into it. The table is filled by position, so its order must follow the order of
 * the enumerators in Key.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

namespace {

const std::array<std::string, static_cast<size_t>(Key::Count)>& Names() {
    static const auto names = [] {
        std::array<std::string, static_cast<size_t>(Key::Count)> n;
        for (int i = 0; i < 26; ++i)
            n[static_cast<size_t>(Key::A) + i] = std::string(1, char('a' + i));
        for (int i = 0; i < 10; ++i)
            n[static_cast<size_t>(Key::Digit0) + i] = std::string(1, char('0' + i));
        const char* rest[] = {"space",     "enter",      "escape",    "tab",       "backspace",
                              "leftShift", "rightShift", "leftCtrl",  "rightCtrl", "leftAlt",
                              "rightAlt",  "upArrow",    "downArrow", "leftArrow", "rightArrow"};
        // These names fill consecutive slots from Key::Space on, so the list must match the enum
        // from Space to RightArrow; an extra name would run into the F1 slot.
        size_t k = static_cast<size_t>(Key::Space);
        for (const char* name : rest)
            n[k++] = name;
        for (int i = 0; i < 12; ++i)
            n[static_cast<size_t>(Key::F1) + i] = std::string("f").append(std::to_string(i + 1));
        return n;
    }();
    return names;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    const auto& names = Names();
    // Starts at 1 because slot 0, Key::None, has an empty name that an empty input would otherwise
    // match.
    for (size_t i = 1; i < names.size(); ++i) {
        if (EqualNoCase(names[i], name))
            return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    // Key::Count and larger values give an empty view, as does Key::None. Other views point into
    // the static table, so callers need not copy them.
    return index < Names().size() ? std::string_view(Names()[index]) : std::string_view();
}

}  // namespace engine
