#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace game::bowhold {

/// A piece of a breakable prop, pushed off once by its `CastleDestroyer`.
class CastlePart : public engine::Component {
public:
    /// Default: the body on the part's own object.
    engine::Handle<engine::Rigidbody> rb;
    /// Set once the part has been pushed off.
    bool IsDestroyed = false;

    void Awake() override {
        if (!rb)
            rb = GetComponent<engine::Rigidbody>();
    }

    template <typename F>
    static void Describe(F& f) {
        f.Field("rb", &CastlePart::rb);
    }
};

}  // namespace game::bowhold
