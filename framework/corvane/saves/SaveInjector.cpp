/*
 * Matches saveables with the injector for their record type, then moves records in or out through
 * it. AutoRegisterSaves has to run first, since both directions look up the injector list it fills
 * and throw when nothing there fits.
 */
#include "framework/corvane/saves/SaveInjector.h"

#include <typeindex>

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveRecordTypes.h"

namespace corvane::saves {

SaveInjector::SaveInjector(const SaveRecordTypes* types)
    : types_(types != nullptr ? *types : SaveRecordTypes::Program()) {}

void SaveInjector::AutoRegisterSaves() {
    std::string report = "Register saves:\n";
    for (const SaveRecordType& type : types_.All()) {
        auto injector = type.makeInjector();
        // The list holds injectors through their common base, so the runtime type is what tells
        // them apart. Running the registration again therefore adds nothing and logs an error for
        // each type.
        const std::type_index injectorType = engine::DynamicType(injector);
        bool duplicate = false;
        for (const auto& existing : injectors_)
            duplicate = duplicate || engine::DynamicType(existing) == injectorType;
        if (duplicate) {
            engine::Log::Error(
                engine::Format("trying to add duplicate injector: {0}, ignoring", type.typeName));
            continue;
        }
        injectors_.push_back(std::move(injector));
        report += engine::Format("{0} save are successfully registed\n", type.typeName);
    }
    engine::Log::Info(report);
}

SaveComponentInjector<>& SaveInjector::FindInjector(ISaveable<>& persistent) const {
    // The first match wins, so a saveable that accepts two record types is served by the one
    // registered earlier.
    for (const auto& injector : injectors_) {
        if (injector->CanWorkWith(persistent))
            return *injector;
    }
    throw SaveError(engine::Format(
        "No save injector found for type {0} - probably, you forget to register type",
        Describe(persistent)));
}

bool SaveInjector::TryInjectSaves(const SaveComponents& saves, ISaveable<>& persistent,
                                  DateTime lastSaveTime) {
    SaveComponentInjector<>& injector = FindInjector(persistent);
    std::shared_ptr<const ISaveComponent> save = injector.GetSaveToInject(saves);
    // Having no record is normal, for example in a new game, and counts as success; false is left
    // for a record that was found but could not be applied.
    if (save == nullptr) {
        persistent.PrepareInitial();
        return true;
    }
    return injector.TryInject(*save, persistent, lastSaveTime);
}

std::shared_ptr<const ISaveComponent> SaveInjector::GetSave(ISaveable<>& persistent) {
    std::shared_ptr<const ISaveComponent> save = FindInjector(persistent).ExtractSave(persistent);
    // ExtractSave passes on a null from the saveable, so it is stopped here and callers can rely
    // on a record.
    if (save == nullptr)
        throw SaveError(engine::Format("Null came from {0}", Describe(persistent)));
    return save;
}

}  // namespace corvane::saves
