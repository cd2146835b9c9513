/*
 * Connects a settings toggle to the optional usage-record switch, reading it for the initial state
 * and writing the player's choice back.
 */
#include "framework/corvane/analytics/AnalyticsSettingsToggle.h"

#include "engine/core/GameObject.h"
#include "framework/corvane/analytics/AnalyticsFileSetting.h"

namespace corvane::analytics {

void AnalyticsSettingsToggle::Inject(std::shared_ptr<engine::SignalBus> bus,
                                     engine::Optional<AnalyticsFileSetting> setting) {
    InjectBus(std::move(bus));
    setting_ = std::move(setting.value);
}

void AnalyticsSettingsToggle::Start() {
    // The base `Start` is skipped on this path, as there is no setting to show or change.
    if (!setting_) {
        GetGameObject().SetActive(false);
        return;
    }
    SettingsToggle::Start();
}

bool AnalyticsSettingsToggle::InitialState() const {
    return setting_ && setting_->Enabled();
}

void AnalyticsSettingsToggle::UpdateSettingsInternal(bool state) {
    if (setting_)
        setting_->SetEnabled(state);
}

}  // namespace corvane::analytics
