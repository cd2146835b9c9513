/*
 * Collects the parts of a section once on creation and lists those still standing, from the top
 * down, whenever asked. The height sort is shared with the castle-wide view.
 */
#include "game/bowhold/castle/CastleSectionDamageView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/bowhold/castle/SectionPart.h"

namespace game::bowhold {

void CastleSectionDamageView::Awake() {
    // The root must be settled first because the search below starts from it.
    if (!modelRoot)
        modelRoot = &GetTransform();
    if (!SectionParts.empty())
        return;
    for (SectionPart* part : modelRoot->GetGameObject().GetComponentsInChildren<SectionPart>(true))
        SectionParts.emplace_back(part);
}

std::vector<SectionPart*> CastleSectionDamageView::PartsByHeight() const {
    std::vector<SectionPart*> parts;
    for (const auto& part : SectionParts) {
        // Filtering on each call means that parts destroyed or no longer standing drop out of
        // later lists, while `SectionParts` itself stays unchanged.
        if (SectionPart* live = part.Get(); live != nullptr && live->IsStanding())
            parts.push_back(live);
    }
    SortByHeightDescending(parts);
    return parts;
}

void SortByHeightDescending(std::vector<SectionPart*>& parts) {
    std::stable_sort(parts.begin(), parts.end(), [](SectionPart* a, SectionPart* b) {
        return a->GetTransform().Position().y > b->GetTransform().Position().y;
    });
}

}  // namespace game::bowhold
