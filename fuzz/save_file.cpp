// The bytes of save.dat: decrypted (or read as UTF-16 text) and parsed into a save model, as
// at start-up and by `bowhold save dump`.
#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SavePacker.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SaveRecords.h"

using namespace corvane::saves;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static SavePacker packer;  // the key derivation runs once
    SaveJson document;
    if (!fuzz::Parses<SaveUnpackError>([&] { document = packer.Unpack(Bytes(data, data + size)); }))
        return 0;
    fuzz::Parses<SaveError>([&] { (void)fuzz::GameShapedParser().FromJson(document); });
    return 0;
}
