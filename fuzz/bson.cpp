// BSON bytes, as inside a decrypted save. A document that decodes encodes again, and that
// encoding is stable: decoding and encoding it once more gives the same bytes.
#include <nlohmann/json.hpp>

#include "framework/corvane/saves/Bson.h"
#include "fuzz/FuzzSupport.h"

using corvane::saves::Bson;
using corvane::saves::BsonError;
using corvane::saves::Bytes;
using corvane::saves::SaveJson;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    SaveJson document;
    if (!fuzz::Parses<BsonError>([&] { document = Bson::Decode({data, size}); }))
        return 0;
    Bytes encoded;
    fuzz::Parses<>([&] { encoded = Bson::Encode(document); });
    Bytes again;
    fuzz::Parses<>([&] { again = Bson::Encode(Bson::Decode(encoded)); });
    fuzz::Check(again == encoded, "a decoded document encodes to stable bytes");
    return 0;
}
