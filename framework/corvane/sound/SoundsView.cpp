/*
 * Gives the sound service its mixer and music source, and spawns a separate object for each
 * one-shot sound. `PlaySound` instantiates the template, finds its `SoundObject` and hands over
 * the clip; the view keeps no reference, because that object destroys itself when done.
 */
#include "framework/corvane/sound/SoundsView.h"

#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/corvane/sound/SoundObject.h"

namespace corvane::sound {

engine::AudioMixer& SoundsView::Mixer() const {
    return engine::AudioMixer::Main();
}

engine::AudioSource& SoundsView::Source() const {
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr)
        throw std::runtime_error("Sounds view has no music audioSource");
    return *source;
}

void SoundsView::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                           float delay, float pitch, float duration) {
    auto prefab = engine::Resources::LoadTemplate(soundPrefab);
    // Parented to this object's transform, so one-shots sit beneath the view in the hierarchy.
    engine::GameObject* object =
        prefab->Instantiate(GetGameObject().GetWorld(), &GetGameObject().GetTransform());
    SoundObject* sound = object->GetComponent<SoundObject>();
    if (sound == nullptr) {
        // Destroyed before throwing, or each failed call would leave a stray object in the world.
        GetGameObject().GetWorld().Destroy(object);
        throw std::runtime_error("template '" + soundPrefab + "' has no SoundObject");
    }
    sound->Play(clip, volume, delay, pitch, duration);
}

}  // namespace corvane::sound
