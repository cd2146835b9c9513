#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine

namespace corvane::sound {

/// The object of the "Sounds" template: the music source and the parent of one-shots.
class SoundsView : public engine::Component {
public:
    /// Template path of the one-shot object (a `SoundObject`).
    std::string soundPrefab = "SoundObject";
    engine::Handle<engine::AudioSource> audioSource;

    engine::AudioMixer& Mixer() const;
    /// Throws `std::runtime_error` when the template names no source.
    engine::AudioSource& Source() const;
    /// A new one-shot object under this one, playing `clip`.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float delay,
                   float pitch, float duration);

    template <typename F>
    static void Describe(F& f) {
        f.Field("soundPrefab", &SoundsView::soundPrefab);
        f.Field("audioSource", &SoundsView::audioSource);
    }
};

}  // namespace corvane::sound
