#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "framework/corvane/saves/SaveIo.h"
#include "framework/corvane/saves/SaveModel.h"

namespace corvane::saves {

class ISaveConverter;
class ISaveParser;

struct SaveParsingResult {
    /// Absent when nothing was stored or it could not be read.
    std::shared_ptr<const corvane::saves::SaveModel> SaveModel;
    bool HasErrors = false;
    bool IsEmpty() const { return SaveModel == nullptr; }

    static SaveParsingResult Empty() { return {nullptr, false}; }
    static SaveParsingResult Corrupted() { return {nullptr, true}; }
};

/// Reads a store into a save model: bytes, unpacked document, upgraded document, model.
class SavePipeline {
public:
    void Inject(std::shared_ptr<ISavePacker> packer, std::shared_ptr<ISaveConverter> converter,
                std::shared_ptr<ISaveParser> parser) {
        packer_ = std::move(packer);
        converter_ = std::move(converter);
        parser_ = std::move(parser);
    }

    /// `Empty` when the store holds nothing; `Corrupted` (logged) when what it holds cannot
    /// be read.
    engine::Task<SaveParsingResult> GetSaveModelAsync(ISaveIoReader& reader, std::string key = {});
    /// Readable JSON text of a model, for diagnostics.
    std::string ToJson(const SaveModel& model) const;

private:
    std::shared_ptr<const SaveModel> Decode(const Bytes& bytes) const;

    std::shared_ptr<ISavePacker> packer_;
    std::shared_ptr<ISaveConverter> converter_;
    std::shared_ptr<ISaveParser> parser_;
};

}  // namespace corvane::saves
