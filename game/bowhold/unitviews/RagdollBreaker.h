#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/unitviews/RagdollBreakSetup.h"

namespace game::bowhold {

class SlicedRagdollPart;

/// Cuts a dead body into loose physical pieces: each slice bakes a posed body part into one
/// mesh on a body of its own, and the detachment parts (weapons, helmets) fall off.
class RagdollBreaker : public engine::Component {
public:
    std::vector<RagdollBreakSetup> slices;
    /// Resource path of the template whose root holds a `SlicedRagdollPart`.
    std::string sliceTemplate;
    std::vector<engine::Handle<engine::Rigidbody>> detachmentParts;

    /// Makes every slice, then frees the detachments; returns the slices' bodies followed by
    /// the detached ones, for the caller to push. Throws `engine::ResourceError`, changing
    /// nothing, when the slice template cannot be loaded or its root has no
    /// `SlicedRagdollPart`.
    std::vector<engine::Rigidbody*> BreakAll();
    /// Moves each detachment part (gone ones skipped) to the scene root, world placement
    /// kept, and lets physics move it.
    std::vector<engine::Rigidbody*> BreakDetachments();

    template <typename F>
    static void Describe(F& f) {
        f.Field("slices", &RagdollBreaker::slices);
        f.Field("sliceTemplate", &RagdollBreaker::sliceTemplate);
        f.Field("detachmentParts", &RagdollBreaker::detachmentParts, engine::Required{});
    }

private:
    SlicedRagdollPart& CreateSlice(engine::Transform& parent) const;
    engine::Rigidbody* MakeSlice(const RagdollBreakSetup& setup, SlicedRagdollPart& slice) const;
};

}  // namespace game::bowhold
