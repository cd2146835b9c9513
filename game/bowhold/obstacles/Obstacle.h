#pragma once

#include "engine/core/Component.h"

namespace game::bowhold {

/// A piece of an obstacle preset that has its say when the preset's defence dies, before the
/// preset is destroyed. A plain obstacle (a barricade's logs) does nothing then.
class Obstacle : public engine::Component {
public:
    virtual void BeforeDeath() {}

    template <typename F>
    static void Describe(F&) {}
};

}  // namespace game::bowhold
