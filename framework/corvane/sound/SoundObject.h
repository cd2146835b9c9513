#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace corvane::sound {

/// One one-shot sound on its own object: destroyed when its clip or `duration` ends.
class SoundObject : public engine::Component {
public:
    /// `duration` < 0 or past the clip's end: the whole clip.
    void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, float delay,
              float pitch, float duration);
    /// Seconds left.
    float TimeLeft() const { return time_; }
    void Update() override;

    template <typename F>
    static void Describe(F&) {}

private:
    engine::AudioSource* source_ = nullptr;
    float time_ = 0.0f;
};

}  // namespace corvane::sound
