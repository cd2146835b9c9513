#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace vexmoor::input {

class IInputProvider;

/// Logs the provider's events, one line each, as its switches allow (debugging aid).
class InputLogger : public engine::Component {
public:
    /// Each default true, the move switches false (moves come every frame).
    bool logTap = true;
    bool logPointer = true;
    /// With `logPointer`.
    bool logPointerMove = false;
    bool logDrag = true;
    /// With `logDrag`.
    bool logDragMove = false;
    bool logSwipe = true;

    template <typename F>
    static void Describe(F& f) {
        f.Field("logTap", &InputLogger::logTap);
        f.Field("logPointer", &InputLogger::logPointer);
        f.Field("logPointerMove", &InputLogger::logPointerMove);
        f.Field("logDrag", &InputLogger::logDrag);
        f.Field("logDragMove", &InputLogger::logDragMove);
        f.Field("logSwipe", &InputLogger::logSwipe);
    }

    void Inject(std::shared_ptr<IInputProvider> inputProvider) {
        inputProvider_ = std::move(inputProvider);
    }
    void Start() override;

private:
    std::shared_ptr<IInputProvider> inputProvider_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace vexmoor::input
