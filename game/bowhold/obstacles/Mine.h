#pragma once

#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/obstacles/Obstacle.h"
#include "game/bowhold/weapons/Exploder.h"

namespace engine {
class GameObject;
}

namespace game::bowhold {

/// Blows up when its preset dies: an area attack around it that spares the other obstacles.
class Mine : public Obstacle {
public:
    engine::Handle<Exploder> exploder;
    /// The explosion's effect; it moves out of the preset, beside it, so it plays on after the
    /// preset is gone. Optional.
    engine::Handle<engine::GameObject> explodeFX;

    void BeforeDeath() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("exploder", &Mine::exploder, engine::Required{});
        f.Field("explodeFX", &Mine::explodeFX);
    }
};

}  // namespace game::bowhold
