#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

class AnimatorGraph;
struct AnimatorStateDef;

/// A request names a state, layer or parameter the animator's graph does not have.
class AnimationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays an animator graph on the bones below its object: one state per layer, cross-fades,
/// float parameters and clip events. Samples every update (so poses are ready before
/// rendering); a disabled animator leaves the bones as they are. Curve paths are bound to bone
/// transforms once, when the graph is set; after that a frame allocates nothing.
class Animator : public Component {
public:
    /// Resource path of the graph ("Animations/Humanoid/Melee.controller"); loaded on Awake.
    std::string controller;
    /// Multiplies every state's speed; default 1.
    float speed = 1.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("controller", &Animator::controller);
        f.Field("speed", &Animator::speed);
    }

    /// Loads the graph named by `controller` unless a graph is set or the load failed before
    /// (logged as an error; the animator then stays still). Awake calls it; components that
    /// drive the animator from their own Awake call it first, since awake order is not fixed.
    void Load();
    /// Uses `graph` from now on, every layer in its default state; binds the curve paths, with
    /// one warning per path that names no bone.
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
    /// Null until a graph is set or loaded.
    const AnimatorGraph* Graph() const { return graph_.get(); }

    /// Jumps to `state` at `normalizedTime` (0 = start, 1 = one length). Layer -1 is the first
    /// layer holding the state. Throws `AnimationError` for an unknown state or layer.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    /// Fades from the current state to `state` over `normalizedTransitionDuration` × the
    /// target state's length, starting it at `normalizedTimeOffset`.
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    bool HasState(int layer, std::string_view state) const;
    /// The first layer holding `state`, or -1.
    int FindLayer(std::string_view state) const;
    int LayerCount() const;

    /// Throws `AnimationError` for a parameter the graph does not declare.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// The state playing (or faded to) on `layer`.
    const std::string& CurrentStateName(int layer = 0) const;
    /// Of the current state: 0 at its start, 1 after one length; keeps growing while it loops.
    float NormalizedTime(int layer = 0) const;
    /// Seconds of one pass of the current state.
    float CurrentStateLength(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Calls `callback` each time the play head of a current state crosses an event named
    /// `name` in its clip.
    Subscription OnEvent(std::string name, std::function<void()> callback);

    /// Advances every layer by `dt` seconds (times `speed`), poses the bones and fires the
    /// events crossed. `Update` calls it with the frame's time.
    void Sample(float dt);

    void Awake() override;
    void Update() override;

private:
    struct Playhead {
        int state = -1;
        float time = 0.0f;
        /// Just started: an event exactly at the start time fires.
        bool fresh = true;
    };
    struct LayerRun {
        Playhead current;
        Playhead previous;
        float fadeLength = 0.0f;
        float fadeElapsed = 0.0f;
    };
    /// One animated value of one bone.
    struct Target {
        Handle<Transform> bone;
        CurveProperty property = CurveProperty::Rotation;
        Vec3 value{0.0f};
        Quat rotation{1, 0, 0, 0};
    };
    struct Accumulator {
        Vec3 value{0.0f};
        Quat rotation{0, 0, 0, 0};
        float weight = 0.0f;
    };

    void Bind();
    int TargetFor(Transform& bone, CurveProperty property);
    int ResolveLayer(std::string_view state, int layer) const;
    int ParameterIndex(std::string_view name) const;
    const AnimatorStateDef& StateOf(int layer, const Playhead& head) const;
    float StateLength(const AnimatorStateDef& state) const;
    /// Weight of each blend motion of `state` at the current parameters, into `weights_`.
    void MotionWeights(const AnimatorStateDef& state) const;
    void Advance(int layer, Playhead& head, float dt, bool withEvents);
    void CollectEvents(const AnimationClip& clip, float from, float to, bool inclusive);
    void ReadPose();
    void AddLayer(int layer);
    void AddState(int layer, const Playhead& head, float weight);
    void AddClip(const AnimationClip& clip, float normalizedTime, float weight);
    void MixLayer(float weight);
    void WritePose();
    void FireEvents();
    [[noreturn]] void Fail(const std::string& what) const;

    std::shared_ptr<const AnimatorGraph> graph_;
    bool loadFailed_ = false;
    std::vector<LayerRun> layers_;
    std::vector<float> parameters_;
    std::vector<Target> targets_;
    /// Per clip of the graph, per curve: the target index, or -1 for an unbound path.
    std::vector<std::vector<int>> curveTargets_;
    std::vector<Accumulator> accumulators_;
    /// Scratch of `MotionWeights`, sized for the largest blend.
    mutable std::vector<float> weights_;
    std::vector<const std::string*> pending_;
    std::map<std::string, std::unique_ptr<Event<>>, std::less<>> handlers_;
};

}  // namespace engine
