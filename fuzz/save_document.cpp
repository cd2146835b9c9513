// A save document (the JSON form of a decrypted save, as `save dump` prints it) read into a
// save model. A model that was read writes a document that reads back.
#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveError.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SaveRecords.h"

using namespace corvane::saves;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    SaveJson document = SaveJson::parse(data, data + size, nullptr, false);
    if (document.is_discarded())
        return 0;  // not JSON: the packer's concern, fuzzed by save_file
    const SaveParser& parser = fuzz::GameShapedParser();
    std::shared_ptr<SaveModel> model;
    if (!fuzz::Parses<SaveError>([&] { model = parser.FromJson(document); }) || model == nullptr)
        return 0;
    fuzz::Parses<>([&] { (void)parser.FromJson(parser.ToJson(*model)); });
    return 0;
}
