#pragma once

#include <memory>

#include "framework/corvane/commands/LockableCommand.h"
#include "gameplay/talvo/environment/EnvironmentSettingsStorage.h"

namespace game::bowhold {

/// A finished-at-once step working on the environment settings storage.
class EnvironmentSettingsCommand : public corvane::commands::LockableCommand {
public:
    explicit EnvironmentSettingsCommand(
        std::shared_ptr<talvo::environment::EnvironmentSettingsStorage> storage)
        : SettingsStorage(std::move(storage)) {}

protected:
    std::shared_ptr<talvo::environment::EnvironmentSettingsStorage> SettingsStorage;
};

/// Snapshots the environment in effect into the storage.
class SaveEnvironmentSettingsCommand : public EnvironmentSettingsCommand {
public:
    using EnvironmentSettingsCommand::EnvironmentSettingsCommand;

protected:
    void ExecuteSync() override;
};

/// Applies the stored snapshot, its sun included; with nothing stored it applies nothing.
class LoadEnvironmentSettingsCommand : public EnvironmentSettingsCommand {
public:
    using EnvironmentSettingsCommand::EnvironmentSettingsCommand;

protected:
    void ExecuteSync() override;
};

}  // namespace game::bowhold
