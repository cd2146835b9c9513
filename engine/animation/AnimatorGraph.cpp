/*
 * Reads a JSON animator graph into layers of states, with names resolved while reading: parameters
 * become indices, clip paths become shared clips. Parameters are read first and layers second,
 * because a state may only refer to a parameter already known. Each clip a state names is also
 * gathered in one list for the whole graph, where its position serves as its index.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AssetReading.h"
#include "engine/resources/ResourceError.h"

namespace engine {

using animation_detail::OptionalMember;
using animation_detail::RequiredMember;
using detail::JsonView;

// Also used by `ReadLayer` on a half-filled layer, where returning the first match is what exposes
// a repeated name.
int AnimatorLayerDef::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// `Parse` loads the clips through the same helper, so `LoadCached` is entered again while this
// call is still running.
std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(std::string_view path) {
    return std::static_pointer_cast<const AnimatorGraph>(
        animation_detail::LoadCached(path, "graph", [&](const JsonView& v) {
            return std::shared_ptr<const void>(Parse(v, std::string(path)));
        }));
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Parse(const JsonView& v, std::string name) {
    static const std::vector<std::string> kKeys = {"parameters", "layers"};
    v.WarnUnknownKeys(kKeys);
    auto graph = std::make_shared<AnimatorGraph>();
    graph->name_ = std::move(name);
    if (std::optional<JsonView> parameters = v.Member("parameters"))
        graph->ReadParameters(*parameters);
    JsonView layers = RequiredMember(v, "layers");
    if (layers.Size() == 0)
        layers.Fail("an animator graph needs at least one layer");
    for (size_t i = 0; i < layers.Size(); ++i)
        graph->layers_.push_back(graph->ReadLayer(layers.Element(i)));
    return graph;
}

// Fills two parallel lists, so that one index gives both a parameter's name and its default; the
// index follows the order in which `Keys` returns the names.
void AnimatorGraph::ReadParameters(const JsonView& v) {
    for (const std::string& key : v.Keys()) {
        float value = 0.0f;
        detail::Read(*v.Member(key), value);
        parameterNames_.push_back(key);
        parameterDefaults_.push_back(value);
    }
}

AnimatorLayerDef AnimatorGraph::ReadLayer(const JsonView& v) {
    static const std::vector<std::string> kKeys = {"name", "weight", "defaultState", "states"};
    v.WarnUnknownKeys(kKeys);
    AnimatorLayerDef layer;
    detail::Read(RequiredMember(v, "name"), layer.name);
    OptionalMember(v, "weight", layer.weight);
    if (layer.weight < 0.0f || layer.weight > 1.0f)
        v.At("weight").Fail("a layer weight lies within 0 to 1");
    JsonView states = RequiredMember(v, "states");
    if (states.Size() == 0)
        states.Fail("a layer needs at least one state");
    for (size_t i = 0; i < states.Size(); ++i) {
        layer.states.push_back(ReadState(states.Element(i)));
        // The state is already in the list, so its name must be found at its own index. For Idle,
        // Walk, Idle the third finds index 0 instead of 2 and is refused.
        if (layer.FindState(layer.states.back().name) != static_cast<int>(i))
            states.Element(i).At("name").Fail("state '" + layer.states.back().name +
                                              "' appears twice in the layer");
    }
    // Looked up after all states are read, so the default may be any of them; without this member
    // the layer keeps its initial `defaultState`.
    if (std::optional<JsonView> initial = v.Member("defaultState")) {
        std::string name;
        detail::Read(*initial, name);
        layer.defaultState = layer.FindState(name);
        if (layer.defaultState < 0)
            initial->Fail("no state named '" + name + "' in this layer");
    }
    return layer;
}

AnimatorStateDef AnimatorGraph::ReadState(const JsonView& v) {
    static const std::vector<std::string> kKeys = {"name", "clip", "blend", "speed",
                                                   "timeParameter"};
    v.WarnUnknownKeys(kKeys);
    AnimatorStateDef state;
    detail::Read(RequiredMember(v, "name"), state.name);
    OptionalMember(v, "speed", state.speed);
    if (std::optional<JsonView> time = v.Member("timeParameter"))
        state.timeParameter = ReadParameterName(*time);
    std::optional<JsonView> clip = v.Member("clip");
    std::optional<JsonView> blend = v.Member("blend");
    // Equal means both are present or both are missing; past this check exactly one is set, so
    // `blend` can be dereferenced once the clip case has returned.
    if (clip.has_value() == blend.has_value())
        v.At("clip").Fail("a state has either a \"clip\" or a \"blend\"");
    if (clip) {
        state.clip = ReadClip(*clip);
        return state;
    }
    state.blendParameter = ReadParameterName(RequiredMember(*blend, "parameter"));
    JsonView motions = RequiredMember(*blend, "motions");
    if (motions.Size() == 0)
        motions.Fail("a blend needs at least one motion");
    for (size_t i = 0; i < motions.Size(); ++i) {
        BlendMotion motion;
        detail::Read(RequiredMember(motions.Element(i), "threshold"), motion.threshold);
        motion.clip = ReadClip(RequiredMember(motions.Element(i), "clip"));
        state.motions.push_back(std::move(motion));
    }
    // Motions may be listed in any order in the document; here they end up by rising threshold,
    // and equal thresholds keep their document order.
    std::stable_sort(state.motions.begin(), state.motions.end(),
                     [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
    return state;
}

// Loads the clip and enters it in the graph's list the first time it is met. States naming Walk,
// Run and Walk again leave two entries, Walk at 0 and Run at 1.
std::shared_ptr<const AnimationClip> AnimatorGraph::ReadClip(const JsonView& v) {
    std::string path;
    detail::Read(v, path);
    std::shared_ptr<const AnimationClip> clip;
    try {
        clip = AnimationClip::Load(path);
    } catch (const ResourceError& e) {
        // Reported again at the graph's own member, so the message shows which reference failed as
        // well as the cause inside the clip.
        v.Fail(std::string("the clip cannot be loaded: ") + e.what());
    }
    if (ClipIndex(clip.get()) < 0)
        clips_.push_back(clip);
    return clip;
}

// Turns the -1 of `FindParameter` into a load error, so the indices stored in states always point
// into the parameter lists.
int AnimatorGraph::ReadParameterName(const JsonView& v) const {
    std::string name;
    detail::Read(v, name);
    int index = FindParameter(name);
    if (index < 0)
        v.Fail("no parameter named '" + name + "'; declare it under \"parameters\"");
    return index;
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    auto it = std::find(parameterNames_.begin(), parameterNames_.end(), name);
    return it == parameterNames_.end() ? -1 : static_cast<int>(it - parameterNames_.begin());
}

// Compares addresses, not names or contents: a separately parsed copy of a clip is not found and
// gives -1.
int AnimatorGraph::ClipIndex(const AnimationClip* clip) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].get() == clip)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
