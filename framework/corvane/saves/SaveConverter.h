#pragma once

#include <memory>
#include <vector>

#include "framework/corvane/saves/IncrementalSaveConverter.h"
#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

class ISaveConverter {
public:
    virtual ~ISaveConverter() = default;
    virtual void AddConverter(std::unique_ptr<const IncrementalSaveConverter> converter) = 0;
    /// Upgrades `json` in place with every step that applies, by ascending goal version. A
    /// JSON null stays null.
    virtual void ConvertToLatest(SaveJson& json) const = 0;
};

class SaveConverter : public ISaveConverter {
public:
    void AddConverter(std::unique_ptr<const IncrementalSaveConverter> converter) override;
    void ConvertToLatest(SaveJson& json) const override;

private:
    /// Sorted by goal version; ties keep the order they were added in.
    std::vector<std::unique_ptr<const IncrementalSaveConverter>> converters_;
};

}  // namespace corvane::saves
