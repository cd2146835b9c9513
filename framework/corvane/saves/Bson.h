#pragma once

#include <cstdint>
#include <span>
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

/// The bytes are not a well-formed BSON document, or a value cannot be stored as BSON. The
/// message names the fault and its byte offset; it never quotes document content.
class BsonError : public SaveError {
public:
    using SaveError::SaveError;
};

/// Our BSON codec for save documents. Element types: double (0x01), string (0x02), document
/// (0x03), array (0x04), bool (0x08), UTC date-time (0x09, as {"$date": ms}), null (0x0A),
/// int32 (0x10) and int64 (0x12). Object keys keep document order; texts and keys are UTF-8.
class Bson {
public:
    /// Deepest nesting of documents and arrays accepted either way, the top document counted.
    /// Default 64.
    static constexpr int MaxDepth = 64;

    /// `document` must be an object. Integers become int32 when they fit, else int64; an object
    /// that is exactly {"$date": <integer>} becomes a UTC date-time. Throws `BsonError`.
    static Bytes Encode(const SaveJson& document);
    /// The whole of `bytes` must be one document; throws `BsonError` otherwise. Time linear in
    /// the size. A key repeated in the top document is kept beside the first (the save parser
    /// reports a second header); deeper, a repeated key replaces the earlier value.
    static SaveJson Decode(std::span<const uint8_t> bytes);
};

}  // namespace corvane::saves
