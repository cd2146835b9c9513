/*
 * Keeps one shared list of enabled renderers, each storing its own index so that it can leave
 * without a search.
 */
#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

void Renderer::OnEnable() {
    enabledIndex_ = EnabledRenderers().size();
    EnabledRenderers().push_back(this);
}

Renderer::~Renderer() {
    Unlist();
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    auto& list = EnabledRenderers();
    // Lets the destructor follow OnDisable: the index is then -1, past any list size.
    if (enabledIndex_ >= list.size() || list[enabledIndex_] != this)
        return;
    list[enabledIndex_] = list.back();
    list[enabledIndex_]->enabledIndex_ = enabledIndex_;
    list.pop_back();
    // Comes last because, for the final entry, the swap above rewrites this same index.
    enabledIndex_ = static_cast<size_t>(-1);
}

const std::vector<Renderer*>& Renderer::Enabled() {
    return EnabledRenderers();
}

}  // namespace engine
