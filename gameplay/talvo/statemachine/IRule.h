#pragma once

namespace talvo::statemachine {

/// One condition of a transition.
class IRule {
public:
    virtual ~IRule() = default;
    virtual bool IsValid() const = 0;
    /// Called when a transition holding the rule fires, before the old state exits.
    virtual void MarkTriggered() = 0;
};

}  // namespace talvo::statemachine
