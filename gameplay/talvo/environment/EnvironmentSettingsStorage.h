#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "gameplay/talvo/environment/RenderSettingsSetup.h"

namespace talvo::environment {

/// Holds the render environment snapshot taken when the game scene was loaded.
class EnvironmentSettingsStorage {
public:
    /// Called after every replacement with `IsEmpty()` of the new state.
    engine::Event<bool> OnUpdated;

    bool IsEmpty() const { return savedSettings == nullptr; }
    /// Null while empty.
    const RenderSettingsSetup* GetSavedSettings() const { return savedSettings.get(); }
    void ReplaceWithNew(std::unique_ptr<RenderSettingsSetup> settings);

private:
    std::unique_ptr<RenderSettingsSetup> savedSettings;
};

}  // namespace talvo::environment
