/*
 * Runs three battle preparation commands against a provider that has no level view, and expects
 * each to report the same readable error through its task while leaving the castle's targets
 * empty.
 */
#include "game/levelbased/installer/BattleLevelCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/cameras/CastleSectionsObserver.h"
#include "game/bowhold/targets/TargetsProvider.h"

namespace {

using namespace game::levelbased;

/// A level whose content was never prepared.
struct NoLevelView : game::bowhold::ILevelViewProvider {
    game::bowhold::LevelView* Level() const override { return nullptr; }
    void FindLevelView() override {}
};

TEST(BattleLevelCommandsTest, StepsOnABattleWithoutALevelViewFailPlainlyAndTouchNoTarget) {
    auto view = std::make_shared<NoLevelView>();
    auto targets = std::make_shared<game::bowhold::TargetsProvider>();
    // Each step is a factory, so its command is built inside the loop, under the trace that names
    // it.
    const struct {
        const char* name;
        std::function<std::shared_ptr<corvane::commands::ICommand>()> make;
    } steps[] = {
        {"InitCastleCommand",
         [&] {
             return std::make_shared<InitCastleCommand>(
                 view, std::make_shared<game::bowhold::CastleSectionsObserver>(nullptr));
         }},
        {"CreateUnitsCommand", [&] { return std::make_shared<CreateUnitsCommand>(view); }},
        {"ProvideCastleTargetCommand",
         [&] { return std::make_shared<ProvideCastleTargetCommand>(targets, view); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        auto command = step.make();
        // Execute must return normally here; the error travels inside the task, where a sequence
        // of commands can pick it up.
        engine::Task<void> task = command->Execute();
        ASSERT_TRUE(task.IsFailed()) << "the failure goes to the sequence through the task";
        try {
            // Asking a failed task for its result throws the stored error, which gives access to
            // the message.
            task.Result();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "No level view is in place: the level's content was not prepared");
        }
    }
    // Entries for owners may exist, but none may hold a target.
    for (const auto& [owner, list] : targets->Targets())
        EXPECT_TRUE(list.empty());
}

}  // namespace
