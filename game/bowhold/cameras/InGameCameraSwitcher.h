#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "game/bowhold/cameras/GameCamerasController.h"

namespace game::levelbased {
class ILevelStateProvider;
}

namespace game::bowhold {

class Arrow;
class CameraAimer;
class IArrowsTypeProvider;
class IPlayerInput;
class VirtualCamera;
struct CamerasSettings;

/// Follows each volley: takes the aim away, frames the flying arrows with the arrows-cloud
/// camera, and `afterStuckDelay` seconds after the first of them sticks goes back to the game
/// view and gives the aim back once that blend has ended. Once the level is no longer in play
/// (ending, ended, or the next one preparing) it leaves the camera alone and only gives the aim
/// back, so the end view stays and the next level can be aimed.
class InGameCameraSwitcher : public engine::Component {
public:
    engine::Handle<CameraAimer> cameraAimer;
    /// A camera of type `ArrowsCloud`, added to the controller while the switcher lives.
    engine::Handle<VirtualCamera> arrowsCloudCamera;

    /// Without a level state provider (a test battle) every level counts as in play.
    void Inject(std::shared_ptr<GameCamerasControllerProvider> controllerProvider,
                std::shared_ptr<CamerasSettings> settings,
                std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider,
                std::shared_ptr<IPlayerInput> playerInput,
                engine::Optional<levelbased::ILevelStateProvider> levelState);
    void Start() override;
    void OnDestroy() override;

    /// Takes the aim, awaits every arrow of the volley in list order, resets the arrow type
    /// and switches to the arrows cloud. A volley without arrows gives the aim back at once
    /// (and keeps the arrow type, as nothing was shot). The task completes once the arrows
    /// cloud is shown (or the aim is back); it fails with the first failed arrow task, after
    /// the arrows that did fly were followed.
    engine::Task<void> UpdateCamera(std::vector<engine::Task<engine::Handle<Arrow>>> arrowTasks);

    /// The volley's arrows collected so far, in task order.
    const std::vector<engine::Handle<Arrow>>& Arrows() const { return arrows_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("cameraAimer", &InGameCameraSwitcher::cameraAimer);
        f.Field("arrowsCloudCamera", &InGameCameraSwitcher::arrowsCloudCamera);
    }

private:
    static engine::Task<void> FollowVolley(InGameCameraSwitcher* self,
                                           engine::Handle<InGameCameraSwitcher> alive,
                                           std::vector<engine::Task<engine::Handle<Arrow>>> tasks);
    static engine::Routine ReturnAfterDelay(InGameCameraSwitcher* self);
    void Follow(Arrow& arrow);
    void ShowVolley();
    void OnArrowStuck();
    void ReturnToGame();
    void GiveAimBack();
    bool LevelInPlay() const;
    GameCamerasController& Controller() const;

    std::shared_ptr<GameCamerasControllerProvider> controllerProvider_;
    std::shared_ptr<CamerasSettings> settings_;
    std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider_;
    std::shared_ptr<IPlayerInput> playerInput_;
    std::shared_ptr<levelbased::ILevelStateProvider> levelState_;
    std::vector<engine::Handle<Arrow>> arrows_;
    std::vector<engine::Subscription> stuckSubscriptions_;
    /// The aim was taken by a volley and not yet handed back (or to the controller's wait).
    bool aimTaken_ = false;
};

}  // namespace game::bowhold
