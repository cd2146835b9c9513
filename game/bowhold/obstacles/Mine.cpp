#include "game/bowhold/obstacles/Mine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bowhold/obstacles/ObstaclesPresetView.h"
#include "game/bowhold/weapons/Exploder.h"

namespace game::bowhold {

void Mine::BeforeDeath() {
    if (Exploder* blast = exploder.Get())
        blast->Explode();
    engine::GameObject* fx = explodeFX.Get();
    if (fx == nullptr)
        return;
    // Beside the preset rather than at the scene's root: it plays on after the preset is
    // destroyed, and still goes with the level's content when that is cleared.
    const auto* preset = GetGameObject().GetComponentInParent<ObstaclesPresetView>(true);
    engine::Transform* beside = preset != nullptr ? preset->GetTransform().GetParent() : nullptr;
    fx->GetTransform().SetParent(beside, true);
}

}  // namespace game::bowhold
