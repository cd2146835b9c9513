#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::sound {

/// A player setting switched by a settings control.
enum class SettingsType { Sound = 0, Music = 1, Vibration = 2, Analytics = 3 };

/// Fired when the player switches a sound, music or vibration setting.
struct SettingsChanged {
    SettingsType type = SettingsType::Sound;
    bool state = false;
};

/// "Corvane.Sound": sounds, music, vibrations and their stored settings.
class SoundInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Sound"; }
    void InstallBindings() override;
};

}  // namespace corvane::sound
