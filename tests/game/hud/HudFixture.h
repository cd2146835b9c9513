/*
 * Common ground for the HUD tests: it registers the components that templates may name, points the
 * resource root at the shipped assets for the length of one test, and offers a bus and a stub
 * level provider that tests inject by hand.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ManualEngine.h"
#include "engine/di/SignalBus.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Registration.h"
#include "framework/corvane/ui/WidgetRegistration.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/hud/Registration.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace hudtest {

/// A level provider standing at `number`.
struct FixedLevelNumber : game::levelbased::ILevelProvider {
    int number = 1;
    int CurrentLevelNumber() const override { return number; }
    // No level object stands behind the number, so this stub suits code that asks for the number
    // alone.
    std::shared_ptr<game::levelbased::Level> CurrentLevel() const override { return nullptr; }
    void MoveToNext() override { ++number; }
    void MoveTo(int levelNumber) override { number = levelNumber; }
    std::shared_ptr<game::levelbased::Level> GetLevelByNumber(int) override { return nullptr; }
};

/// A manual engine over the shipped assets with the HUD's components registered, a signal
/// bus and a level provider.
class HudTest : public enginetest::ManualEngineTest {
protected:
    // The old root is stored in the initializer list, before the body replaces it; the destructor
    // puts it back for later tests in the same process.
    HudTest() : previousRoot_(engine::Resources::Root()) {
        engine::RegisterUiComponents();
        corvane::ui::RegisterWidgetComponents();
        game::bowhold::RegisterHudComponents();
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        // The bus already exists here, because member initializers run before the constructor
        // body.
        bus->DeclareSignal<game::bowhold::LevelProgressChanged>();
    }
    ~HudTest() override { engine::Resources::SetRoot(previousRoot_); }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<FixedLevelNumber> levels = std::make_shared<FixedLevelNumber>();

private:
    std::string previousRoot_;
};

}  // namespace hudtest
