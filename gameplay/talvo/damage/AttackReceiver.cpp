/*
 * Takes attacks for the target found in Awake and plays out their after-effects. TryReceiveAttack
 * applies the instant part at once and registers one resolver per modifier; Update then drives
 * those resolvers with the frame's game time. A resolver that is done moves from its list to
 * finished_ and is destroyed after the event has run.
 */
#include "gameplay/talvo/damage/AttackReceiver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/talvo/damage/IAffectTarget.h"

namespace talvo::damage {

void AttackReceiver::Awake() {
    auto* target = GetComponent<IAffectTarget>();
    if (target == nullptr) {
        engine::Log::Error(
            "Some kind of IAffectTarget implementation required for attack receiver: " +
            GetGameObject().GetName());
        return;
    }
    resolvingTarget = target;
    // Target() tests this pointer, so a target that is not an engine::Component counts as absent
    // and its attacks are ignored.
    resolvingTargetComponent = dynamic_cast<engine::Component*>(target);
    availability_ = target->OnAvailabilityChanged().Subscribe(
        [this](bool available) { SetIsActive(available); });
    resolversProvider = std::make_unique<AffectResolversFactory>(*this);
}

void AttackReceiver::SetIsActive(bool active) {
    if (active == isActive)
        return;
    isActive = active;
    onActivenessChanged_.Invoke(active);
}

IAffectTarget* AttackReceiver::Target() const {
    return resolvingTargetComponent ? resolvingTarget : nullptr;
}

void AttackReceiver::TryReceiveAttack(Attack attackInfo) {
    IAffectTarget* target = Target();
    if (target == nullptr || !resolversProvider)
        return;
    if (attackInfo.InitialAttack)
        target->InitialAffectWith(*attackInfo.InitialAttack);
    for (auto& modifier : attackInfo.Modifiers) {
        // Read before the move below empties the pointer; an empty modifier is passed on and makes
        // GetResolverFor throw.
        const bool singleTick =
            modifier && modifier->AffectType() == ModifierAffectType::SingleTick;
        std::unique_ptr<IAffectResolver> resolver =
            resolversProvider->GetResolverFor(std::move(modifier));
        resolver->SetAffectTarget(*target);
        Register(std::move(resolver), singleTick ? singleHitResolvers : runningResolvers);
    }
}

void AttackReceiver::Register(std::unique_ptr<IAffectResolver> resolver,
                              std::vector<Registered>& list) {
    IAffectResolver* raw = resolver.get();
    // The lambda holds a reference to the list, so callers must pass a member vector, not a local
    // one. The raw pointer stays valid when the unique_ptr moves, as the resolver itself does not.
    engine::Subscription onResolved =
        raw->OnResolved().Subscribe([this, raw, &list] { Drop(raw, list); });
    list.push_back({std::move(resolver), std::move(onResolved)});
}

void AttackReceiver::Drop(IAffectResolver* resolver, std::vector<Registered>& list) {
    auto found = std::find_if(list.begin(), list.end(), [resolver](const Registered& r) {
        return r.resolver.get() == resolver;
    });
    if (found == list.end())
        return;
    // This runs inside the resolver's own OnResolved call, and MarkResolved still resets its
    // subscription afterwards. Erasing the entry without parking it would destroy the resolver
    // while it is executing.
    finished_.push_back(std::move(*found));
    list.erase(found);
}

void AttackReceiver::Update() {
    // Nothing is delivered while inactive, so running durations stand still instead of expiring.
    if (!isActive || onResolversUpdate_.ListenerCount() == 0 || Target() == nullptr)
        return;
    onResolversUpdate_.Invoke(GetGameObject().GetWorld().GetTime().deltaTime);
    finished_.clear();
}

}  // namespace talvo::damage
