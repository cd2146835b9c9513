/*
 * Spreads a modifier's damage over updates as one hit, as spaced ticks or as a share per frame.
 * Each OnUpdate runs the base first, so OnStarted fires before any damage, and each ends its own
 * life through MarkResolved.
 */
#include "gameplay/talvo/damage/AffectResolver.h"

#include "gameplay/talvo/damage/IAffectTarget.h"

namespace talvo::damage {

void SingleHitResolver::OnUpdate(float deltaTime) {
    AffectResolver::OnUpdate(deltaTime);
    AffectTarget->SingleAffectWith(AttackModifier->GetTick());
    MarkResolved();
}

// The time since the last tick starts at a full delay, so the first update ticks. The frequency
// must not be 0, because the delay is its inverse: 4 ticks per second give 0.25 s.
TickingAffectResolver::TickingAffectResolver(std::unique_ptr<TickingAttackModifier> modifier,
                                             IResolversUpdater& updater)
    : AffectResolver(std::move(modifier), updater),
      timeToResolveLeft(AttackModifier->OverallDuration()),
      timeSinceLastTick(1.0f / AttackModifier->TicksFrequency()),
      tickDelay(timeSinceLastTick) {}

void TickingAffectResolver::OnUpdate(float deltaTime) {
    AffectResolver::OnUpdate(deltaTime);
    timeToResolveLeft -= deltaTime;
    timeSinceLastTick += deltaTime;
    // One tick at most: a long frame does not catch up.
    if (timeSinceLastTick >= tickDelay) {
        AffectTarget->SingleAffectWith(AttackModifier->GetTick());
        // Subtracting keeps the remainder: 0.35 s against a delay of 0.25 s leaves 0.1 s towards
        // the next tick.
        timeSinceLastTick -= tickDelay;
    }
    // Tested after the tick, so the update that uses up the duration can still deal damage.
    if (timeToResolveLeft <= 0.0f)
        MarkResolved();
}

ContinuousAffectResolver::ContinuousAffectResolver(
    std::unique_ptr<ContinuousAttackModifier> modifier, IResolversUpdater& updater)
    : AffectResolver(std::move(modifier), updater),
      timeToResolveLeft(AttackModifier->OverallDuration()) {}

void ContinuousAffectResolver::OnUpdate(float deltaTime) {
    AffectResolver::OnUpdate(deltaTime);
    timeToResolveLeft -= deltaTime;
    // The update that reaches the end deals nothing: with 0.5 s and frames of 0.25 s, only the
    // first one hits.
    if (timeToResolveLeft <= 0.0f) {
        MarkResolved();
        return;
    }
    AffectTarget->SingleAffectWith(AttackModifier->GetTick(deltaTime));
}

}  // namespace talvo::damage
