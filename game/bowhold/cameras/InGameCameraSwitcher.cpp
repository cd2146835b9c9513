/*
 * Follows a volley of arrows with its own camera and takes the player's aim away meanwhile.
 * UpdateCamera disables the input, awaits the arrows, subscribes to their sticking and shows the
 * volley; a stuck arrow starts a delayed return to the game view, after whose blend the input is
 * enabled. aimTaken_ records that this object still owes the aim back, which OnDestroy settles
 * when the volley is cut short.
 */
#include "game/bowhold/cameras/InGameCameraSwitcher.h"

#include <exception>
#include <stdexcept>

#include "engine//core/Transform.h"
#include "engine/core/GameObject.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/CamerasSettings.h"
#include "game/bowhold/cameras/VirtualCamera.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/levelbased/levels/ILevelStateProvider.h"

namespace game::bowhold {

void InGameCameraSwitcher::Inject(std::shared_ptr<GameCamerasControllerProvider> controllerProvider,
                                  std::shared_ptr<CamerasSettings> settings,
                                  std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider,
                                  std::shared_ptr<IPlayerInput> playerInput,
                                  engine::Optional<levelbased::ILevelStateProvider> levelState) {
    controllerProvider_ = std::move(controllerProvider);
    settings_ = std::move(settings);
    arrowsTypeProvider_ = std::move(arrowsTypeProvider);
    playerInput_ = std::move(playerInput);
    levelState_ = std::move(levelState.value);
}

void InGameCameraSwitcher::Start() {
    if (!arrowsCloudCamera)
        throw std::runtime_error("The in-game camera switcher on '" + GetGameObject().GetName() +
                                 "' has no arrows-cloud camera");
    // The controller switches only the cameras in its list, so this one must be listed before it
    // can be shown.
    Controller().AddCamera(*arrowsCloudCamera);
}

void InGameCameraSwitcher::OnDestroy() {
    // The handlers capture `this`, so they are dropped before the switcher goes.
    stuckSubscriptions_.clear();
    // Instance() is asked directly because Controller() would throw if the scene's controller is
    // already gone.
    if (GameCamerasController* controller = controllerProvider_->Instance();
        controller != nullptr && arrowsCloudCamera)
        controller->TryRemoveCamera(*arrowsCloudCamera);
    // A volley cut off by the end of its castle must not keep the next castle's aim away.
    if (aimTaken_)
        GiveAimBack();
}

GameCamerasController& InGameCameraSwitcher::Controller() const {
    if (GameCamerasController* controller = controllerProvider_->Instance())
        return *controller;
    throw std::runtime_error("No cameras controller in the game scene to follow the volley");
}

bool InGameCameraSwitcher::LevelInPlay() const {
    // The state provider is optional; without one the level counts as in play.
    return levelState_ == nullptr || levelState_->CurrentState() == levelbased::LevelState::Started;
}

void InGameCameraSwitcher::GiveAimBack() {
    aimTaken_ = false;
    playerInput_->Enable();
}

// Not itself a coroutine: the input is disabled and the last volley's state cleared during the
// call, whenever the returned task gets to run.
engine::Task<void> InGameCameraSwitcher::UpdateCamera(
    std::vector<engine::Task<engine::Handle<Arrow>>> arrowTasks) {
    playerInput_->Disable();
    aimTaken_ = true;
    arrows_.clear();
    stuckSubscriptions_.clear();
    return FollowVolley(this, engine::Handle<InGameCameraSwitcher>(this), std::move(arrowTasks));
}

engine::Task<void> InGameCameraSwitcher::FollowVolley(
    InGameCameraSwitcher* self, engine::Handle<InGameCameraSwitcher> alive,
    std::vector<engine::Task<engine::Handle<Arrow>>> tasks) {
    std::exception_ptr failure;
    for (engine::Task<engine::Handle<Arrow>>& task : tasks) {
        engine::Handle<Arrow> arrow;
        try {
            arrow = co_await task;
        } catch (...) {
            // The first failure is kept until the volley is shown, so one failed arrow does not
            // cost the others their camera. If the second of three tasks fails, two arrows are
            // followed and then the exception is rethrown.
            if (!failure)
                failure = std::current_exception();
        }
        // The switcher can be destroyed while an arrow is pending, so the handle is tested after
        // each await and before `self` is used.
        if (!alive)
            co_return;
        if (arrow)
            self->Follow(*arrow);
    }
    self->ShowVolley();
    if (failure)
        std::rethrow_exception(failure);
}

void InGameCameraSwitcher::Follow(Arrow& arrow) {
    arrows_.emplace_back(&arrow);
    stuckSubscriptions_.push_back(arrow.OnStuck.Subscribe([this] { OnArrowStuck(); }));
}

void InGameCameraSwitcher::ShowVolley() {
    std::vector<engine::Transform*> targets;
    for (const engine::Handle<Arrow>& arrow : arrows_) {
        // An arrow followed early may be gone by the time the last task has finished.
        if (arrow)
            targets.push_back(&arrow->GetTransform());
    }
    if (targets.empty()) {
        // Nothing flies, so nothing will stick and call the aim back.
        GiveAimBack();
        return;
    }
    // Reached only with a live arrow, so an empty volley leaves the arrow type as it was.
    arrowsTypeProvider_->ResetArrowType();
    // The view stays as it is, but the stuck subscriptions remain, and through them the aim is
    // still given back.
    if (!LevelInPlay())
        return;
    CameraAimer& aimer = *cameraAimer;
    aimer.ResetTargets();
    aimer.AddNewTargets(targets);
    Controller().SwitchCameraTo(CameraType::ArrowsCloud);
}

void InGameCameraSwitcher::OnArrowStuck() {
    // Dropping the subscriptions keeps the other arrows followed so far from starting a second
    // return.
    stuckSubscriptions_.clear();
    if (IsDestroying())
        return;
    StartRoutine(ReturnAfterDelay(this));
}

engine::Routine InGameCameraSwitcher::ReturnAfterDelay(InGameCameraSwitcher* self) {
    co_await engine::WaitForSeconds{self->settings_->afterStuckDelay};
    self->ReturnToGame();
}

void InGameCameraSwitcher::ReturnToGame() {
    // The level may have ended during the delay; the view is then left alone and only the input
    // restored.
    if (!LevelInPlay()) {
        GiveAimBack();
        return;
    }
    if (CameraAimer* aimer = cameraAimer.Get())
        aimer->ResetTargets();
    GameCamerasController& controller = Controller();
    controller.SwitchCameraTo(CameraType::Game);
    aimTaken_ = false;
    // Captures the shared input rather than `this`, so the callback does not depend on the
    // switcher still being there.
    controller.ExecuteAfterBlend([input = playerInput_] { input->Enable(); });
}

}  // namespace game::bowhold
