/*
 * Interpolates camera states; the weight is not clamped here.
 */
#include "engine/camera/CameraState.h"

namespace engine {

// A field of view of 60 blended towards 40 at weight 0.25 gives 55.
CameraState CameraState::Blend(const CameraState& a, const CameraState& b, float weight) {
    return CameraState{glm::mix(a.position, b.position, weight),
                       glm::slerp(a.rotation, b.rotation, weight),
                       a.fieldOfView + (b.fieldOfView - a.fieldOfView) * weight};
}

}  // namespace engine
