#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/levelbased/levels/Provider.h"

namespace game::bowhold {

class TutorialHand;
/// The scene's one tutorial hand, registered by the hand itself.
using TutorialHandProvider = levelbased::Provider<TutorialHand>;

/// The pointing hand of the tutorials: one per scene, above the windows, reached through
/// `TutorialHandProvider`. Hidden until a tutorial shows it; while shown it stays on the
/// control it points at (also when that control moves), mirrored on the right half of the
/// screen so it stays in view, and bobs gently towards it on the game clock.
class TutorialHand : public engine::Component {
public:
    /// The drawn hand, a child whose anchored position bobs; none: the hand stands still.
    engine::Handle<engine::RectTransform> graphic;
    /// Canvas units the graphic moves along `bobDirection` at the top of a bob. Default 14.
    float bobDistance = 14.0f;
    /// Seconds of one bob. Default 0.9.
    float bobPeriod = 0.9f;
    /// Direction of the bob in canvas units (towards the fingertip). Default up-left.
    engine::Vec2 bobDirection{-0.6f, 0.8f};

    void Inject(std::shared_ptr<TutorialHandProvider> provider) { provider_ = std::move(provider); }
    void Awake() override;
    /// Hides the hand before its first frame.
    void Start() override;
    void LateUpdate() override;

    void Enable();
    void Disable();
    bool IsShown() const;
    /// Puts the hand's fingertip on `target`'s pivot and keeps it there until pointed elsewhere.
    void PointAt(engine::RectTransform& target);
    /// The control pointed at, or null.
    engine::RectTransform* Target() const { return target_.Get(); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("graphic", &TutorialHand::graphic);
        f.Field("bobDistance", &TutorialHand::bobDistance);
        f.Field("bobPeriod", &TutorialHand::bobPeriod);
        f.Field("bobDirection", &TutorialHand::bobDirection);
    }

private:
    void FollowTarget();
    void Bob();

    std::shared_ptr<TutorialHandProvider> provider_;
    engine::RectTransform* transform_ = nullptr;
    engine::Handle<engine::RectTransform> target_;
    engine::Vec2 graphicRest_{0.0f};
};

}  // namespace game::bowhold
