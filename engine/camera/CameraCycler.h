#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class VirtualCamera;

/// Hands the view to the next of `cameras` every `interval` seconds of game time, by raising
/// its priority above the others: a demonstration of brain blends for scenes.
class CameraCycler : public Component {
public:
    std::vector<Handle<VirtualCamera>> cameras;
    /// Seconds each camera holds the view. Default 1.
    float interval = 1.0f;
    /// Priority of the camera holding the view. Default 20.
    int activePriority = 20;
    /// Priority of the others. Default 10.
    int idlePriority = 10;

    /// Index in `cameras` of the camera holding the view.
    size_t Current() const { return current_; }

    void Start() override;
    void Update() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("cameras", &CameraCycler::cameras);
        f.Field("interval", &CameraCycler::interval);
        f.Field("activePriority", &CameraCycler::activePriority);
        f.Field("idlePriority", &CameraCycler::idlePriority);
    }

private:
    void Show(size_t index);

    size_t current_ = 0;
    double held_ = 0.0;
};

}  // namespace engine
