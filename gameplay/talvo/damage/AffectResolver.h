#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "gameplay/talvo/damage/AttackModifier.h"

namespace talvo::damage {

class IAffectTarget;

/// Drives resolvers: fired once per frame update with the frame's seconds of game time.
class IResolversUpdater {
public:
    virtual ~IResolversUpdater() = default;
    virtual engine::Event<float>& OnResolversUpdate() = 0;
};

/// Applies one modifier's damage over later frame updates.
class IAffectResolver {
public:
    virtual ~IAffectResolver() = default;
    /// Fired on the first update.
    virtual engine::Event<>& OnStarted() = 0;
    /// Fired when the modifier has dealt all it will; the resolver then stops updating.
    virtual engine::Event<>& OnResolved() = 0;
    /// True until the first update, false while running, true again once done.
    virtual bool IsResolved() const = 0;
    virtual void SetAffectTarget(IAffectTarget& target) = 0;
};

/// The common life of a resolver of modifier class `Modifier`: subscribed to the updater from
/// construction until resolved, started on its first update. It owns its modifier.
template <typename Modifier>
class AffectResolver : public IAffectResolver {
public:
    AffectResolver(std::unique_ptr<Modifier> modifier, IResolversUpdater& updater)
        : Updater(&updater), AttackModifier(std::move(modifier)) {
        update_ = updater.OnResolversUpdate().Subscribe([this](float dt) { OnUpdate(dt); });
    }

    engine::Event<>& OnStarted() override { return onStarted_; }
    engine::Event<>& OnResolved() override { return onResolved_; }
    bool IsResolved() const override { return isResolved; }
    void SetAffectTarget(IAffectTarget& target) override { AffectTarget = &target; }

protected:
    /// Concrete resolvers run this first.
    virtual void OnUpdate(float deltaTime) {
        (void)deltaTime;
        if (updateCounter++ == 0)
            SetIsResolved(false);
    }

    /// Fires `OnResolved` on true and `OnStarted` on false, on every set.
    void SetIsResolved(bool resolved) {
        isResolved = resolved;
        if (resolved)
            onResolved_.Invoke();
        else
            onStarted_.Invoke();
    }

    void MarkResolved() {
        SetIsResolved(true);
        update_.Reset();
    }

    /// Set by `SetAffectTarget` before the first update.
    IAffectTarget* AffectTarget = nullptr;
    IResolversUpdater* Updater;
    bool isResolved = true;
    std::unique_ptr<Modifier> AttackModifier;
    int32_t updateCounter = 0;

private:
    engine::Event<> onStarted_;
    engine::Event<> onResolved_;
    engine::Subscription update_;
};

/// Deals the modifier's one tick on its first update.
class SingleHitResolver final : public AffectResolver<SingleTickAttackModifier> {
public:
    using AffectResolver::AffectResolver;

protected:
    void OnUpdate(float deltaTime) override;
};

/// Ticks at most once per update, the first at once, until the duration has passed.
class TickingAffectResolver final : public AffectResolver<TickingAttackModifier> {
public:
    TickingAffectResolver(std::unique_ptr<TickingAttackModifier> modifier,
                          IResolversUpdater& updater);

protected:
    void OnUpdate(float deltaTime) override;

private:
    /// Seconds.
    float timeToResolveLeft;
    float timeSinceLastTick;
    float tickDelay;
};

/// Deals one frame's share every update until the duration has passed.
class ContinuousAffectResolver final : public AffectResolver<ContinuousAttackModifier> {
public:
    ContinuousAffectResolver(std::unique_ptr<ContinuousAttackModifier> modifier,
                             IResolversUpdater& updater);

protected:
    void OnUpdate(float deltaTime) override;

private:
    /// Seconds.
    float timeToResolveLeft;
};

}  // namespace talvo::damage
