/*
 * Holds the removed-ads flag and copies it to and from its save record, which has to be registered
 * with the program's record types.
 */
#include "framework/corvane/advertising/AdDisabler.h"

#include "framework/corvane/saves/SaveRecordFields.h"

namespace corvane::advertising {

void AdDisabler::RemoveAds() {
    // Asked first: an unusable scheduler fails before anything changes. The save runs later.
    ScheduleSave();
    shouldDisable_ = true;
    // Raised after the flag is set, so a listener that asks `ShouldDisableAds` already gets true.
    AdsDisabled.Invoke();
}

std::shared_ptr<const AdDisableSaveData> AdDisabler::Serialize() {
    auto save = std::make_shared<AdDisableSaveData>();
    save->ShouldDisable = shouldDisable_;
    return save;
}

// Restores the flag silently: `AdsDisabled` is not raised on load.
void AdDisabler::Deserialize(const AdDisableSaveData& save, saves::DateTime) {
    shouldDisable_ = save.ShouldDisable;
}

void RegisterAdsSaveRecord() {
    auto& records = saves::SaveRecordTypes::Program();
    if (records.FindByType(typeid(AdDisableSaveData)) == nullptr)
        saves::RegisterSaveRecord<AdDisableSaveData>(records);
}

}  // namespace corvane::advertising
