#pragma once

#include <memory>

#include "framework/corvane/saves/SaveIo.h"
#include "framework/corvane/saves/SaveModel.h"

namespace corvane::saves {

class SaveRecordTypes;

/// Save model <-> save document. Safe to use from a worker thread while the game goes on.
class ISaveParser {
public:
    virtual ~ISaveParser() = default;
    /// {"header": {...}, "<record name>": {...}, ...}; records of unregistered types are left out.
    virtual SaveJson ToJson(const SaveModel& saveModel) const = 0;
    /// Null for a JSON null. Throws `SaveError` when the document cannot be read.
    virtual std::shared_ptr<SaveModel> FromJson(const SaveJson& json) const = 0;
};

class SaveParser : public ISaveParser {
public:
    /// The program's record types and `Serialization::CurrentVersion()`.
    SaveParser();
    /// `types` must outlive the parser. `currentVersion`: the version of a document read
    /// without a header.
    SaveParser(const SaveRecordTypes& types, int currentVersion);

    SaveJson ToJson(const SaveModel& saveModel) const override;
    std::shared_ptr<SaveModel> FromJson(const SaveJson& json) const override;

private:
    SerializationHeader ReadHeader(const SaveJson& json) const;

    const SaveRecordTypes& types_;
    int currentVersion_;
};

}  // namespace corvane::saves
