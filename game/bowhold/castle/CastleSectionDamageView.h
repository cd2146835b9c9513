#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game::bowhold {

class SectionPart;

/// The pieces of one castle section that damage can knock off.
class CastleSectionDamageView : public engine::Component {
public:
    /// The section's parts. Left empty in a template, it is filled on creation with every
    /// `SectionPart` under `modelRoot`, in hierarchy order. A destroyed part reads as null.
    std::vector<engine::Handle<SectionPart>> SectionParts;
    /// The section model; default: the section's own object.
    engine::Handle<engine::Transform> modelRoot;

    void Awake() override;
    /// The parts still standing, highest (world y) first; parts at one height keep their
    /// order.
    std::vector<SectionPart*> PartsByHeight() const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("SectionParts", &CastleSectionDamageView::SectionParts);
        f.Field("modelRoot", &CastleSectionDamageView::modelRoot);
    }
};

/// `parts` ordered by world height, highest first; parts at one height keep their order.
void SortByHeightDescending(std::vector<SectionPart*>& parts);

}  // namespace game::bowhold
