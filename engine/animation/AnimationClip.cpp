/*
 * Reads a JSON clip document into a clip that is not changed afterwards, and samples its curves at
 * a given time. Loading goes through the shared cache helper, which gets `Parse` as its builder.
 * Reading checks what sampling later takes for granted: each curve has at least one key, and its
 * keys are in time order. The samplers therefore test neither.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/AssetReading.h"

namespace engine {

namespace {

using animation_detail::OptionalMember;
using animation_detail::RequiredMember;
using detail::JsonView;

CurveProperty ReadProperty(const JsonView& v) {
    std::string name;
    detail::Read(v, name);
    if (name == "position")
        return CurveProperty::Position;
    if (name == "rotation")
        return CurveProperty::Rotation;
    if (name == "scale")
        return CurveProperty::Scale;
    v.Fail("'" + name + "' is not a curve property; use \"position\", \"rotation\" or \"scale\"");
}

float ReadTime(const JsonView& v, float length) {
    float time = 0.0f;
    detail::Read(v, time);
    // Both ends are allowed: in a clip of 2 s, times 0 and 2 pass and 2.1 fails.
    if (time < 0.0f || time > length)
        v.Fail("time " + std::to_string(time) + " lies outside the clip (0 to its length)");
    return time;
}

CurveKey ReadKey(const JsonView& v, CurveProperty property, float length) {
    if (v.Size() != 4)
        v.Fail("a key is [time, x, y, z]");
    CurveKey key;
    key.time = ReadTime(v.Element(0), length);
    for (int axis = 0; axis < 3; ++axis)
        detail::Read(v.Element(static_cast<size_t>(axis) + 1), key.value[axis]);
    // Converted once here, so that sampling can slerp between quaternions; `value` still holds the
    // Euler degrees.
    if (property == CurveProperty::Rotation)
        key.rotation = EulerDeg(key.value);
    return key;
}

AnimationCurve3 ReadCurve(const JsonView& v, float length) {
    AnimationCurve3 curve;
    detail::Read(RequiredMember(v, "path"), curve.path);
    curve.property = ReadProperty(RequiredMember(v, "property"));
    JsonView keys = RequiredMember(v, "keys");
    if (keys.Size() == 0)
        keys.Fail("a curve needs at least one key");
    for (size_t i = 0; i < keys.Size(); ++i) {
        curve.keys.push_back(ReadKey(keys.Element(i), curve.property, length));
        // Equal times pass and make a step: with two keys at 1 s between others, sampling at
        // exactly 1 s takes the later one.
        if (i > 0 && curve.keys[i].time < curve.keys[i - 1].time)
            keys.Element(i).Fail("keys must be in time order");
    }
    return curve;
}

/// Index of the last key at or before `time`, and the fraction towards the next one.
std::pair<size_t, float> Locate(const std::vector<CurveKey>& keys, float time) {
    // These two returns hold the end keys and also protect the search below: past them, `time`
    // lies strictly between first and last key, so `next` is neither the first key nor the end.
    if (time <= keys.front().time)
        return {0, 0.0f};
    if (time >= keys.back().time)
        return {keys.size() - 1, 0.0f};
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    // With keys at 0, 1 and 3 s and time 1.5, `next` is key 2, so `i` is 1, the span 2 and the
    // fraction 0.25.
    size_t i = static_cast<size_t>(next - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0.0f ? (time - keys[i].time) / span : 0.0f};
}

}  // namespace

Vec3 AnimationCurve3::SampleValue(float time) const {
    auto [i, f] = Locate(keys, time);
    // Must come before the mix: on the last key the fraction is 0 and there is no key `i + 1`.
    if (f == 0.0f)
        return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, f);
}

// Meant for rotation curves only; keys of other properties keep the identity rotation.
Quat AnimationCurve3::SampleRotation(float time) const {
    auto [i, f] = Locate(keys, time);
    if (f == 0.0f)
        return keys[i].rotation;
    return glm::slerp(keys[i].rotation, keys[i + 1].rotation, f);
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    return std::static_pointer_cast<const AnimationClip>(
        animation_detail::LoadCached(path, "clip", [&](const JsonView& v) {
            return std::shared_ptr<const void>(Parse(v, std::string(path)));
        }));
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const JsonView& v, std::string name) {
    static const std::vector<std::string> kKeys = {"length", "loop", "curves", "events"};
    v.WarnUnknownKeys(kKeys);
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::move(name);
    // The length comes first because every key and event time below is checked against it.
    JsonView length = RequiredMember(v, "length");
    detail::Read(length, clip->length_);
    // Written as a negation so that NaN is refused too.
    if (!(clip->length_ > 0.0f))
        length.Fail("a clip's length is more than 0 seconds");
    OptionalMember(v, "loop", clip->loop_);
    if (std::optional<JsonView> curves = v.Member("curves")) {
        for (size_t i = 0; i < curves->Size(); ++i)
            clip->curves_.push_back(ReadCurve(curves->Element(i), clip->length_));
    }
    if (std::optional<JsonView> events = v.Member("events")) {
        for (size_t i = 0; i < events->Size(); ++i) {
            JsonView e = events->Element(i);
            AnimationEventKey key{ReadTime(RequiredMember(e, "time"), clip->length_), {}};
            detail::Read(RequiredMember(e, "name"), key.name);
            clip->events_.push_back(std::move(key));
        }
        // Unlike curve keys, events may be listed out of order; those at the same time keep their
        // document order.
        std::stable_sort(clip->events_.begin(), clip->events_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    return clip;
}

}  // namespace engine
