#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game::bowhold {

/// An authored label format that cannot be filled in.
class LabelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `format` with every "{0}" replaced by `argument`; "{{" and "}}" stand for single braces.
/// Throws `LabelFormatError` for any other placeholder or a lone brace.
std::string FormatLabel(std::string_view format, std::string_view argument);

}  // namespace game::bowhold
