// The per-frame half of the animator: advancing play heads, collecting crossed events and
// blending layers into bone poses, all in buffers sized when the graph was bound.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

/// Moments of a clip crossed by a play head moving from `from` to `to` (normalised).
template <typename Visit>
void Crossed(const AnimationClip& clip, float from, float to, bool inclusive, Visit visit) {
    // A head that moved backwards reports nothing. The span is open at `from` and closed at `to`,
    // so an event on the edge between two steps is reported once, by the step that ends on it.
    // `inclusive` closes the start as well, for a head whose starting point no earlier step has
    // covered.
    if (to < from || (!inclusive && to == from))
        return;
    const float length = clip.Length();
    const float firstLoop = clip.Loop() ? std::floor(from) : 0.0f;
    const float lastLoop = clip.Loop() ? std::floor(to) : 0.0f;
    // Head time keeps counting through loops, so each event is tried once per loop touched. Moving
    // from 0.9 to 1.2 tries loops 0 and 1: an event a tenth of the way in gives 0.1, which is
    // skipped, then 1.1, which is visited. A clip that does not loop tries loop 0 alone.
    for (float loop = firstLoop; loop <= lastLoop; loop += 1.0f) {
        for (const AnimationEventKey& e : clip.Events()) {
            float at = loop + e.time / length;
            if ((at > from || (inclusive && at == from)) && at <= to)
                visit(e);
        }
    }
}

/// Seconds into a clip at normalised time `n`: wrapped for loops, held at the end otherwise.
float ClipTime(const AnimationClip& clip, float n) {
    // At 2.25 in a looping two-second clip the whole loops drop out, leaving 0.25 × 2 = 0.5 s.
    if (clip.Loop())
        return (n - std::floor(n)) * clip.Length();
    return std::clamp(n, 0.0f, 1.0f) * clip.Length();
}

// `q` and `-q` are the same rotation, but in a weighted sum opposite signs would cancel out.
// Flipping to the reference's side keeps the sum meaningful.
Quat SameHemisphere(const Quat& q, const Quat& reference) {
    return glm::dot(q, reference) < 0.0f ? -q : q;
}

}  // namespace

void Animator::Sample(float dt) {
    if (!graph_)
        return;
    const float scaled = dt * speed;
    for (size_t i = 0; i < layers_.size(); ++i) {
        LayerRun& run = layers_[i];
        // A layer that weighs nothing shows nothing, so its events stay silent too.
        const bool heard = i == 0 || graph_->Layers()[i].weight > 0.0f;
        Advance(static_cast<int>(i), run.current, scaled, heard);
        if (run.previous.state < 0)
            continue;
        // The state being faded out keeps moving but reports no events. The fade runs on time
        // scaled by the animator's `speed`, not by the speed of either state.
        Advance(static_cast<int>(i), run.previous, scaled, false);
        run.fadeElapsed += scaled;
        if (run.fadeElapsed >= run.fadeLength)
            run.previous = {};
    }
    // The order matters: layers mix onto the values read here, bones are written after the last
    // layer, and handlers run last, so they see the finished pose and can change states without
    // disturbing the loops above.
    ReadPose();
    for (size_t i = 0; i < layers_.size(); ++i)
        AddLayer(static_cast<int>(i));
    WritePose();
    FireEvents();
}

void Animator::Advance(int layer, Playhead& head, float dt, bool withEvents) {
    const AnimatorStateDef& state = StateOf(layer, head);
    float from = head.time;
    // A parameter-driven state takes its position straight from the parameter; `dt` and the
    // state's speed play no part.
    if (state.timeParameter >= 0) {
        head.time = std::clamp(parameters_[static_cast<size_t>(state.timeParameter)], 0.0f, 1.0f);
    } else {
        float length = StateLength(state);
        // With `dt` 0.1 and speed 2, a four-second state advances by 0.05. A state of zero length
        // stays where it is instead of dividing by zero.
        head.time += length > 0.0f ? dt * state.speed / length : 0.0f;
    }
    if (withEvents) {
        // A blend reports the events of the motion that weighs most.
        const AnimationClip* clip = state.clip.get();
        if (!clip) {
            MotionWeights(state);
            // `weights_` is scratch space shared between states, so the search stops at this
            // state's motion count. On a tie the earlier motion wins.
            auto most = std::max_element(weights_.begin(), weights_.begin() + state.motions.size());
            clip = state.motions[static_cast<size_t>(most - weights_.begin())].clip.get();
        }
        Crossed(*clip, from, head.time, head.fresh,
                [this](const AnimationEventKey& e) { pending_.push_back(&e.name); });
    }
    // Cleared on silent steps too, so a layer that gains weight later does not report an event at
    // the point where its head first started.
    head.fresh = false;
}

void Animator::ReadPose() {
    for (Target& target : targets_) {
        const Transform* bone = target.bone.Get();
        // The target of a lost bone keeps its old value, and `WritePose` skips it in the same way.
        if (bone == nullptr)
            continue;
        if (target.property == CurveProperty::Position)
            target.value = bone->LocalPosition();
        else if (target.property == CurveProperty::Scale)
            target.value = bone->LocalScale();
        else
            target.rotation = bone->LocalRotation();
    }
}

void Animator::AddLayer(int layer) {
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    // The base layer counts in full, whatever weight the graph gives it.
    float weight = layer == 0 ? 1.0f : graph_->Layers()[static_cast<size_t>(layer)].weight;
    if (weight <= 0.0f)
        return;
    std::fill(accumulators_.begin(), accumulators_.end(), Accumulator{});
    float fade = 1.0f;
    if (run.previous.state >= 0) {
        // At 0.1 s into a 0.4 s fade the new state weighs 0.25 and the old one 0.75. `Sample`
        // drops the old head once the elapsed time reaches the length, so a fade of zero length is
        // gone before this division in a forward step.
        fade = std::clamp(run.fadeElapsed / run.fadeLength, 0.0f, 1.0f);
        AddState(layer, run.previous, 1.0f - fade);
    }
    AddState(layer, run.current, fade);
    MixLayer(weight);
}

void Animator::AddState(int layer, const Playhead& head, float weight) {
    const AnimatorStateDef& state = StateOf(layer, head);
    if (state.clip) {
        AddClip(*state.clip, head.time, weight);
        return;
    }
    MotionWeights(state);
    for (size_t i = 0; i < state.motions.size(); ++i) {
        float w = weights_[i];
        if (w > 0.0f)
            AddClip(*state.motions[i].clip, head.time, weight * w);
    }
}

void Animator::AddClip(const AnimationClip& clip, float normalizedTime, float weight) {
    if (weight <= 0.0f)
        return;
    // One row per clip and one entry per curve: the index of the target it drives, or a negative
    // number when it drives none.
    const std::vector<int>& bound = curveTargets_[static_cast<size_t>(graph_->ClipIndex(&clip))];
    const float time = ClipTime(clip, normalizedTime);
    const std::vector<AnimationCurve3>& curves = clip.Curves();
    for (size_t c = 0; c < curves.size(); ++c) {
        if (bound[c] < 0)
            continue;
        Accumulator& acc = accumulators_[static_cast<size_t>(bound[c])];
        if (curves[c].property == CurveProperty::Rotation) {
            Quat q = curves[c].SampleRotation(time);
            // The first rotation is aligned with the pose beneath and later ones with the running
            // sum. `MixLayer` may add a share of that same pose, so the sum has to start on its
            // side.
            Quat reference = acc.weight > 0.0f ? acc.rotation : targets_[bound[c]].rotation;
            acc.rotation += SameHemisphere(q, reference) * weight;
        } else {
            acc.value += curves[c].SampleValue(time) * weight;
        }
        acc.weight += weight;
    }
}

void Animator::MixLayer(float weight) {
    for (size_t t = 0; t < targets_.size(); ++t) {
        const Accumulator& acc = accumulators_[t];
        if (acc.weight <= 0.0f)
            continue;
        Target& target = targets_[t];
        // Motions that leave this value alone hold the pose beneath for their share.
        const float rest = std::max(0.0f, 1.0f - acc.weight);
        if (target.property == CurveProperty::Rotation) {
            // A weighted sum of unit quaternions is generally shorter than one, so it must be
            // normalised before the slerp.
            Quat mixed = glm::normalize(acc.rotation + target.rotation * rest);
            target.rotation = glm::slerp(target.rotation, mixed, weight);
        } else {
            // If only a state weighing 0.25 moves a value to 4 over a pose of 0, then `acc.value`
            // is 1, `rest` is 0.75 and `mixed` is 1; a layer weight of 0.5 then gives 0.5.
            Vec3 mixed = acc.value + target.value * rest;
            target.value = glm::mix(target.value, mixed, weight);
        }
    }
}

void Animator::WritePose() {
    for (const Target& target : targets_) {
        Transform* bone = target.bone.Get();
        if (bone == nullptr)
            continue;
        if (target.property == CurveProperty::Position)
            bone->SetLocalPosition(target.value);
        else if (target.property == CurveProperty::Scale)
            bone->SetLocalScale(target.value);
        else
            bone->SetLocalRotation(target.rotation);
    }
}

void Animator::FireEvents() {
    if (pending_.empty())
        return;
    // A handler may change states or the graph: the names stay alive with this copy.
    std::shared_ptr<const AnimatorGraph> keep = graph_;
    // Indexing with the size read again each turn stays valid if a handler makes the list grow. A
    // name without a handler is passed over.
    for (size_t i = 0; i < pending_.size(); ++i) {
        auto it = handlers_.find(*pending_[i]);
        if (it != handlers_.end())
            it->second->Invoke();
    }
    pending_.clear();
}

}  // namespace engine
