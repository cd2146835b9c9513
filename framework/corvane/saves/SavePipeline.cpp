/*
 * Runs the stages that turn stored bytes into a save model, and renders a model as text. Inject
 * must have supplied the packer, converter and parser before either is used.
 */
#include "framework/corvane/saves/SavePipeline.h"

#include <nlohmann/json.hpp>

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveConverter.h"
#include "framework/corvane/saves/SaveParser.h"

namespace corvane::saves {

engine::Task<SaveParsingResult> SavePipeline::GetSaveModelAsync(ISaveIoReader& reader,
                                                                std::string key) {
    const std::string readerName = engine::TypeName(typeid(reader));
    std::optional<Bytes> bytes;
    std::string error;
    // Any exception from reading or decoding ends here and becomes a logged Corrupted result, so
    // callers check HasErrors instead of catching.
    try {
        engine::Task<std::optional<Bytes>> reading = reader.Read(key);
        bytes = co_await reading;
        if (!bytes)
            co_return SaveParsingResult::Empty();
        co_return SaveParsingResult{Decode(*bytes), false};
    } catch (...) {
        error = engine::DescribeError(std::current_exception());
    }
    engine::Log::Error(
        engine::Format("Error while processing save by {0}: {1}", readerName, error));
    co_return SaveParsingResult::Corrupted();
}

std::shared_ptr<const SaveModel> SavePipeline::Decode(const Bytes& bytes) const {
    SaveJson json = packer_->Unpack(bytes);
    // Upgrades the document in place, and has to come before parsing, which knows only the current
    // record types.
    converter_->ConvertToLatest(json);
    return parser_->FromJson(json);
}

std::string SavePipeline::ToJson(const SaveModel& model) const {
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    return parser_->ToJson(model).dump(2, ' ', false, SaveJson::error_handler_t::replace);
}

}  // namespace corvane::saves
