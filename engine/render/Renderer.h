#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

/// Base of everything the renderer draws. While enabled on an active object it is in the
/// renderer's draw list.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// World-space box around what it draws; a zero-size box at its position when empty.
    virtual Bounds WorldBounds() const = 0;

    /// Default true.
    bool castShadows = true;
    bool receiveShadows = true;

    void OnEnable() override;
    void OnDisable() override;
    /// Renderers enabled on active objects, in enabling order (removals swap the last in).
    static const std::vector<Renderer*>& Enabled();

private:
    void Unlist();
    size_t enabledIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
