#pragma once

#include "engine/core/Component.h"
#include "engine/tween/IOpacityTarget.h"

namespace engine {

/// Opacity and interaction of a UI subtree. Alphas multiply down the hierarchy; a group that is
/// not interactable disables the buttons and toggles below it (they still catch the pointer);
/// one that does not block raycasts lets the pointer through everything below it. Its opacity
/// for `Tweens::Fade` is `alpha`.
class CanvasGroup : public Component, public IOpacityTarget {
public:
    /// 0 transparent to 1 opaque. Default 1.
    float alpha = 1.0f;
    /// Default true.
    bool interactable = true;
    /// Default true.
    bool blocksRaycasts = true;
    /// Stops the groups above from applying to this subtree. Default false.
    bool ignoreParentGroups = false;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float GetOpacity() const override { return alpha; }
    void SetOpacity(float opacity) override { alpha = opacity; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("alpha", &CanvasGroup::alpha);
        f.Field("interactable", &CanvasGroup::interactable);
        f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

}  // namespace engine
