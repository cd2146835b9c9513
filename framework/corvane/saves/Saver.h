#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/corvane/saves/ISaveable.h"
#include "framework/corvane/saves/SaveModel.h"

namespace corvane::saves {

class ISaveablesRegistry;
class ISaveInjector;

/// What `LoadFromSave` could not apply. Each failed saveable was given its initial state
/// instead, so the game never runs on a half-loaded service.
struct LoadReport {
    /// One message per saveable that did not load ("Could not insert into {0}") and per
    /// failed post-load call.
    std::vector<std::string> errors;
    bool Clean() const { return errors.empty(); }
};

class ISaver {
public:
    virtual ~ISaver() = default;
    /// The current state of every registered saveable, in registry order. Throws `SaveError`
    /// when a saveable has no injector or gives no record.
    virtual std::shared_ptr<const SaveData> CreateSave() = 0;
    /// Hands every registered saveable its record, or its initial state for an initial save.
    /// Saveables load one by one: one that fails does not keep the others from loading, nor
    /// one whose post-load call fails the others from getting theirs.
    virtual LoadReport LoadFromSave(const SaveData& saveData) = 0;
};

class Saver : public ISaver {
public:
    using Clock = std::function<DateTime()>;

    void Inject(std::shared_ptr<ISaveablesRegistry> registry,
                std::shared_ptr<ISaveInjector> injector) {
        registry_ = std::move(registry);
        injector_ = std::move(injector);
    }
    /// The UTC clock of save headers and post-load times (tests set a fixed one).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    std::shared_ptr<const SaveData> CreateSave() override;
    LoadReport LoadFromSave(const SaveData& saveData) override;

private:
    void LoadOne(const SaveModel& model, ISaveable<>& saveable, LoadReport& report);

    std::shared_ptr<ISaveablesRegistry> registry_;
    std::shared_ptr<ISaveInjector> injector_;
    Clock clock_ = &UtcNow;
};

}  // namespace corvane::saves
