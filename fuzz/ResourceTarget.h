#pragma once

#include <span>
#include <string>

#include "app/Program.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

/// Makes the input the resource file `path` ("Templates/Fuzz") under a scratch resource root,
/// with every component type of the program registered and no cached assets.
inline void PlaceResource(const std::string& path, std::span<const uint8_t> bytes) {
    static const bool ready = [] {
        QuietLog();
        app::RegisterProgram();
        engine::Resources::SetRoot(ScratchFolder().string());
        return true;
    }();
    (void)ready;
    WriteScratch(path + ".json", bytes);
    engine::Resources::ClearCache();
}

/// Loads a tree (a template or a scene) and builds it into a world: fields filled, references
/// resolved. Bad input may only be a `ResourceError`.
template <typename Load>
void LoadAndBuild(Load load) {
    Parses<engine::ResourceError>([&] {
        std::shared_ptr<const engine::Template> loaded = load();
        engine::Time time;
        engine::World world(time);
        (void)loaded->Build(world);
    });
}

}  // namespace fuzz
