#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A named set of root objects. Owned by the `SceneManager`.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;
    friend class Transform;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
