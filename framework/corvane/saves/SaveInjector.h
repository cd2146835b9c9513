#pragma once

#include <memory>
#include <vector>

#include "framework/corvane/saves/SaveComponentInjector.h"

namespace corvane::saves {

class SaveRecordTypes;

class ISaveInjector {
public:
    virtual ~ISaveInjector() = default;
    /// Adds one injector per registered record type.
    virtual void AutoRegisterSaves() = 0;
    /// Gives `persistent` its record from `saves`, or its initial state when `saves` holds
    /// none of its type; false when the record could not be deserialised. Throws when no
    /// injector works with `persistent`.
    virtual bool TryInjectSaves(const SaveComponents& saves, ISaveable<>& persistent,
                                DateTime lastSaveTime) = 0;
    /// The saveable's current record; throws when there is no injector or no record.
    virtual std::shared_ptr<const ISaveComponent> GetSave(ISaveable<>& persistent) = 0;
};

class SaveInjector : public ISaveInjector {
public:
    /// Record types from `types` (default: the program's table, which must outlive this).
    explicit SaveInjector(const SaveRecordTypes* types = nullptr);

    void AutoRegisterSaves() override;
    bool TryInjectSaves(const SaveComponents& saves, ISaveable<>& persistent,
                        DateTime lastSaveTime) override;
    std::shared_ptr<const ISaveComponent> GetSave(ISaveable<>& persistent) override;
    size_t InjectorCount() const { return injectors_.size(); }

private:
    SaveComponentInjector<>& FindInjector(ISaveable<>& persistent) const;

    const SaveRecordTypes& types_;
    std::vector<std::unique_ptr<SaveComponentInjector<>>> injectors_;
};

}  // namespace corvane::saves
