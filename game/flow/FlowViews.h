#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game::flow {

/// Cycles a label through 0 to `maxDotsCount` dots, one step every `animationDelay` seconds;
/// hidden dots are transparent so the label keeps its width.
class LoadingAnimation : public engine::Component {
public:
    static constexpr const char* InvisibleDot = "<color=#00000000>.</color>";

    engine::Handle<engine::Text> loadingText;
    /// Seconds per step. Default 0.5.
    float animationDelay = 0.5f;
    /// Default 2.
    int maxDotsCount = 2;
    std::string baseText;

    void Awake() override;
    /// `baseText`, `dots` visible dots, then (`maxDotsCount` - `dots`) invisible ones.
    std::string TextFor(int dots) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("loadingText", &LoadingAnimation::loadingText);
        f.Field("animationDelay", &LoadingAnimation::animationDelay);
        f.Field("maxDotsCount", &LoadingAnimation::maxDotsCount);
    }

private:
    engine::Routine Animate();
    void Show(int dots);
};

/// Sets its label to "v" and the application's version.
class BuildVersionView : public engine::Component {
public:
    engine::Handle<engine::Text> buildVersion;
    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("buildVersion", &BuildVersionView::buildVersion);
    }
};

/// In the first scene: after one frame loads "Loader" additively, waits for it, then starts
/// unloading "Splash".
class InitialSplash : public engine::Component {
public:
    void Start() override;

private:
    static engine::Routine Boot();
};

/// In the game scene: makes "Game" the active scene before its first frame.
class GameSceneChecker : public engine::Component {
public:
    void Start() override;
};

}  // namespace game::flow
