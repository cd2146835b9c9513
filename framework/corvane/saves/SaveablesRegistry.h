#pragma once

#include <vector>

#include "framework/corvane/saves/ISaveable.h"

namespace corvane::saves {

/// Saveables in registration order: the order records are written and saveables loaded.
class ISaveablesRegistry {
public:
    virtual ~ISaveablesRegistry() = default;
    /// Appends; no duplicate check. The saveable must outlive the registry's use of it.
    virtual void Register(ISaveable<>& saveable) = 0;
    virtual const std::vector<ISaveable<>*>& Saveables() const = 0;
};

class SaveablesRegistry : public ISaveablesRegistry {
public:
    void Register(ISaveable<>& saveable) override { saveables_.push_back(&saveable); }
    const std::vector<ISaveable<>*>& Saveables() const override { return saveables_; }

private:
    std::vector<ISaveable<>*> saveables_;
};

}  // namespace corvane::saves
