/*
 * Collects the records of the registered saveables into one save and hands a loaded save back to
 * them. Loading takes two passes over the registry: first each saveable gets its record or falls
 * back to its initial state, then each gets its post-load call, so that call can count on the
 * others having been through the first pass.
 */
#include "framework/corvane/saves/Saver.h"

#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveInjector.h"
#include "framework/corvane/saves/SaveablesRegistry.h"
#include "framework/corvane/saves/SerializationVersion.h"

namespace corvane::saves {

std::shared_ptr<const SaveData> Saver::CreateSave() {
    auto model = std::make_shared<SaveModel>(
        SaveModel{SerializationHeader(clock_(), Serialization::CurrentVersion()), {}, nullptr});
    for (ISaveable<>* saveable : registry_->Saveables())
        model->Components.push_back(injector_->GetSave(*saveable));
    return std::make_shared<LocalSaveData>(std::move(model));
}

LoadReport Saver::LoadFromSave(const SaveData& saveData) {
    LoadReport report;
    const auto& saveables = registry_->Saveables();
    // Initial saves end here, without post-load calls.
    if (saveData.IsInitial() || saveData.Result == nullptr) {
        for (ISaveable<>* saveable : saveables)
            saveable->PrepareInitial();
        return report;
    }
    const SaveModel& model = *saveData.Result;
    for (ISaveable<>* saveable : saveables)
        LoadOne(model, *saveable, report);
    const DateTime saved = model.Header.SaveTimestamp;
    // Measured once, so every saveable is told the same elapsed time.
    const TimeSpan timeSinceSave = clock_() - saved;
    for (ISaveable<>* saveable : saveables) {
        try {
            saveable->OnPostLoad(timeSinceSave, clock_());
        } catch (...) {
            report.errors.push_back(engine::DescribeError(std::current_exception()));
        }
    }
    return report;
}

void Saver::LoadOne(const SaveModel& model, ISaveable<>& saveable, LoadReport& report) {
    std::string error;
    try {
        if (injector_->TryInjectSaves(model.Components, saveable, model.Header.SaveTimestamp))
            return;
        error = engine::Format("Could not insert into {0}", Describe(saveable));
    } catch (...) {
        error = engine::DescribeError(std::current_exception());
    }
    // Reached by both a refused record and a thrown error. If the initial state fails too, the
    // same saveable adds a second message.
    report.errors.push_back(error);
    try {
        saveable.PrepareInitial();
    } catch (...) {
        report.errors.push_back(engine::DescribeError(std::current_exception()));
    }
}

}  // namespace corvane::saves
