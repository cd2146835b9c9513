/*
 * Plain data for the sound module: first-start defaults, master volumes, the theme, the tap sound
 * and the tap haptic. Each struct lists its fields and their permitted ranges in a `Describe`
 * template, so the visitor passed in decides what is done with them. `SoundSettings` nests the
 * other structs and answers questions about defaults through one platform choice.
 */
#pragma once

#include <string>

#include "engine/haptics/HapticPreset.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"

namespace corvane::sound {

/// The three player settings on first start.
struct SoundsAvailabilitySettings {
    bool musicEnabled = true;
    bool soundEnabled = true;
    bool vibrationEnabled = true;

    template <typename F>
    static void Describe(F& f) {
        // Field names are strings, separate from the members, so renaming a member leaves the
        // described name as it was.
        f.Field("musicEnabled", &SoundsAvailabilitySettings::musicEnabled);
        f.Field("soundEnabled", &SoundsAvailabilitySettings::soundEnabled);
        f.Field("vibrationEnabled", &SoundsAvailabilitySettings::vibrationEnabled);
    }
};

/// A music theme: clip resource path (empty: none) and linear volume.
struct Music {
    std::string clip;
    float volume = 1.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("clip", &Music::clip);
        f.Field("volume", &Music::volume, engine::InRange{0.0, 1.0});
    }
};

/// A one-shot sound with a random pitch between `minPitch` and `maxPitch`.
struct Audio {
    std::string clip;
    // With both bounds at 1 the sound plays at its recorded pitch.
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    float volume = 1.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("clip", &Audio::clip);
        // The lower limit keeps pitch above zero, where a sound's playing time would have no
        // finite value.
        f.Field("minPitch", &Audio::minPitch, engine::AtLeast{0.01});
        f.Field("maxPitch", &Audio::maxPitch, engine::AtLeast{0.01});
        f.Field("volume", &Audio::volume, engine::InRange{0.0, 1.0});
    }
};

/// The settings asset "Settings/SoundSettings".
struct SoundSettings {
    SoundsAvailabilitySettings iosDefaultSettings;
    SoundsAvailabilitySettings androidDefaultSettings;
    /// Linear, 0 to 1.
    float masterMusicVolume = 1.0f;
    float masterSoundsVolume = 1.0f;
    Music music;
    // Used by `GameSounds::Tap` when the caller's override names no clip.
    Audio tap;
    engine::HapticPreset tapVibro = engine::HapticPreset::Selection;

    /// This build reads the Android defaults on every platform.
    const SoundsAvailabilitySettings& CurrentPlatformDefaultSettings() const {
        return androidDefaultSettings;
    }
    // A default only: once a value is stored, `LocalStoredValue` prefers it, so editing the asset
    // later does not change the setting of a player who already has one. The three getters share
    // one platform choice and so cannot disagree about it.
    bool MusicEnabled() const { return CurrentPlatformDefaultSettings().musicEnabled; }
    bool SoundsEnabled() const { return CurrentPlatformDefaultSettings().soundEnabled; }
    bool VibrationsEnabled() const { return CurrentPlatformDefaultSettings().vibrationEnabled; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("iosDefaultSettings", &SoundSettings::iosDefaultSettings);
        f.Field("androidDefaultSettings", &SoundSettings::androidDefaultSettings);
        // The range matters because `Sounds::SetMasterVolume` does not clamp: 1.5 would come out
        // as +40 dB.
        f.Field("masterMusicVolume", &SoundSettings::masterMusicVolume, engine::InRange{0.0, 1.0});
        f.Field("masterSoundsVolume", &SoundSettings::masterSoundsVolume,
                engine::InRange{0.0, 1.0});
        // The limits on the theme's and tap's own values are declared in `Music` and `Audio`.
        f.Field("music", &SoundSettings::music);
        f.Field("tap", &SoundSettings::tap);
        f.Field("tapVibro", &SoundSettings::tapVibro);
    }
};

}  // namespace corvane::sound
