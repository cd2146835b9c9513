#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"

namespace engine {
class Container;
class Template;
class Transform;
}  // namespace engine

namespace game::levelbased {

class Area;

/// Builds area templates through the container, so that every component of an area has its
/// services by its Awake.
class TemplateAreaFactory {
public:
    using Interfaces = engine::InterfaceList<>;

    void Inject(engine::Container& container) { container_ = &container; }
    /// The `Area` on the new instance's root; throws `AreaError` when the root has none (the
    /// instance is not kept then).
    levelbased::Area& Create(const engine::Template& areaTemplate, engine::Transform& parent);

private:
    engine::Container* container_ = nullptr;
};

}  // namespace game::levelbased
