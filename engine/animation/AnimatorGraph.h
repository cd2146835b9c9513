#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
namespace detail {
class JsonView;
}

/// A clip of a 1D blend, played fully at `threshold` of the blend parameter.
struct BlendMotion {
    float threshold = 0.0f;
    std::shared_ptr<const AnimationClip> clip;
};

/// A named state: one clip, or a 1D blend of clips by a float parameter.
struct AnimatorStateDef {
    std::string name;
    /// Single-clip states; empty for blends.
    std::shared_ptr<const AnimationClip> clip;
    /// Blend states: motions sorted by threshold; `blendParameter` indexes the graph's parameters.
    std::vector<BlendMotion> motions;
    int blendParameter = -1;
    /// Multiplies the clock (and the animator's speed); default 1.
    float speed = 1.0f;
    /// A parameter (0-1) that sets the normalised time instead of the clock, or -1.
    int timeParameter = -1;
};

struct AnimatorLayerDef {
    std::string name;
    /// 0-1; later layers override earlier ones by this much. The first layer always counts fully.
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;

    /// Index of the state named `name`, or -1.
    int FindState(std::string_view name) const;
};

/// An animator's layers, states and float parameters, loaded from
/// "Animations/<Group>/<Name>.controller.json". Immutable and shared.
class AnimatorGraph {
public:
    /// The graph at resource path `path` ("Animations/Humanoid/Melee.controller"), with its
    /// clips, loaded once and cached. Throws `ResourceError` naming the file and field.
    static std::shared_ptr<const AnimatorGraph> Load(std::string_view path);
    static std::shared_ptr<const AnimatorGraph> Parse(const detail::JsonView& v, std::string name);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorLayerDef>& Layers() const { return layers_; }
    const std::vector<std::string>& ParameterNames() const { return parameterNames_; }
    const std::vector<float>& ParameterDefaults() const { return parameterDefaults_; }
    /// Index of the parameter named `name`, or -1.
    int FindParameter(std::string_view name) const;
    /// Every distinct clip of the graph, in first-use order.
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips_; }
    /// Index of `clip` in `Clips()`.
    int ClipIndex(const AnimationClip* clip) const;

private:
    void ReadParameters(const detail::JsonView& v);
    AnimatorLayerDef ReadLayer(const detail::JsonView& v);
    AnimatorStateDef ReadState(const detail::JsonView& v);
    std::shared_ptr<const AnimationClip> ReadClip(const detail::JsonView& v);
    int ReadParameterName(const detail::JsonView& v) const;

    std::string name_;
    std::vector<AnimatorLayerDef> layers_;
    std::vector<std::string> parameterNames_;
    std::vector<float> parameterDefaults_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
