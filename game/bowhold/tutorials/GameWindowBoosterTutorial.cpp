/*
 * Waits for the panel to report its buttons, checks that this battle qualifies, then locks the
 * joystick and starts the delayed hand. StartTutorial and EndTutorial are a pair around
 * `running_`: what the first takes, the second gives back, whether a used booster, the level's end
 * or destruction triggers it. The shown flag is kept apart from this, so a level that ends during
 * the delay leaves the tutorial available for a later battle.
 */
#include "game/bowhold/tutorials/GameWindowBoosterTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bowhold/battleboosters/BoosterSignals.h"
#include "game/bowhold/battleboosters/BoosterView.h"
#include "game/bowhold/offers/UnlockedBoosters.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {

void GameWindowBoosterTutorial::Start() {
    // Without a store the flag starts false and lasts only as long as this component.
    isTutorialShown_ = store_ != nullptr && store_->GetInt(ShownKey, 0) != 0;
    if (boostersPanel.Get() == nullptr)
        boostersPanel = engine::Handle<BoostersPanel>(PanelOfWindow());
    if (BoostersPanel* panel = boostersPanel.Get()) {
        created_ = panel->OnBoostersCreated().Subscribe(
            [this](const std::vector<BoosterView*>& views) { OnBoostersCreated(views); });
    }
}

BoostersPanel* GameWindowBoosterTutorial::PanelOfWindow() const {
    // Climbs from this object towards the root and searches below each ancestor, so the panel
    // under the nearest common ancestor is chosen.
    for (engine::Transform* level = &GetTransform(); level != nullptr; level = level->GetParent()) {
        if (auto* panel = level->GetGameObject().GetComponentInChildren<BoostersPanel>(true))
            return panel;
    }
    return nullptr;
}

void GameWindowBoosterTutorial::OnDestroy() {
    EndTutorial();
    created_.Reset();
}

void GameWindowBoosterTutorial::OnBoostersCreated(const std::vector<BoosterView*>& views) {
    if (views.empty() || views.front() == nullptr || isTutorialShown_ || running_)
        return;
    // The bow stays locked until the button is pressed: an empty stack could never free it.
    if (views.front()->CurrentAmount() <= 0)
        return;
    if (UnlockedBoosterKinds(*configs_, levels_->CurrentLevelNumber()).size() != 1)
        return;
    StartTutorial(*views.front());
}

void GameWindowBoosterTutorial::StartTutorial(BoosterView& view) {
    running_ = true;
    // Locked from the start of the delay, not from the hand's appearance, so no shot can come
    // before the hint.
    joystick_->Disable();
    boosterUsed_ = bus_->Subscribe<BoosterUsed>([this](const BoosterUsed&) {
        // Used before the hand showed: the lesson is learnt all the same.
        MarkShown();
        EndTutorial();
    });
    levelEnding_ = bus_->Subscribe<levelbased::ILevelEnding>(
        [this](const levelbased::ILevelEnding&) { EndTutorial(); });
    // Passed as a handle because the button may be destroyed during the delay; the routine checks
    // it again afterwards.
    showing_ = StartRoutine(ShowHand(engine::Handle<BoosterView>(&view)));
}

engine::Routine GameWindowBoosterTutorial::ShowHand(engine::Handle<BoosterView> view) {
    co_await engine::WaitForSeconds{delayBeforeTutorialStart};
    MarkShown();
    TutorialHand* hand = Hand();
    BoosterView* button = view.Get();
    if (hand == nullptr || button == nullptr)
        co_return;
    if (auto* target = button->GetComponent<engine::RectTransform>())
        hand->PointAt(*target);
    hand->Enable();
    handShown_ = true;
}

void GameWindowBoosterTutorial::MarkShown() {
    isTutorialShown_ = true;
    if (store_)
        store_->SetInt(ShownKey, 1);
}

void GameWindowBoosterTutorial::EndTutorial() {
    // Makes repeated calls harmless, and keeps OnDestroy from enabling a joystick that this
    // tutorial never locked.
    if (!running_)
        return;
    running_ = false;
    // Stops a pending delay, which would otherwise show the hand after the tutorial had ended.
    StopRoutine(showing_);
    boosterUsed_.Reset();
    levelEnding_.Reset();
    if (TutorialHand* hand = Hand(); hand != nullptr && handShown_)
        hand->Disable();
    handShown_ = false;
    joystick_->Enable();
}

}  // namespace game::bowhold
