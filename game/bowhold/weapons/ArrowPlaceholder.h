#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace game::bowhold {

class IArrowsTypeProvider;

/// The arrow shown on the bow before a shot: the firework model for firework volleys, the
/// default model for every other type.
class ArrowPlaceholder : public engine::Component {
public:
    engine::Handle<engine::GameObject> defaultArrow;
    engine::Handle<engine::GameObject> fireworkArrow;

    void Inject(std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider);
    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("defaultArrow", &ArrowPlaceholder::defaultArrow);
        f.Field("fireworkArrow", &ArrowPlaceholder::fireworkArrow);
    }

private:
    void ShowCurrentType();

    std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider_;
    engine::Subscription typeChanged_;
};

}  // namespace game::bowhold
