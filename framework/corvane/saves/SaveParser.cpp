/*
 * Converts between the save model and its JSON document, using the record type table to match each
 * record with its key and its read and write functions. Writing puts the header first and then the
 * records in model order. Reading walks the keys in document order and skips names the table does
 * not know. Structural faults throw SaveError, while a missing header or save date is filled in
 * with the current time.
 */
#include "framework/corvane/saves/SaveParser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/IncrementalSaveConverter.h"
#include "framework/corvane/saves/SaveDate.h"
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveRecordTypes.h"
#include "framework/corvane/saves/SaveText.h"
#include "framework/corvane/saves/SerializationVersion.h"

namespace corvane::saves {

namespace {
constexpr const char* kHeader = "header";
constexpr const char* kSaveDate = "saveDate";
constexpr const char* kVersion = "serializationVersion";

/// Like an out-of-range record value, a save date no clock could have given is replaced (by
/// the current time) with a warning; a value that is not a date makes the document unreadable.
DateTime ReadSaveDate(const SaveJson& json) {
    try {
        return DateFromJson(json);
    } catch (const SaveDateRangeError&) {
        engine::Log::Warning(
            engine::Format("Save value header.saveDate = {0} is not valid, using the current time",
                           ShownValue(json)));
        return UtcNow();
    }
}

}  // namespace

SaveParser::SaveParser()
    : SaveParser(SaveRecordTypes::Program(), Serialization::CurrentVersion()) {}

SaveParser::SaveParser(const SaveRecordTypes& types, int currentVersion)
    : types_(types), currentVersion_(currentVersion) {}

SaveJson SaveParser::ToJson(const SaveModel& saveModel) const {
    SaveJson document = SaveJson::object();
    document[kHeader] = {{kSaveDate, DateToJson(saveModel.Header.SaveTimestamp)},
                         {kVersion, saveModel.Header.Version}};
    for (const auto& record : saveModel.Components) {
        if (record == nullptr)
            continue;
        // The lookup uses the record's runtime type, because `write` casts to exactly the type it
        // was registered for. Null records and types without an entry leave no key in the
        // document.
        if (const SaveRecordType* type = types_.FindByType(engine::DynamicType(record)))
            document[type->name] = type->write(*record);
    }
    return document;
}

SerializationHeader SaveParser::ReadHeader(const SaveJson& json) const {
    if (!json.is_object())
        throw SaveError("Save header is not an object");
    // The version is required once a header exists, since no value could be assumed for it; a
    // missing date just becomes the current time.
    auto version = json.find(kVersion);
    if (version == json.end())
        throw SaveError("Save header has no serializationVersion");
    auto date = json.find(kSaveDate);
    return SerializationHeader(date == json.end() ? UtcNow() : ReadSaveDate(*date),
                               ReadSerializationVersion(*version));
}

std::shared_ptr<SaveModel> SaveParser::FromJson(const SaveJson& json) const {
    if (json.is_null())
        return nullptr;
    if (!json.is_object())
        throw SaveError("Save document is not an object");
    std::optional<SerializationHeader> header;
    SaveComponents records;
    // Runs parallel to `records`: order[i] is the type of records[i], so both must grow together.
    std::vector<std::type_index> order;
    for (const auto& [key, value] : json.items()) {
        if (key == kHeader) {
            if (header)
                throw SaveError("Duplicate header in save file");
            header = ReadHeader(value);
            continue;
        }
        const SaveRecordType* type = types_.FindByName(key);
        // Unknown keys are passed over before the object check, so they may hold a value of any
        // kind.
        if (type == nullptr)
            continue;
        if (!value.is_object())
            throw SaveError(
                engine::Format("Type {0} is not {1}!", type->typeName, "ISaveComponent"));
        auto record = type->read(value);
        // A type read twice keeps its first position but takes the later value: keys for A, B, A
        // give the second A, then B. The model therefore never holds two records of one type.
        auto slot = std::find(order.begin(), order.end(), type->type);
        if (slot != order.end()) {
            records[static_cast<size_t>(slot - order.begin())] = std::move(record);
        } else {
            order.push_back(type->type);
            records.push_back(std::move(record));
        }
    }
    // Without a header the model gets the current time and `currentVersion_`. Meta stays null
    // because the document carries none.
    return std::make_shared<SaveModel>(
        SaveModel{header.value_or(SerializationHeader(UtcNow(), currentVersion_)),
                  std::move(records), nullptr});
}

}  // namespace corvane::saves
