/*
 * Names the root types and creates a root's backgrounds: SpawnBackground loads the template at
 * back, instantiates it under the given parent and returns the UiBackground found on the new
 * object.
 */
#include "framework/corvane/ui/UiRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/corvane/ui/UiBackground.h"

namespace corvane::ui {

std::span<const engine::EnumName<UiRootType>> EnumNames(UiRootType) {
    static constexpr engine::EnumName<UiRootType> names[] = {
        {"Global", UiRootType::Global},
        {"Local", UiRootType::Local},
    };
    return names;
}

std::string ToString(UiRootType type) {
    for (const auto& entry : EnumNames(type)) {
        if (entry.value == type)
            return std::string(entry.name);
    }
    // A value outside the table is given as its number, so 7 becomes "7".
    return std::to_string(static_cast<int32_t>(type));
}

UiBackground& UiRoot::SpawnBackground(engine::Transform& parent) const {
    auto source = engine::Resources::LoadTemplate(back);
    engine::World& world = GetGameObject().GetWorld();
    engine::GameObject* object = source->Instantiate(world, &parent);
    auto* background = object->GetComponent<UiBackground>();
    if (background == nullptr) {
        // Removed before the throw, or the unusable object would stay under parent.
        world.DestroyImmediate(object);
        throw engine::ResourceError("The root of " + source->File() + " has no UiBackground");
    }
    return *background;
}

}  // namespace corvane::ui
