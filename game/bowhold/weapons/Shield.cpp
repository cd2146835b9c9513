#include "game/bowhold/weapons/Shield.h"

#include "engine/core/Engine.h"
#include "engine/core/LooseObjects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace game::bowhold {

namespace {

/// The piece leaves the shield's hierarchy where it is and falls under physics; hits on its
/// colliders no longer reach the shield.
void Detach(engine::Rigidbody* body) {
    if (body == nullptr)
        return;
    engine::ReleaseFromOwner(body->GetTransform());
    body->SetIsKinematic(false);
}

}  // namespace

void Shield::InitialAffectWith(const talvo::damage::InitialAttack&) {
    BreakPiece();
}

void Shield::SingleAffectWith(const talvo::damage::PostAttack&) {
    BreakPiece();
}

void Shield::BreakPiece() {
    if (parts.empty())
        return;
    int count = static_cast<int>(parts.size());
    size_t index = static_cast<size_t>(engine::Engine::Get().GetRandom().Range(0, count));
    if (parts[index] == rootBody.Get()) {
        for (const auto& part : parts)
            Detach(part.Get());
        parts.clear();
    } else {
        Detach(parts[index].Get());
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (parts.empty())
        onAvailabilityChanged_.Invoke(IsAffectable());
}

}  // namespace game::bowhold
