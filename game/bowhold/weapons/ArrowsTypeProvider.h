#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "game/bowhold/weapons/ArrowType.h"

namespace game::bowhold {

/// The arrow type of the next volley, shared by the boosters that choose it, the camera switcher
/// that resets it and the arrow factory that reads it.
class IArrowsTypeProvider {
public:
    virtual ~IArrowsTypeProvider() = default;
    virtual ArrowType CurrentArrowType() const = 0;
    /// Fired after every `SetArrowType` and `ResetArrowType`, changed or not.
    virtual engine::Subscription OnTypeChanged(std::function<void()> listener) = 0;
    virtual void SetArrowType(ArrowType type) = 0;
    /// Back to `Default`.
    virtual void ResetArrowType() = 0;
};

class ArrowsTypeProvider : public IArrowsTypeProvider, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<IArrowsTypeProvider>;

    void Initialize() override;
    ArrowType CurrentArrowType() const override { return currentArrowType_; }
    engine::Subscription OnTypeChanged(std::function<void()> listener) override;
    void SetArrowType(ArrowType type) override;
    void ResetArrowType() override;

private:
    ArrowType currentArrowType_ = ArrowType::Default;
    engine::Event<> onTypeChanged_;
};

}  // namespace game::bowhold
