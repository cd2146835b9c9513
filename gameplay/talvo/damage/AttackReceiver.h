#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "gameplay/talvo/damage/AffectResolver.h"
#include "gameplay/talvo/damage/AffectResolversFactory.h"
#include "gameplay/talvo/damage/Attack.h"

namespace talvo::damage {

class IAffectTarget;

/// Takes attacks for its scene object: the instant part goes to the object's `IAffectTarget`
/// at once, each modifier becomes a resolver updated every frame while the receiver is active.
/// Active from the target's first frame until its death (the target's availability notices);
/// an inactive receiver, or one whose object is inactive, holds its resolvers where they are.
class AttackReceiver : public engine::Component, public IResolversUpdater {
public:
    /// Fired when the activeness changes, with the new value.
    engine::Event<bool>& OnActivenessChanged() { return onActivenessChanged_; }
    engine::Event<float>& OnResolversUpdate() override { return onResolversUpdate_; }

    bool IsActive() const { return isActive; }
    /// As an availability notice of the target.
    void SetIsActive(bool active);

    /// Applies the instant part now and registers a resolver per modifier, in list order,
    /// whether or not the receiver is active. A modifier no resolver fits throws
    /// `TypeMappingException` out of the call; what came before it stays applied.
    /// A receiver whose object had no `IAffectTarget`, or whose target was destroyed, takes
    /// nothing.
    void TryReceiveAttack(Attack attackInfo);

    /// Resolvers not yet resolved: of single-tick modifiers, and of all others.
    size_t SingleHitResolverCount() const { return singleHitResolvers.size(); }
    size_t RunningResolverCount() const { return runningResolvers.size(); }

    void Awake() override;
    void Update() override;

private:
    /// A resolver with its subscription that drops it when resolved.
    struct Registered {
        std::unique_ptr<IAffectResolver> resolver;
        engine::Subscription onResolved;
    };

    IAffectTarget* Target() const;
    void Register(std::unique_ptr<IAffectResolver> resolver, std::vector<Registered>& list);
    void Drop(IAffectResolver* resolver, std::vector<Registered>& list);

    engine::Event<bool> onActivenessChanged_;
    engine::Event<float> onResolversUpdate_;
    std::unique_ptr<IAffectResolversProvider> resolversProvider;
    std::vector<Registered> singleHitResolvers;
    std::vector<Registered> runningResolvers;
    /// The target and the component implementing it, which may be destroyed first.
    IAffectTarget* resolvingTarget = nullptr;
    engine::Handle<engine::Component> resolvingTargetComponent;
    bool isActive = false;
    engine::Subscription availability_;
    /// Resolvers that resolved during an update, freed after it: a resolver announces its end
    /// from inside its own update.
    std::vector<Registered> finished_;
};

}  // namespace talvo::damage
