#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::saves {

/// A reason why saving is held back.
enum class SaveBlockingContext : int32_t { Initial = 0, Tutorial = 1, Reloading = 2, Debug = 3 };
enum class SaveBehaviour : int32_t { SaveDisabled = 0, SaveEnabled = 1 };

std::string ToString(SaveBlockingContext context);

class ISaveContext {
public:
    virtual ~ISaveContext() = default;
    /// `SaveDisabled` adds `context` to the blockers (once per call); `SaveEnabled` removes one
    /// occurrence of it, logging an error when it was not blocking.
    virtual void ApplyBehaviour(SaveBehaviour saveBehaviour, SaveBlockingContext context) = 0;
    virtual bool IsBlocked() const = 0;
    virtual const std::vector<SaveBlockingContext>& SaveBlockers() const = 0;
};

/// Starts blocked by `Initial`, until the start sequence has applied the save.
class SaveContext : public ISaveContext {
public:
    void ApplyBehaviour(SaveBehaviour saveBehaviour, SaveBlockingContext context) override;
    bool IsBlocked() const override { return !blockers_.empty(); }
    const std::vector<SaveBlockingContext>& SaveBlockers() const override { return blockers_; }

private:
    std::vector<SaveBlockingContext> blockers_{SaveBlockingContext::Initial};
};

}  // namespace corvane::saves
