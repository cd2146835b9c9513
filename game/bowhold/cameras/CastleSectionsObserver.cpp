/*
 * Keeps a camera aimer in step with a castle: new sections become targets, and the end of a level
 * clears them. Both handlers go through the aimer's handle and do nothing once it is gone.
 */
#include "game/bowhold/cameras/CastleSectionsObserver.h"

#include "engine/di/SignalBus.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/castle/Castle.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {

void CastleSectionsObserver::Initialize() {
    levelEnded_ = signalBus_->Subscribe<levelbased::ILevelEnded>([this](const auto&) {
        if (CameraAimer* aimer = aimer_.Get())
            aimer->ResetTargets();
    });
}

void CastleSectionsObserver::Init(Castle& castle, CameraAimer& aimer) {
    aimer_ = engine::Handle<CameraAimer>(&aimer);
    sectionAdded_ = castle.OnSectionAdded().Subscribe([this](CastleSection& section) {
        if (CameraAimer* aimer = aimer_.Get())
            aimer->AddNewTarget(section.GetTransform());
    });
}

}  // namespace game::bowhold
