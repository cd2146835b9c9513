#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

namespace detail {
class JsonView;
}

/// Which local value of a bone a curve drives.
enum class CurveProperty { Position, Rotation, Scale };

/// One key: time in seconds; `value` for position (metres) and scale, `rotation` for rotation
/// (read as Euler degrees X, Y, Z).
struct CurveKey {
    float time = 0.0f;
    Vec3 value{0.0f};
    Quat rotation{1, 0, 0, 0};
};

/// Keys of one bone property, sorted by time, linear between keys (slerp for rotations) and
/// held flat before the first and after the last.
struct AnimationCurve3 {
    std::string path;
    CurveProperty property = CurveProperty::Rotation;
    std::vector<CurveKey> keys;

    Vec3 SampleValue(float time) const;
    Quat SampleRotation(float time) const;
};

struct AnimationEventKey {
    float time = 0.0f;
    std::string name;
};

/// A key-framed clip moving bones named by paths below the animator ("pelvis/middleSpine").
/// Immutable once loaded and shared by every animator that plays it.
class AnimationClip {
public:
    /// The clip at resource path `path` ("Animations/Humanoid/Walk"), loaded once and cached.
    /// Throws `ResourceError` naming the file and field for bad data.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
    /// Reads a clip document; `name` is its resource path.
    static std::shared_ptr<const AnimationClip> Parse(const detail::JsonView& v, std::string name);

    const std::string& Name() const { return name_; }
    /// Seconds; greater than 0.
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationCurve3>& Curves() const { return curves_; }
    /// Sorted by time, each within [0, length].
    const std::vector<AnimationEventKey>& Events() const { return events_; }

private:
    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationCurve3> curves_;
    std::vector<AnimationEventKey> events_;
};

}  // namespace engine
