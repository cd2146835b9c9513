#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class GameObject;
class Transform;
class World;

/// A parsed object tree (docs/formats.md): component types looked up, fields decoded and
/// reference ids checked once, so that an instance costs only its objects and a copy of each
/// value. A template file holds one root; a scene file holds a list of them.
class Template {
public:
    /// `file` is the name used in messages ("Templates/Castle.json"). Throws `ResourceError`.
    static std::shared_ptr<const Template> FromObject(const nlohmann::json& json, std::string file);
    /// `{"objects": [ ... ]}`.
    static std::shared_ptr<const Template> FromScene(const nlohmann::json& json, std::string file);

    const std::string& File() const { return file_; }
    size_t RootCount() const { return rootCount_; }
    size_t ObjectCount() const { return objects_.size(); }

    /// Builds every root detached (no lifecycle), fields filled and references resolved.
    /// Throws `ResourceError` for a reference of the wrong type; nothing is left behind.
    std::vector<std::unique_ptr<GameObject>> Build(World& world) const;
    /// Builds the tree and attaches it under `parent` (the active scene's root when null):
    /// the world's instantiate hook runs once, then Awake and OnEnable. One root only.
    GameObject* Instantiate(World& world, Transform* parent = nullptr) const;
    /// As above with the root placed at a world pose instead of its own.
    GameObject* Instantiate(World& world, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr) const;

private:
    struct ComponentNode {
        const ComponentType* type = nullptr;
        ComponentSetter fields;
        int slot = -1;
        bool enabled = true;
    };
    struct ObjectNode {
        std::string name;
        int parent = -1;
        int slot = -1;
        bool active = true;
        int layer = 0;
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1.0f};
        std::vector<ComponentNode> components;
    };
    class Parser;

    std::unique_ptr<GameObject> BuildOne(World& world) const;

    std::string file_;
    /// Depth first, parents before children.
    std::vector<ObjectNode> objects_;
    size_t rootCount_ = 0;
    size_t slotCount_ = 0;
};

}  // namespace engine
