/*
 * Finds the arrow template of a given type by trying the listed paths in order; the first match
 * wins, so a second template of the same type is not reached.
 */
#include "game/bowhold/weapons/ArrowProvider.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/weapons/Arrow.h"

namespace game::bowhold {

namespace {

// The type is stored on a component, so the template is built just to read it; the objects are
// destroyed on return.
ArrowType TypeOf(const engine::Template& arrow, engine::World& world) {
    std::vector<std::unique_ptr<engine::GameObject>> built = arrow.Build(world);
    const Arrow* component = built.front()->GetComponent<Arrow>();
    if (component == nullptr)
        throw engine::ResourceError("The arrow template '" + arrow.File() +
                                    "' has no Arrow on its root; add one or remove it from "
                                    "ArrowProvider.arrows.");
    return component->Type;
}

}  // namespace

std::shared_ptr<const engine::Template> ArrowProvider::Get(ArrowType type,
                                                           engine::World& world) const {
    for (const std::string& path : arrows) {
        auto arrow = engine::Resources::LoadTemplate(path);
        // Each path's type is remembered, so later searches skip that build. Paths after the match
        // are not loaded, while a template without an Arrow ahead of it makes the search throw.
        auto known = types_.find(path);
        if (known == types_.end())
            known = types_.emplace(path, TypeOf(*arrow, world)).first;
        if (known->second == type)
            return arrow;
    }
    throw engine::ResourceError("ArrowProvider.arrows has no template of arrow type " +
                                std::to_string(static_cast<int32_t>(type)) +
                                "; add an arrow template of that type to Settings/ArrowProvider.");
}

}  // namespace game::bowhold
