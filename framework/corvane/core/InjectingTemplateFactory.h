#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/TypeName.h"

namespace engine {
class Container;
class Template;
class Transform;
}  // namespace engine

namespace corvane::core {

/// Instantiates one-root templates with every component injected from the container before
/// its Awake, and hands out the wanted component of the new root.
class InjectingTemplateFactory {
public:
    using Interfaces = engine::InterfaceList<>;

    void Inject(engine::Container& container) { container_ = &container; }

    /// At the root of the active scene, in the template's own pose.
    template <typename T>
    T& Instantiate(const engine::Template& source) {
        return Make<T>(source, nullptr, std::nullopt);
    }
    /// Under `parent`, in the template's own local pose.
    template <typename T>
    T& Instantiate(const engine::Template& source, engine::Transform& parent) {
        return Make<T>(source, &parent, std::nullopt);
    }
    /// At a world pose, under `parent` (the active scene's root when null).
    template <typename T>
    T& Instantiate(const engine::Template& source, const engine::Vec3& position,
                   const engine::Quat& rotation, engine::Transform* parent) {
        return Make<T>(source, parent, Pose{position, rotation});
    }
    /// Under the parent that `chooseParent(T&)` names once the root is built and injected (the
    /// active scene's root when null): where the instance goes may depend on the instance.
    template <typename T, typename ChooseParent>
    T& InstantiateChoosingParent(const engine::Template& source, ChooseParent&& chooseParent) {
        return Make<T>(source, std::forward<ChooseParent>(chooseParent), std::nullopt);
    }

private:
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
    };

    /// The wanted component is looked up before the instance goes live, so a template without
    /// it leaves nothing behind: `engine::ResourceError` names the template and the type.
    template <typename T>
    T& Make(const engine::Template& source, engine::Transform* parent,
            const std::optional<Pose>& pose) {
        return Make<T>(
            source, [parent](T&) { return parent; }, pose);
    }
    template <typename T, typename ChooseParent>
    requires std::is_invocable_r_v<engine::Transform*, ChooseParent, T&> T& Make(
        const engine::Template& source, ChooseParent&& chooseParent,
        const std::optional<Pose>& pose) {
        std::unique_ptr<engine::GameObject> root = Build(source);
        T* wanted = root->GetComponent<T>();
        if (wanted == nullptr)
            ThrowMissing(source, engine::ShortTypeName(typeid(T)));
        Attach(std::move(root), chooseParent(*wanted), pose);
        return *wanted;
    }
    /// The detached, injected root. Throws `engine::ResourceError` unless the template has
    /// exactly one root.
    std::unique_ptr<engine::GameObject> Build(const engine::Template& source) const;
    static void Attach(std::unique_ptr<engine::GameObject> root, engine::Transform* parent,
                       const std::optional<Pose>& pose);
    [[noreturn]] static void ThrowMissing(const engine::Template& source,
                                          const std::string& wanted);

    engine::Container* container_ = nullptr;
};

}  // namespace corvane::core
