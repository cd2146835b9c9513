#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/bowhold/castle/CastleBuildingAnimations.h"

namespace game::bowhold {

class CastleSection;
class Unit;

/// Grows new castle parts into view: a section, then its archers, scale from 0 to 1.
class CastleBuilderAnimator : public engine::Component {
public:
    void Inject(std::shared_ptr<CastleBuildingAnimations> animations) {
        animations_ = std::move(animations);
    }

    void AnimateSection(CastleSection& section);
    /// In spawn order; each archer also gets the appearance effect as a child.
    void AnimateUnits(const std::vector<Unit*>& units);

private:
    /// Defaults when nothing was injected.
    const CastleBuildingAnimations& Animations();

    std::shared_ptr<CastleBuildingAnimations> animations_;
};

}  // namespace game::bowhold
