#pragma once

#include <string>

namespace engine {

/// An image asset known by name and size. The renderer samples no textures yet; the render
/// environment refers to one as its custom reflection.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace engine
