#pragma once

#include <memory>
#include <optional>

#include "engine/di/Container.h"
#include "engine/haptics/Haptics.h"
#include "framework/corvane/sound/IVibrations.h"
#include "framework/corvane/sound/LocalStoredValue.h"

namespace engine {
class Preferences;
}  // namespace engine

namespace corvane::sound {

/// `IVibrations` over the haptics layer; the setting persists under "local:vibrations".
class Vibrations : public IVibrations {
public:
    void Inject(engine::Optional<engine::Haptics> haptics,
                engine::Optional<engine::Preferences> store);

    bool Enabled() const override;
    void SetEnabled(bool on) override;
    void Impact(engine::HapticPreset type) override;
    void Impact(float intensity, float sharpness) override;
    void Impact(float intensity, float sharpness, float duration) override;
    void Impact(const AdvancedVibration& vibration) override;
    void ApplySettings(bool enabled) override;

private:
    /// The haptics to drive, or null when off or absent.
    engine::Haptics* Active() const;

    std::shared_ptr<engine::Haptics> haptics_;
    std::shared_ptr<engine::Preferences> store_;
    std::optional<LocalStoredValue<bool>> enabled_;
};

}  // namespace corvane::sound
