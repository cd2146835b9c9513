/*
 * Plays one clip on an audio source and removes its own game object afterwards. `Play` sets the
 * source and the time budget; `Update` then counts down until the time is used up or the source
 * stops.
 */
#include "framework/corvane/sound/SoundObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace corvane::sound {

void SoundObject::Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, float delay,
                       float pitch, float duration) {
    source_ = GetComponent<engine::AudioSource>();
    if (source_ == nullptr)
        source_ = GetGameObject().AddComponent<engine::AudioSource>();
    const float length = clip->Length();
    // For a 2 s clip, a `duration` of -1 or 5 gives 2, while 0.5 stays 0.5.
    time_ = (duration < 0.0f || duration > length) ? length : duration;
    source_->clip = clip;
    source_->volume = volume;
    source_->pitch = pitch;
    source_->PlayDelayed(delay);
}

void SoundObject::Update() {
    if (source_ != nullptr && source_->IsPlaying() && time_ > 0.0f) {
        // The delay does not eat into the duration.
        if (source_->IsSounding())
            time_ -= engine::Engine::Get().GetTime().unscaledDeltaTime;
        return;
    }
    // Also reached when `Play` was never called, since `source_` is still null.
    GetGameObject().GetWorld().Destroy(&GetGameObject());
}

}  // namespace corvane::sound
