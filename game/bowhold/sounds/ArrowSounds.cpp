/*
 * Two components that turn an event of a neighbouring component into a sound. Each takes the
 * optional sound service in Inject, subscribes in Start and drops the subscription in OnDestroy,
 * so the callback, which holds a raw this, does not outlive the component.
 */
#include "game/bowhold/sounds/ArrowSounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/corvane/sound/RequiredComponent.h"
#include "game/bowhold/sounds/BowholdGameSounds.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowExploder.h"
#include "game/bowhold/weapons/Exploder.h"
#include "gameplay/talvo/damage/AttackReceiver.h"

namespace game::bowhold {

void ArrowSounds::Inject(engine::Optional<BowholdGameSounds> sounds) {
    sounds_ = std::move(sounds.value);
}

void ArrowSounds::Start() {
    Arrow& arrow = corvane::sound::RequiredComponent<Arrow>(*this, "arrow sounds", "Arrow");
    // The Arrow is looked up before this exit, so that requirement applies to silent and exploding
    // arrows too.
    if (!sounds_ || GetComponent<ArrowExploder>() != nullptr)
        return;
    stuck_ = arrow.OnStuck.Subscribe([this] { OnStuck(); });
}

void ArrowSounds::OnDestroy() {
    stuck_.Reset();
}

void ArrowSounds::OnStuck() {
    // A stuck arrow hangs below what it hit.
    engine::Transform* target = GetTransform().GetParent();
    // The search includes the parents because the part that was hit may sit below the object that
    // carries the receiver.
    const bool takesHits =
        target != nullptr &&
        target->GetGameObject().GetComponentInParent<talvo::damage::AttackReceiver>() != nullptr;
    sounds_->Play(takesHits ? GameSound::ArrowHit : GameSound::ArrowStuck);
}

void ExplosionSound::Inject(engine::Optional<BowholdGameSounds> sounds) {
    sounds_ = std::move(sounds.value);
}

void ExplosionSound::Start() {
    Exploder& exploder =
        corvane::sound::RequiredComponent<Exploder>(*this, "explosion sound", "Exploder");
    // The callback uses the service unchecked, so it is subscribed only when there is one.
    if (sounds_)
        exploded_ = exploder.OnExploded.Subscribe([this] { sounds_->Play(GameSound::Explosion); });
}

void ExplosionSound::OnDestroy() {
    exploded_.Reset();
}

}  // namespace game::bowhold
