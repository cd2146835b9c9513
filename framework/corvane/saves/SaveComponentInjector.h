#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/ISaveable.h"
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveModel.h"

namespace corvane::saves {

/// The name of a saveable in messages: its full type name.
inline std::string Describe(const ISaveable<>& saveable) {
    return engine::TypeName(typeid(saveable));
}

template <typename T = void>
class SaveComponentInjector;

/// Moves one record type between saveables and save models.
template <>
class SaveComponentInjector<void> {
public:
    virtual ~SaveComponentInjector() = default;
    virtual bool CanWorkWith(ISaveable<>& persistent) const = 0;
    /// False when the record or saveable is of another type, or when `Deserialize` threw
    /// (logged).
    virtual bool TryInject(const ISaveComponent& save, ISaveable<>& persistent,
                           DateTime lastSaveTime) const = 0;
    /// The first record of this injector's type, or null.
    virtual std::shared_ptr<const ISaveComponent> GetSaveToInject(
        const SaveComponents& saves) const = 0;
    /// The saveable's current record (null when it gave none); throws when it is not a
    /// saveable of this type.
    virtual std::shared_ptr<const ISaveComponent> ExtractSave(ISaveable<>& persistent) const = 0;
};

/// The injector of record type T.
template <typename T>
class SaveComponentInjector : public SaveComponentInjector<> {
public:
    bool CanWorkWith(ISaveable<>& persistent) const override {
        return dynamic_cast<ISaveable<T>*>(&persistent) != nullptr;
    }

    bool TryInject(const ISaveComponent& save, ISaveable<>& persistent,
                   DateTime lastSaveTime) const override {
        const T* record = dynamic_cast<const T*>(&save);
        auto* typed = dynamic_cast<ISaveable<T>*>(&persistent);
        if (record == nullptr || typed == nullptr)
            return false;
        try {
            typed->Deserialize(*record, lastSaveTime);
            return true;
        } catch (...) {
            engine::Log::Error("Error during deserializing: " +
                               engine::DescribeError(std::current_exception()));
            return false;
        }
    }

    std::shared_ptr<const ISaveComponent> GetSaveToInject(
        const SaveComponents& saves) const override {
        for (const auto& save : saves) {
            if (dynamic_cast<const T*>(save.get()) != nullptr)
                return save;
        }
        return nullptr;
    }

    std::shared_ptr<const ISaveComponent> ExtractSave(ISaveable<>& persistent) const override {
        auto* typed = dynamic_cast<ISaveable<T>*>(&persistent);
        if (typed == nullptr) {
            throw SaveError(engine::Format("{0} is not IPersistent<{1}>", Describe(persistent),
                                           engine::TypeName<T>()));
        }
        return typed->Serialize();
    }
};

}  // namespace corvane::saves
