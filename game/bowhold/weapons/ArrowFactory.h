#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace game::bowhold {

class Arrow;
class IArrowsTypeProvider;
struct ArrowProvider;

class IArrowFactory {
public:
    virtual ~IArrowFactory() = default;
    /// A new arrow of the current arrow type under `parent`, its components injected.
    virtual Arrow& Create(engine::Transform& parent) = 0;
};

class ArrowFactory : public IArrowFactory {
public:
    using Interfaces = engine::InterfaceList<IArrowFactory>;

    void Inject(engine::Container& container, std::shared_ptr<ArrowProvider> arrowProvider,
                std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider);
    /// Throws `ResourceError` when no template of the current type exists.
    Arrow& Create(engine::Transform& parent) override;

private:
    engine::Container* container_ = nullptr;
    std::shared_ptr<ArrowProvider> arrowProvider_;
    std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider_;
};

}  // namespace game::bowhold
