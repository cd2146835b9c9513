/*
 * Connects an animator to its graph and controls what each layer plays. SetGraph resets the layers
 * and parameters, then Bind turns curve paths into indices of a flat target list, so later work
 * needs no path lookups. Play and CrossFade only change a layer's play heads, while Update passes
 * the frame time on to Sample. State and parameter names are resolved against the graph on each
 * call, and an unknown one ends in Fail, which throws.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourceError.h"

namespace engine {

namespace {

/// Reserved room for the events of one frame; more only when a frame crosses more.
constexpr size_t kPendingEvents = 32;

/// The direct child of `from` named `name`.
Transform* Child(const Transform& from, std::string_view name) {
    // Looks one level down only, and the first child with the name wins if several share it.
    for (size_t i = 0; i < from.ChildCount(); ++i) {
        Transform* child = from.GetChild(i);
        if (child->GetGameObject().GetName() == name)
            return child;
    }
    return nullptr;
}

/// The transform `path` ("pelvis/middleSpine") leads to below `root`, or null.
Transform* FindPath(Transform& root, std::string_view path) {
    // Takes one name per pass. For "pelvis/middleSpine" the first pass finds "pelvis" and leaves
    // "middleSpine"; the second finds no slash, uses the whole rest and empties the path. A
    // missing child ends the walk with null, and an empty path gives the root itself.
    Transform* at = &root;
    while (at != nullptr && !path.empty()) {
        size_t slash = path.find('/');
        at = Child(*at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

}  // namespace

void Animator::Awake() {
    Load();
}

void Animator::Load() {
    if (graph_ || loadFailed_ || controller.empty())
        return;
    try {
        SetGraph(AnimatorGraph::Load(controller));
    } catch (const ResourceError& e) {
        // Remembered so that a second call, such as Awake after another component's early Load,
        // neither tries again nor logs the error twice.
        loadFailed_ = true;
        Log::Error("Animator on '" + GetGameObject().GetName() +
                   "' has no graph and stays still: " + e.what());
    }
}

void Animator::Update() {
    if (graph_)
        Sample(Engine::Get().GetTime().deltaTime);
}

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
    // The graph must not be null, as the next line reads it. Running fades and parameter values
    // set earlier are dropped, but event handlers stay subscribed.
    graph_ = std::move(graph);
    layers_.assign(graph_->Layers().size(), {});
    for (size_t i = 0; i < layers_.size(); ++i)
        layers_[i].current.state = graph_->Layers()[i].defaultState;
    parameters_ = graph_->ParameterDefaults();
    Bind();
}

void Animator::Bind() {
    // Rebuilds everything that depends on the graph. The outer index of curveTargets_ follows the
    // graph's clip order, so ClipIndex leads to the right row, and the inner index follows the
    // clip's curve order. An unbound curve still gets an entry of -1, since skipping it would
    // shift the ones after it.
    targets_.clear();
    curveTargets_.clear();
    size_t events = 0;
    size_t motions = 1;
    std::vector<std::string_view> missing;
    for (const auto& clip : graph_->Clips()) {
        std::vector<int>& bound = curveTargets_.emplace_back();
        for (const AnimationCurve3& curve : clip->Curves()) {
            Transform* bone = FindPath(GetTransform(), curve.path);
            bound.push_back(bone != nullptr ? TargetFor(*bone, curve.property) : -1);
            // A path missing from several clips is reported once, with the first clip that uses
            // it. The views in the list stay valid because the graph keeps the clips alive.
            if (bone == nullptr &&
                std::find(missing.begin(), missing.end(), curve.path) == missing.end()) {
                missing.push_back(curve.path);
                Log::Warning("Animator on '" + GetGameObject().GetName() + "': curve path '" +
                             curve.path + "' of " + clip->Name() +
                             " names no bone below it; that curve is ignored");
            }
        }
        events += clip->Events().size();
    }
    for (const AnimatorLayerDef& layer : graph_->Layers()) {
        for (const AnimatorStateDef& state : layer.states)
            motions = std::max(motions, state.motions.size());
    }
    // Accumulators share their index with targets_, so the two lists must keep the same size.
    accumulators_.assign(targets_.size(), {});
    weights_.assign(motions, 0.0f);
    pending_.clear();
    // Ten events in the graph's clips keep the minimum of 32 slots, while 20 events reserve 40.
    pending_.reserve(std::max(kPendingEvents, events * 2));
}

int Animator::TargetFor(Transform& bone, CurveProperty property) {
    // Curves that drive the same property of the same bone share one target, even across clips, so
    // their values can be blended in one place. The linear search runs only while binding.
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].bone.Get() == &bone && targets_[i].property == property)
            return static_cast<int>(i);
    }
    targets_.push_back({Handle<Transform>(&bone), property, Vec3(0.0f), Quat(1, 0, 0, 0)});
    return static_cast<int>(targets_.size()) - 1;
}

void Animator::Fail(const std::string& what) const {
    std::string graph = graph_ ? " (" + graph_->Name() + ")" : std::string();
    throw AnimationError("Animator on '" + GetGameObject().GetName() + "'" + graph + ": " + what);
}

int Animator::LayerCount() const {
    return graph_ ? static_cast<int>(graph_->Layers().size()) : 0;
}

bool Animator::HasState(int layer, std::string_view state) const {
    // Without a graph LayerCount is 0, so the test stops before graph_ is read.
    return layer >= 0 && layer < LayerCount() &&
           graph_->Layers()[static_cast<size_t>(layer)].FindState(state) >= 0;
}

int Animator::FindLayer(std::string_view state) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (HasState(i, state))
            return i;
    }
    return -1;
}

int Animator::ResolveLayer(std::string_view state, int layer) const {
    if (!graph_)
        Fail("no animator graph is set, so state '" + std::string(state) + "' cannot play");
    // A negative layer means a search from the first layer up. A given layer is not searched for
    // elsewhere: the HasState check below rejects it if it is out of range or lacks the state.
    int found = layer < 0 ? FindLayer(state) : layer;
    if (found < 0)
        Fail("no layer holds a state named '" + std::string(state) + "'");
    if (!HasState(found, state))
        Fail("layer " + std::to_string(layer) + " has no state named '" + std::string(state) + "'");
    return found;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Resolved before anything changes, so a throw leaves the layer playing as it was.
    int index = ResolveLayer(state, layer);
    LayerRun& run = layers_[static_cast<size_t>(index)];
    run.current = {graph_->Layers()[static_cast<size_t>(index)].FindState(state), normalizedTime,
                   true};
    // An empty play head has state -1, which is how IsInTransition knows that no fade is running.
    run.previous = {};
    run.fadeLength = 0.0f;
}

void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int index = ResolveLayer(state, layer);
    const AnimatorLayerDef& def = graph_->Layers()[static_cast<size_t>(index)];
    // The fade time depends on the target state: 0.25 of a 2 second state gives 0.5 seconds. For a
    // blend state the length follows the current parameter values.
    float seconds = normalizedTransitionDuration *
                    StateLength(def.states[static_cast<size_t>(def.FindState(state))]);
    // Zero, negative and NaN durations become an immediate jump. The resolved index is passed on,
    // so the same layer is used.
    if (!(seconds > 0.0f)) {
        Play(state, index, normalizedTimeOffset);
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(index)];
    // The outgoing head must be saved before current is overwritten; it keeps its time. A layer
    // holds just two heads, so a fade started during another replaces the older outgoing state.
    run.previous = run.current;
    run.current = {def.FindState(state), normalizedTimeOffset, true};
    run.fadeLength = seconds;
    run.fadeElapsed = 0.0f;
}

int Animator::ParameterIndex(std::string_view name) const {
    // Having no graph counts as an unknown name, so parameters_ is never indexed while it is
    // empty.
    int index = graph_ ? graph_->FindParameter(name) : -1;
    if (index < 0)
        Fail("no float parameter named '" + std::string(name) +
             "'; declare it under \"parameters\" in the graph");
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters_[static_cast<size_t>(ParameterIndex(name))] = value;
}

float Animator::GetFloat(std::string_view name) const {
    return parameters_[static_cast<size_t>(ParameterIndex(name))];
}

const std::string& Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        Fail("no layer " + std::to_string(layer));
    return StateOf(layer, layers_[static_cast<size_t>(layer)].current).name;
}

float Animator::NormalizedTime(int layer) const {
    // Called only for its check, which throws for a layer that does not exist; the returned name
    // is dropped.
    CurrentStateName(layer);
    return layers_[static_cast<size_t>(layer)].current.time;
}

float Animator::CurrentStateLength(int layer) const {
    CurrentStateName(layer);
    return StateLength(StateOf(layer, layers_[static_cast<size_t>(layer)].current));
}

bool Animator::IsInTransition(int layer) const {
    CurrentStateName(layer);
    return layers_[static_cast<size_t>(layer)].previous.state >= 0;
}

Subscription Animator::OnEvent(std::string name, std::function<void()> callback) {
    // Callbacks for one name share one Event. The name is not compared with the graph's clips, so
    // subscribing before a graph is set works too.
    auto it = handlers_.find(name);
    if (it == handlers_.end())
        it = handlers_.emplace(std::move(name), std::make_unique<Event<>>()).first;
    return it->second->Subscribe(std::move(callback));
}

const AnimatorStateDef& Animator::StateOf(int layer, const Playhead& head) const {
    // Does no checks: the head must hold a real state, so an empty previous head must not be
    // passed.
    return graph_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(head.state)];
}

float Animator::StateLength(const AnimatorStateDef& state) const {
    if (state.clip)
        return state.clip->Length();
    // A blend's length is the weighted mean of its clips: weights 0.25 and 0.75 on clips of 1 and
    // 2 seconds give 1.75. This overwrites weights_, so weights worked out earlier for another
    // state are lost.
    MotionWeights(state);
    float length = 0.0f;
    for (size_t i = 0; i < state.motions.size(); ++i)
        length += weights_[i] * state.motions[i].clip->Length();
    return length;
}

void Animator::MotionWeights(const AnimatorStateDef& state) const {
    const std::vector<BlendMotion>& m = state.motions;
    std::fill(weights_.begin(), weights_.end(), 0.0f);
    float p = parameters_[static_cast<size_t>(state.blendParameter)];
    // Needs a blend state with sorted motions. Below the first threshold the first motion plays
    // alone, and from the last threshold on the last one does.
    if (p <= m.front().threshold) {
        weights_[0] = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < m.size(); ++i) {
        // With thresholds 0, 2 and 6 and a parameter of 3, the second pair matches: f is (3 - 2) /
        // 4 = 0.25, so the weights are 0, 0.75 and 0.25. The division cannot be by zero, because p
        // is at least the lower threshold here and less than the upper.
        if (p < m[i + 1].threshold) {
            float f = (p - m[i].threshold) / (m[i + 1].threshold - m[i].threshold);
            weights_[i] = 1.0f - f;
            weights_[i + 1] = f;
            return;
        }
    }
    weights_[m.size() - 1] = 1.0f;
}

}  // namespace engine
