#pragma once

#include "engine/core/Component.h"
#include "gameplay/talvo/statemachine/IRule.h"

namespace talvo::statemachine {

/// Base of the rule components that transitions list.
class Rule : public engine::Component, public IRule {
public:
    /// Does nothing; a rule that latches an event resets itself here.
    void MarkTriggered() override {}
};

}  // namespace talvo::statemachine
