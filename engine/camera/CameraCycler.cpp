/*
 * Rotates the view through a list of cameras by rewriting their priorities whenever enough game
 * time has accumulated.
 */
#include "engine/camera/CameraCycler.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace engine {

void CameraCycler::Start() {
    Show(0);
}

void CameraCycler::Update() {
    if (cameras.empty() || interval <= 0.0f)
        return;
    held_ += Engine::Get().GetTime().deltaTime;
    // The tolerance absorbs float frame times summed over the interval.
    if (held_ + 1e-6 < interval)
        return;
    // Subtracting keeps the surplus: 1.25 held against an interval of 1 leaves 0.25 towards the
    // next change.
    held_ -= interval;
    Show((current_ + 1) % cameras.size());
}

void CameraCycler::Show(size_t index) {
    current_ = index;
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (VirtualCamera* camera = cameras[i].Get())
            camera->priority = i == index ? activePriority : idlePriority;
    }
}

}  // namespace engine
