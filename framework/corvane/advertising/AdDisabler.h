#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/corvane/saves/SaveableComponent.h"

namespace corvane::advertising {

/// Save record "Ads".
struct AdDisableSaveData : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "Ads";
    bool ShouldDisable = false;

    template <typename F>
    static void Describe(F& f) {
        f.Field("ShouldDisable", &AdDisableSaveData::ShouldDisable);
    }
};

class IAdDisabler {
public:
    virtual ~IAdDisabler() = default;
    virtual bool ShouldDisableAds() const = 0;
    /// The hook for a product that removes ads; interstitials and the banner stop for good.
    virtual void RemoveAds() = 0;
    engine::Event<> AdsDisabled;
};

/// The persisted removed-ads flag.
class AdDisabler : public IAdDisabler, public saves::SaveableComponent<AdDisableSaveData> {
public:
    using Interfaces = engine::InterfaceList<IAdDisabler>;

    bool ShouldDisableAds() const override { return shouldDisable_; }
    void RemoveAds() override;

    std::shared_ptr<const AdDisableSaveData> Serialize() override;
    void Deserialize(const AdDisableSaveData& save, saves::DateTime lastSaveTime) override;

private:
    bool shouldDisable_ = false;
};

/// Registers the "Ads" save record with the program's record types; idempotent.
void RegisterAdsSaveRecord();

}  // namespace corvane::advertising
