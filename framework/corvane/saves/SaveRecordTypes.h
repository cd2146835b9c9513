#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/corvane/saves/SaveComponentInjector.h"
#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

/// One registered record type: its key in the save document and how it is written, read and
/// injected. Built by `RegisterSaveRecord<T>()`.
struct SaveRecordType {
    std::string name;
    std::type_index type = typeid(void);
    std::string typeName;
    std::function<SaveJson(const ISaveComponent&)> write;
    /// Throws `SaveError` naming the field when the value has the wrong shape. Out-of-range
    /// values are replaced by the record's defaults with a warning.
    std::function<std::shared_ptr<const ISaveComponent>(const SaveJson&)> read;
    std::function<std::unique_ptr<SaveComponentInjector<>>()> makeInjector;
};

/// The record types of the program, in registration order (the stable order of injectors).
/// Filled at start-up, read-only afterwards, so worker threads may read it.
class SaveRecordTypes {
public:
    void Add(SaveRecordType type) { types_.push_back(std::move(type)); }
    const std::vector<SaveRecordType>& All() const { return types_; }
    /// The first entry of exactly this type, or null.
    const SaveRecordType* FindByType(std::type_index type) const;
    /// When two types share a name, the one registered later.
    const SaveRecordType* FindByName(std::string_view name) const;

    /// The table of the running program.
    static SaveRecordTypes& Program();

private:
    std::vector<SaveRecordType> types_;
};

}  // namespace corvane::saves
