#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {
class Rigidbody;
}

namespace game::bowhold {

/// Keeps a flying arrow pointing along its velocity.
class ArrowRotation : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> rb;

    /// Aligns now and after every physics step until `Stop`. The physics step writes the body's
    /// own pose into the transform, so aligning once per frame would be undone before drawing.
    void Run();
    void Stop();
    bool IsRunning() const { return rotationRoutine.IsActive(); }

    void OnDisable() override { Stop(); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("rb", &ArrowRotation::rb);
    }

private:
    void Align();

    engine::Subscription rotationRoutine;
};

}  // namespace game::bowhold
