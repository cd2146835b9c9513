#pragma once

#include <memory>
#include <stdexcept>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/saves/ISaveable.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "framework/corvane/saves/SaveablesRegistry.h"

namespace corvane::saves {

/// Base of every saveable service: registers itself once the container built the graph and
/// asks for saves through the scheduler. A derived class with an `Inject` of its own calls
/// `SaveableComponent<T>::Inject` from it.
template <typename T>
class SaveableComponent : public ISaveable<T>, public engine::IInitializable {
public:
    void Inject(std::shared_ptr<ISaveScheduler> saveScheduler,
                std::shared_ptr<ISaveablesRegistry> saveablesRegistry) {
        saveScheduler_ = std::move(saveScheduler);
        saveablesRegistry_ = std::move(saveablesRegistry);
    }

    void Initialize() override;
    void PrepareInitial() override { this->Deserialize(*PrepareInitialSave(), UtcNow()); }
    void OnPostLoad(TimeSpan, DateTime) override {}

protected:
    /// The first-run record; by default T's default values.
    virtual std::shared_ptr<const T> PrepareInitialSave() { return std::make_shared<const T>(); }
    /// Call whenever the persistent state changed.
    void ScheduleSave();

private:
    std::shared_ptr<ISaveScheduler> saveScheduler_;
    std::shared_ptr<ISaveablesRegistry> saveablesRegistry_;
};

template <typename T>
void SaveableComponent<T>::Initialize() {
    if (!saveablesRegistry_)
        throw std::logic_error("A saveable was initialised before it was injected");
    saveablesRegistry_->Register(*this);
}

template <typename T>
void SaveableComponent<T>::ScheduleSave() {
    if (!saveScheduler_)
        throw std::logic_error("A saveable asked for a save before it was injected");
    saveScheduler_->ScheduleSave();
}

}  // namespace corvane::saves
