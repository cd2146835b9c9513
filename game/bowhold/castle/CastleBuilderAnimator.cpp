/*
 * Makes new castle parts grow from zero to the scale they already have, so a part must arrive at
 * its final scale. Curves and durations come from the injected settings or, lacking those, from
 * defaults. The calls only start the tweens; the growth plays out afterwards.
 */
#include "game/bowhold/castle/CastleBuilderAnimator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"
#include "game/bowhold/castle/CastleSection.h"
#include "game/bowhold/units/Unit.h"

namespace game::bowhold {

namespace {

/// Grows `target` from nothing to the scale it has now (a unit carries its placeholder's).
void GrowIn(engine::Transform& target, const engine::AnimationCurve& curve, float duration) {
    // Read before the scale is zeroed, as it is the tween's end: a unit at 0.8 goes from 0 to 0.8,
    // not to 1.
    const engine::Vec3 full = target.LocalScale();
    target.SetLocalScale(engine::Vec3(0.0f));
    engine::Tweens::Scale(target, full, duration).SetEase(curve);
}

}  // namespace

const CastleBuildingAnimations& CastleBuilderAnimator::Animations() {
    // The defaults are created once and kept, so later calls return the same object until settings
    // are injected.
    if (!animations_)
        animations_ = std::make_shared<CastleBuildingAnimations>();
    return *animations_;
}

void CastleBuilderAnimator::AnimateSection(CastleSection& section) {
    const CastleBuildingAnimations& a = Animations();
    GrowIn(section.GetGameObject().GetTransform(), a.partAppearCurve, a.partAppearDuration);
}

void CastleBuilderAnimator::AnimateUnits(const std::vector<Unit*>& units) {
    const CastleBuildingAnimations& a = Animations();
    std::shared_ptr<const engine::Template> effect;
    // Loaded once for the whole batch; an empty path leaves `effect` null, and the archers then
    // only grow.
    if (!a.unitAppearFX.empty())
        effect = engine::Resources::LoadTemplate(a.unitAppearFX);
    engine::World& world = engine::Engine::Get().GetWorld();
    for (Unit* unit : units) {
        engine::Transform& transform = unit->GetGameObject().GetTransform();
        GrowIn(transform, a.unitAppearCurve, a.unitAppearDuration);
        if (effect)
            effect->Instantiate(world, transform.Position(), engine::EulerDeg(a.unitFXRotation),
                                &transform);
    }
}

}  // namespace game::bowhold
