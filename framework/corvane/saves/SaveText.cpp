/*
 * Turns save text into a JSON document, and JSON values into short text for messages.
 * `ParseSaveText` checks the encoding, then the nesting depth, and only then runs the parser,
 * whose events drive `DocumentReader`. Opening an object or array pushes an entry on a stack;
 * closing it pops the entry and puts the finished value into its parent, or into the root once the
 * stack is empty.
 */
#include "framework/corvane/saves/SaveText.h"

#include <cstdint>
#include <vector>

#include "engine/io/TextDepth.h"
#include "framework/corvane/saves/SaveError.h"

namespace corvane::saves {

namespace {

/// Length of the UTF-8 sequence at `at`, or 0 when it is malformed.
size_t Utf8SequenceAt(std::string_view text, size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up compare as negative.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || text.size() - at < length)
        return 0;
    // The second byte's range also excludes overlong forms, surrogates and code points past
    // U+10FFFF.
    const uint8_t second = byte(at + 1);
    // E0 80 80 fails because 80 is below A0 (overlong), and ED A0 80 fails because A0 is above 9F
    // (a surrogate).
    const uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

/// Builds the document from the parser's events; the parser itself keeps no tree.
class DocumentReader {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(SaveJson::number_integer_t value) { return Put(value); }
    bool number_unsigned(SaveJson::number_unsigned_t value) { return Put(value); }
    bool number_float(SaveJson::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(SaveJson::binary_t& value) { return Put(SaveJson::binary(std::move(value))); }
    bool key(std::string& key) {
        open_.back().key = std::move(key);
        return true;
    }
    bool start_object(size_t) {
        // The stack is empty only for the outermost value, so only a root object keeps repeated
        // keys; nested ones let the last value win.
        open_.push_back(Open{SaveObjectBuilder(open_.empty()), {}, {}});
        return true;
    }
    bool start_array(size_t) {
        open_.push_back(Open{std::nullopt, SaveJson::array(), {}});
        return true;
    }
    bool end_object() { return Close(open_.back().object->Take()); }
    bool end_array() { return Close(std::move(open_.back().array)); }
    bool parse_error(size_t, const std::string&, const SaveJson::exception& error) {
        throw SaveError(std::string("Save text is not JSON: ") + error.what());
    }

    SaveJson Take() { return std::move(root_); }

private:
    struct Open {
        /// Set for an object; an array otherwise.
        std::optional<SaveObjectBuilder> object;
        SaveJson array;
        std::string key;
    };

    // `value` is taken by value because the pop destroys the entry it was moved from; `Put` then
    // sees the parent on top.
    bool Close(SaveJson value) {
        open_.pop_back();
        return Put(std::move(value));
    }

    bool Put(SaveJson value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& top = open_.back(); top.object) {
            top.object->Add(std::move(top.key), std::move(value));
        } else {
            top.array.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Open> open_;
    SaveJson root_;
};

}  // namespace

void SaveObjectBuilder::Add(std::string key, SaveJson value) {
    auto& entries = object_.get_ref<SaveJson::object_t&>();
    if (!keepRepeats_) {
        // The index is where the entry is about to be appended. For a:1, b:2, a:3 the third call
        // finds index 0 and overwrites it, leaving a:3, b:2.
        auto [place, added] = places_.try_emplace(key, entries.size());
        if (!added) {
            (entries.begin() + static_cast<std::ptrdiff_t>(place->second))->second =
                std::move(value);
            return;
        }
    }
    entries.emplace_back(std::move(key), std::move(value));
}

SaveJson ParseSaveText(std::string_view text) {
    if (std::optional<size_t> bad = BadUtf8At(text))
        throw SaveError("Save text is not UTF-8 at byte " + std::to_string(*bad));
    if (std::optional<std::string> tooDeep = engine::JsonTooDeep(text))
        throw SaveError("Save text is " + *tooDeep);
    DocumentReader reader;
    // The result needs no check: every handler returns true, and a syntax error leaves through the
    // throw in `parse_error`.
    SaveJson::sax_parse(text.begin(), text.end(), &reader);
    SaveJson document = reader.Take();
    if (!document.is_object())
        throw SaveError("Save text is not a JSON object");
    return document;
}

// Advances by whole sequences, so `at` is always below the size and at the start of a sequence.
std::optional<size_t> BadUtf8At(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8SequenceAt(text, at);
        if (length == 0)
            return at;
        at += length;
    }
    return std::nullopt;
}

std::string ShownValue(const SaveJson& value, size_t limit) {
    std::string text = value.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
    if (text.size() <= limit)
        return text;
    size_t cut = limit;
    // `text[cut]` is the first byte dropped. If it continues a character, the cut moves back to
    // that character's lead byte: with limit 80 and a two-byte character at 79 and 80, 79 bytes
    // remain before the dots.
    while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
    return text + "...";
}

}  // namespace corvane::saves
