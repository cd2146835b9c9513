#pragma once

namespace game::bowhold {

/// Implemented by a component whose object and everything under it explosions pass over: the
/// defence of an obstacle (a barricade, a mine), so that a mine never blows up its neighbours.
class IExplosionProof {
public:
    virtual ~IExplosionProof() = default;
};

}  // namespace game::bowhold
