#pragma once

#include "engine/resources/FieldChecks.h"

namespace vexmoor::input {

/// The settings asset "Settings/Input/CustomInputSettings". Distances are screen pixels, times
/// seconds of scaled game time.
struct CustomInputSettings {
    /// How far the pointer moves from the press point before a drag starts. Default 10.
    float dragThreshold = 10.0f;
    /// Shortest swipe. Default 60.
    float swipeThreshold = 60.0f;
    /// Longest drag that still counts as a swipe. Default 0.3.
    float maxSwipeTime = 0.3f;
    /// Half-width of the cone around each axis that counts as along it, degrees. Default 60.
    float swipeAngle = 60.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("dragThreshold", &CustomInputSettings::dragThreshold, engine::AtLeast{0});
        f.Field("swipeThreshold", &CustomInputSettings::swipeThreshold, engine::AtLeast{0});
        f.Field("maxSwipeTime", &CustomInputSettings::maxSwipeTime, engine::AtLeast{0});
        f.Field("swipeAngle", &CustomInputSettings::swipeAngle, engine::InRange{0, 90});
    }
};

}  // namespace vexmoor::input
