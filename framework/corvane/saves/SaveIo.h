#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/Task.h"

namespace corvane::saves {

using Bytes = std::vector<uint8_t>;

/// The save document as JSON with keys in document order. A date-time is the object
/// {"$date": <milliseconds since the Unix epoch, UTC, int64>}; the packer stores it as a BSON
/// UTC date-time element.
using SaveJson = nlohmann::ordered_json;

/// Save document <-> file bytes (BSON, then encrypted).
class ISavePacker {
public:
    virtual ~ISavePacker() = default;
    virtual Bytes Pack(const SaveJson& json) = 0;
    /// Throws when the bytes do not decrypt to a well-formed document.
    virtual SaveJson Unpack(const Bytes& raw) = 0;
    /// Whether `Unpack` reads the bytes, found without logging (a store checks the files it
    /// chooses between, and only the read that follows should report what it finds).
    virtual bool CanUnpack(const Bytes& raw);
};

class ISaveIoReader {
public:
    virtual ~ISaveIoReader() = default;
    /// The stored bytes, or nothing when there is no save. `key` is ignored by the file store.
    virtual engine::Task<std::optional<Bytes>> Read(std::string_view key) = 0;
};

class ISaveIoWriter {
public:
    virtual ~ISaveIoWriter() = default;
    /// True when written. `key` is ignored by the file store.
    virtual engine::Task<bool> Write(Bytes data, std::string_view key) = 0;
};

class ISaveIoWorker : public ISaveIoReader, public ISaveIoWriter {};

}  // namespace corvane::saves
