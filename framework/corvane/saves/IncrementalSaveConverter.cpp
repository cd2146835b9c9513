/*
 * Decides from the version in a save's header whether an upgrade step applies, and runs that step
 * on the document in place. CanConvert is the test to make before Convert, which does not check
 * the version itself.
 */
#include "framework/corvane/saves/IncrementalSaveConverter.h"

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveText.h"

namespace corvane::saves {

int ReadSerializationVersion(const SaveJson& version) {
    // Unsigned comes first because the integer test is true for it too, and reading a huge
    // unsigned value as int64 could turn it negative. Values outside int fall through to the
    // error.
    if (version.is_number_unsigned()) {
        if (const auto value = version.get<uint64_t>(); std::in_range<int>(value))
            return static_cast<int>(value);
    } else if (version.is_number_integer()) {
        if (const auto value = version.get<int64_t>(); std::in_range<int>(value))
            return static_cast<int>(value);
    }
    if (version.is_string()) {
        const auto& text = version.get_ref<const std::string&>();
        try {
            size_t used = 0;
            int value = std::stoi(text, &used);
            // "12" uses both characters and passes; "12a" stops after two of three and is refused.
            if (used == text.size())
                return value;
        } catch (const std::exception&) {
        }
    }
    throw SaveError("Save header has a bad serializationVersion: " + ShownValue(version));
}

bool IncrementalSaveConverter::CanConvert(const SaveJson& json) const {
    // Without a header object there is nothing to convert, which is no error.
    auto header = json.find("header");
    if (header == json.end() || !header->is_object())
        return false;
    auto version = header->find("serializationVersion");
    if (version == header->end())
        throw SaveError("Save header has no serializationVersion");
    return CanConvertFromVersion(ReadSerializationVersion(*version));
}

void IncrementalSaveConverter::Convert(SaveJson& json) const {
    // Written before the step runs, so a step that replaces the document also discards this
    // version.
    json["header"]["serializationVersion"] = std::to_string(GoalVersion());
    ConvertInternal(json);
}

void DropOlderSavesConverter::ConvertInternal(SaveJson& json) const {
    json = SaveJson::object();
}

}  // namespace corvane::saves
