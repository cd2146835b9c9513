#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

/// Builds an object of outside input in time linear in its keys: the ordered object's own
/// insert searches its key list, so n keys through it cost n² (200 000 keys: 22 s).
class SaveObjectBuilder {
public:
    /// `keepRepeats`: a repeated key is appended beside the first, for the save document's top
    /// level, where the parser decides what a second "header" or record means. Otherwise a
    /// repeated key replaces the earlier value in its place, as JSON readers do.
    explicit SaveObjectBuilder(bool keepRepeats) : keepRepeats_(keepRepeats) {}

    void Add(std::string key, SaveJson value);
    SaveJson Take() { return std::move(object_); }

private:
    SaveJson object_ = SaveJson::object();
    std::unordered_map<std::string, size_t> places_;
    bool keepRepeats_;
};

/// Reads a save document from JSON text (UTF-8): an object whose repeated top-level keys stay
/// visible to the parser. Text nested deeper than `engine::kMaxTextDepth` is refused before it
/// is parsed. Throws `SaveError` naming the fault.
SaveJson ParseSaveText(std::string_view text);

/// The offset of the first byte of `text` that is not well-formed UTF-8 (overlong forms,
/// surrogates and values past U+10FFFF are not); nothing when all of it is.
std::optional<size_t> BadUtf8At(std::string_view text);

/// A value as it appears in a message: JSON text cut to `limit` characters, invalid UTF-8
/// replaced.
std::string ShownValue(const SaveJson& value, size_t limit = 80);

}  // namespace corvane::saves
