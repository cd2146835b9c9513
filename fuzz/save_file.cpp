// The bytes of save.dat: decrypted (or read as UTF-16 text) and parsed into a save model, as
// at start-up; and shown by `bowhold save dump`, which answers bad input with exit code 2.
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/SaveTool.h"
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SavePacker.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SaveRecords.h"

using namespace corvane::saves;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static SavePacker packer;  // the key derivation runs once
    SaveJson document;
    if (fuzz::Parses<SaveUnpackError>([&] { document = packer.Unpack(Bytes(data, data + size)); }))
        fuzz::Parses<SaveError>([&] { (void)fuzz::GameShapedParser().FromJson(document); });

    const std::string file = fuzz::WriteScratch("save.dat", {data, size}).string();
    std::ostringstream out;
    std::ostringstream err;
    fuzz::Parses<>([&] {
        const int code = app::RunSaveTool({"dump", file}, out, err);
        fuzz::Check(code == 0 || (code == 2 && !err.str().empty()),
                    "save dump prints the save or says why not");
    });
    return 0;
}
