#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "framework/corvane/sound/SettingsToggle.h"

namespace corvane::analytics {

class AnalyticsFileSetting;

/// The settings toggle of the usage record. A run without the local record (no data folder,
/// another platform) has no setting: the toggle then hides its object.
class AnalyticsSettingsToggle : public sound::SettingsToggle {
public:
    void Inject(std::shared_ptr<engine::SignalBus> bus,
                engine::Optional<AnalyticsFileSetting> setting);
    void Start() override;
    bool InitialState() const override;
    sound::SettingsType Type() const override { return sound::SettingsType::Analytics; }

protected:
    void UpdateSettingsInternal(bool state) override;

private:
    std::shared_ptr<AnalyticsFileSetting> setting_;
};

}  // namespace corvane::analytics
