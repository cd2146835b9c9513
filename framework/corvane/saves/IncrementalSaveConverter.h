#pragma once

#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

/// A header's "serializationVersion": an integer or its decimal text. Throws `SaveError`.
int ReadSerializationVersion(const SaveJson& value);

/// One upgrade step of a save document to `GoalVersion()`.
class IncrementalSaveConverter {
public:
    virtual ~IncrementalSaveConverter() = default;
    virtual bool CanConvertFromVersion(int version) const = 0;
    virtual int GoalVersion() const = 0;

    /// The document has a "header" object whose "serializationVersion" this step converts
    /// from. Throws `SaveError` when the header has no readable version.
    bool CanConvert(const SaveJson& json) const;
    /// Writes the goal version into the header as decimal text, then converts.
    void Convert(SaveJson& json) const;

protected:
    virtual void ConvertInternal(SaveJson& json) const = 0;
};

/// Drops every key of documents older than the minimum version: they read as an empty save.
class DropOlderSavesConverter : public IncrementalSaveConverter {
public:
    explicit DropOlderSavesConverter(int minimumVersion) : minimumVersion_(minimumVersion) {}
    bool CanConvertFromVersion(int version) const override { return version < minimumVersion_; }
    int GoalVersion() const override { return minimumVersion_; }

protected:
    void ConvertInternal(SaveJson& json) const override;

private:
    int minimumVersion_;
};

}  // namespace corvane::saves
