#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// Two physics layers (0-31) that must not meet.
struct PhysicsLayerPair {
    int a = 0;
    int b = 0;

    template <typename F>
    static void Describe(F& f) {
        f.Field("a", &PhysicsLayerPair::a, engine::InRange{0, 31});
        f.Field("b", &PhysicsLayerPair::b, engine::InRange{0, 31});
    }
};

/// The scene's layer matrix: on awaking, keeps each listed pair of layers apart in the current
/// physics world (every other pair meets, as by default).
class PhysicsLayerMatrix : public engine::Component {
public:
    std::vector<PhysicsLayerPair> separateLayers;

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("separateLayers", &PhysicsLayerMatrix::separateLayers);
    }
};

}  // namespace game::bowhold
