/*
 * Small scene components for start-up: two write labels and two drive scene changes. The loading
 * label is rebuilt at each step from the text it had in Awake. The splash scene's routine waits
 * for Loader before it starts unloading Splash.
 */
#include "game/flow/FlowViews.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/SceneManager.h"

namespace game::flow {

void LoadingAnimation::Awake() {
    // Read before the first Show, which overwrites the label's text.
    if (engine::Text* label = loadingText.Get())
        baseText = label->GetText();
    Show(0);
    StartRoutine(Animate());
}

std::string LoadingAnimation::TextFor(int dots) const {
    std::string text = baseText;
    for (int i = 0; i < dots; ++i)
        text += ".";
    for (int i = dots; i < maxDotsCount; ++i)
        text += InvisibleDot;
    return text;
}

void LoadingAnimation::Show(int dots) {
    if (engine::Text* label = loadingText.Get())
        label->SetText(TextFor(dots));
}

engine::Routine LoadingAnimation::Animate() {
    int counter = 0;
    while (true) {
        // With maxDotsCount 2 the label shows 0, 1, 2, then 0 dots again: the counter reaches 3
        // after the third step and is reset before it is shown.
        if (counter > maxDotsCount)
            counter = 0;
        Show(counter);
        ++counter;
        co_await engine::WaitForSeconds{animationDelay};
    }
}

void BuildVersionView::Awake() {
    if (engine::Text* label = buildVersion.Get())
        label->SetText("v" + engine::Engine::Get().App().version);
}

void InitialSplash::Start() {
    StartRoutine(Boot());
}

engine::Routine InitialSplash::Boot() {
    co_await engine::WaitNextFrame{};
    engine::Log::Info("<color=green>Loading scene Loader</color>");
    co_await engine::SceneManager::Get().LoadSceneAsync("Loader", engine::LoadSceneMode::Additive);
    (void)engine::SceneManager::Get().UnloadSceneAsync("Splash");
}

void GameSceneChecker::Start() {
    engine::SceneManager::Get().SetActiveScene("Game");
}

}  // namespace game::flow
