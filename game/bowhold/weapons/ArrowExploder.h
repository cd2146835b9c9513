#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace game::bowhold {

class Arrow;
class Exploder;

/// Makes an explosive arrow explode where it sticks; its model vanishes as the effect plays.
class ArrowExploder : public engine::Component {
public:
    engine::Handle<Arrow> arrow;
    engine::Handle<engine::GameObject> arrowModel;
    engine::Handle<Exploder> exploder;

    void Start() override;
    void Explode();

    template <typename F>
    static void Describe(F& f) {
        f.Field("arrow", &ArrowExploder::arrow);
        f.Field("arrowModel", &ArrowExploder::arrowModel);
        f.Field("exploder", &ArrowExploder::exploder);
    }

private:
    engine::Subscription stuck_;
};

}  // namespace game::bowhold
