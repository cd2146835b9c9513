/*
 * Builds debug panel controls that change booster stacks, raise castle levels, fire level signals
 * and jump to a chosen level. AddGameCheats adds the sections whose services are present, and
 * their callbacks run later, when the panel calls them. Each callback copies the shared pointers
 * it needs, so the services outlive the setup call, but it holds number and choice controls by
 * reference, so those must stay in place as long as the callback. A successful action returns a
 * text to show, and a refused one throws with the reason as its message.
 */
#include "game/bowhold/debugcheats/GameCheats.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/castle/CastleUpgraders.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ILevelStateProvider.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {

namespace {

using corvane::debugpanel::DebugChoice;
using corvane::debugpanel::DebugNumber;
using corvane::debugpanel::DebugTab;
using levelbased::LevelState;

// Builds the option list from the same enum table that CheatBoosterType searches, so a name picked
// from this list converts back to its value.
std::vector<std::string> CheatBoosterNames() {
    std::vector<std::string> names;
    for (const auto& entry : configs::EnumNames(configs::BoosterType{}))
        names.emplace_back(entry.name);
    return names;
}

// Compares names exactly and throws when none matches, so an unknown text can't turn into some
// default booster.
configs::BoosterType CheatBoosterType(const std::string& name) {
    for (const auto& entry : configs::EnumNames(configs::BoosterType{})) {
        if (entry.name == name)
            return entry.value;
    }
    throw std::invalid_argument("No booster type " + name);
}

const char* CheatStateName(LevelState state) {
    switch (state) {
        case LevelState::None:
            return "none";
        case LevelState::Preparing:
            return "preparing";
        case LevelState::Prepared:
            return "prepared";
        case LevelState::Started:
            return "in battle";
        case LevelState::Completing:
            return "completing";
        case LevelState::Failing:
            return "failing";
        case LevelState::Completed:
            return "completed";
        case LevelState::Failed:
            return "failed";
    }
    // Reached only for a value outside the named states; the switch has no default, which lets a
    // compiler warn about a newly added state.
    return "unknown";
}

const char* CheatOrderName(configs::LevelOrderType type) {
    switch (type) {
        case configs::LevelOrderType::Tutorial:
            return "tutorial";
        case configs::LevelOrderType::Main:
            return "main";
        case configs::LevelOrderType::Randomized:
            return "random";
        case configs::LevelOrderType::Looped:
            return "looped";
    }
    return "unknown";
}

void AddBoosterSection(DebugTab& tab, const GameCheatServices& s) {
    tab.AddHeading("Boosters");
    // The function itself is passed, not its result, so the panel obtains the names by calling it.
    DebugChoice& kind = tab.AddChoice("Booster", CheatBoosterNames);
    DebugNumber& amount = tab.AddNumber("Boosters", 1);
    // A local copy of the pointer is captured because s is only a reference to the caller's struct
    // and may be gone when the callbacks run.
    auto boosters = s.boosters;
    tab.AddText([boosters, &kind] {
        return "In stock: " +
               std::to_string(boosters->CurrentAmountOf(CheatBoosterType(kind.Chosen())));
    });
    // One lambda serves both buttons through sign. With 5 typed, Add passes 5 and Remove passes
    // -5; with -2 typed the roles swap, and Remove adds 2.
    auto change = [boosters, saves = s.saves, &kind, &amount](int sign) {
        // The lowest int has no positive counterpart, so multiplying it by -1 here, or negating it
        // in ChangeBoosters, would overflow.
        if (amount.value == std::numeric_limits<int>::min())
            throw std::invalid_argument("The amount is out of range");
        return ChangeBoosters(*boosters, saves.get(), CheatBoosterType(kind.Chosen()),
                              sign * amount.value);
    };
    tab.AddButton("Add boosters", [change] { return change(1); });
    tab.AddButton(
        "Remove boosters", [change] { return change(-1); }, true);
}

// A template lets both castle upgraders share this code; a type fits if it offers matching
// TryUpgrade and CurrentLevel methods.
template <typename TUpgrader>
std::string CheatUpgrade(TUpgrader& upgrader, const std::string& what) {
    std::optional<LevelsUpgradeInfo> info;
    if (!upgrader.TryUpgrade(1, info)) {
        throw std::invalid_argument(what + " are at their highest level, " +
                                    std::to_string(upgrader.CurrentLevel()));
    }
    // The level is read again after the upgrade, so the text shows the new one.
    return what + " upgraded to level " + std::to_string(upgrader.CurrentLevel());
}

void AddUpgradeSection(DebugTab& tab, const GameCheatServices& s) {
    tab.AddHeading("Castle upgrades (free)");
    auto sections = s.sections;
    auto units = s.units;
    tab.AddText([sections, units] {
        return "Sections level " + std::to_string(sections->CurrentLevel()) + ", archers level " +
               std::to_string(units->CurrentLevel());
    });
    tab.AddButton("Upgrade sections",
                  [sections] { return CheatUpgrade(*sections, "Castle sections"); });
    tab.AddButton(
        "Upgrade archers", [units] { return CheatUpgrade(*units, "Castle archers"); }, true);
}

/// The level signals only make sense while a battle runs: fired elsewhere they would open
/// result windows over the home screen, or prepare the home screen's unused area again.
void RequireBattle(const levelbased::ILevelStateProvider* state) {
    // Without a state provider the check passes and the signal is fired anyway, in line with
    // PlayLevel, which then assumes a running battle.
    if (state != nullptr && state->CurrentState() != LevelState::Started)
        throw std::invalid_argument(std::string("No battle is running (the level is ") +
                                    CheatStateName(state->CurrentState()) + ")");
}

void AddSignalButtons(DebugTab& tab, const GameCheatServices& s) {
    tab.AddHeading("Level signals");
    auto bus = s.bus;
    auto state = s.state;
    tab.AddButton("Complete", [bus, state] {
        // The check belongs inside the callback because the state has to be judged at the press,
        // not when the panel is built.
        RequireBattle(state.get());
        bus->FireWithInterfaces(levelbased::LevelCompleting{});
        return std::string("LevelCompleting fired");
    });
    tab.AddButton(
        "Fail",
        [bus, state] {
            RequireBattle(state.get());
            bus->FireWithInterfaces(levelbased::LevelFailing{});
            return std::string("LevelFailing fired");
        },
        true);
    tab.AddButton(
        "Process fail (revive)",
        [bus, state] {
            RequireBattle(state.get());
            bus->Fire(levelbased::ProcessFail{});
            return std::string("ProcessFail fired");
        },
        true);
    tab.AddButton("Restart", [bus, state] {
        RequireBattle(state.get());
        bus->FireWithInterfaces(levelbased::LevelRestarting{});
        return std::string("LevelRestarting fired");
    });
}

void AddLevelTab(DebugTab& tab, const GameCheatServices& s) {
    auto levels = s.levels;
    auto state = s.state;
    tab.AddText([levels, state] {
        std::string text = "Current level " + std::to_string(levels->CurrentLevelNumber());
        // Both the level and its config may be null; the text then shows just the number.
        if (auto level = levels->CurrentLevel(); level && level->Config)
            text += ": " + level->Config->LevelId;
        if (state)
            text += std::string(", ") + CheatStateName(state->CurrentState());
        return text;
    });
    tab.AddHeading("Level chooser");
    // The field starts at the level that is current while the tab is built and doesn't follow
    // later level changes.
    DebugNumber& number = tab.AddNumber("Level", levels->CurrentLevelNumber());
    auto configs = s.levelConfigs;
    auto order = s.order;
    tab.AddText([configs, order, &number] {
        // Counted on each call, and tested before the order lookup below, so the provider is asked
        // only for numbers from 1 to count.
        const int count = ChoosableLevelCount(*configs);
        if (number.value < 1 || number.value > count)
            return "Choose 1 to " + std::to_string(count);
        const configs::LevelOrder chosen = order->GetLevelOrderByNumber(number.value);
        return chosen.LevelId + ", " + CheatOrderName(chosen.Type) + " level (1 to " +
               std::to_string(count) + ")";
    });
    // Captures a copy of the whole services struct, since PlayLevel also uses the state, parents
    // and bus.
    tab.AddButton("Play level", [s, &number] { return PlayLevel(s, number.value); });
    AddSignalButtons(tab, s);
}

}  // namespace

std::string ChangeBoosters(IBoostersProvider& boosters, corvane::saves::ISaveScheduler* saves,
                           configs::BoosterType type, int change) {
    const std::string name = configs::BoosterTypeText(type);
    // Zero is refused first, so the branches below deal with a real gain or a real loss.
    if (change == 0)
        throw std::invalid_argument("Type an amount other than 0");
    const int32_t stock = boosters.CurrentAmountOf(type);
    if (change > 0) {
        boosters.AddBoosters(type, change);
    } else {
        // Tested before the first removal so that a refused loss takes nothing: with 3 in stock, a
        // change of -5 throws here instead of stopping halfway.
        if (-change > stock) {
            throw std::invalid_argument("Cannot remove " + std::to_string(-change) + " " + name +
                                        ": " + std::to_string(stock) + " in stock");
        }
        // BoosterUsed is called once per booster, so a change of -3 makes three calls.
        for (int i = 0; i < -change; ++i)
            boosters.BoosterUsed(type);
    }
    // The save is requested after the stack has changed; without a scheduler the change still
    // happens.
    if (saves != nullptr)
        saves->ScheduleSave();
    // Negative numbers already print their sign, so only a gain needs the plus. Adding 3 to a
    // stock of 5 ends in "+3: 8 in stock".
    return name + " " + (change > 0 ? "+" : "") + std::to_string(change) + ": " +
           std::to_string(boosters.CurrentAmountOf(type)) + " in stock";
}

// With 4 tutorial and 20 main entries the result is 24, and the valid level numbers are 1 to 24.
int ChoosableLevelCount(const configs::LevelBasedConfigs& configs) {
    return static_cast<int>(configs.LevelsOrder.TutorialLevelsOrder.size() +
                            configs.LevelsOrder.MainLevelsOrder.size());
}

std::string PlayLevel(const GameCheatServices& s, int number) {
    const int count = ChoosableLevelCount(*s.levelConfigs);
    if (number < 1 || number > count) {
        throw std::out_of_range("Level " + std::to_string(number) + " is out of range 1 to " +
                                std::to_string(count));
    }
    // The state is read once, before the level changes, and this value picks the path below. A
    // missing provider counts as a running battle, which leads to a restart.
    const LevelState state = s.state ? s.state->CurrentState() : LevelState::Started;
    if (state != LevelState::Started && state != LevelState::Prepared) {
        throw std::invalid_argument(std::string("Choose a level on the home screen or in a "
                                                "battle (the level is ") +
                                    CheatStateName(state) + ")");
    }
    // Runs after both checks, so a refused call keeps the current level, and before either signal,
    // so the restart or preparation finds the new level in place.
    s.levels->MoveTo(number);
    if (state == LevelState::Started) {
        s.bus->FireWithInterfaces(levelbased::LevelRestarting{});
        return "Playing level " + std::to_string(number);
    }
    // The home screen's area is unused, so preparing would reuse it with its castle built.
    if (levelbased::ILevelParent* parent = s.parents ? s.parents->Instance() : nullptr)
        engine::Task<void> cleaning = parent->TryCleanUp();
    // The level is fetched after MoveTo, so the signal carries the chosen level and not the
    // previous one.
    s.bus->Fire(levelbased::PrepareLevel{s.levels->CurrentLevel()});
    return "Level " + std::to_string(number) + " is ready: press Play";
}

// Saves, state and parents aren't tested here because the code using them handles null itself. The
// Cheats tab is requested even if no section goes into it, while the Levels tab is requested only
// when its four services exist.
void AddGameCheats(corvane::debugpanel::DebugPanel& panel, const GameCheatServices& services) {
    DebugTab& cheats = panel.Tab("Cheats");
    if (services.boosters)
        AddBoosterSection(cheats, services);
    if (services.sections && services.units)
        AddUpgradeSection(cheats, services);
    if (services.levels && services.order && services.levelConfigs && services.bus)
        AddLevelTab(panel.Tab("Levels"), services);
}

}  // namespace game::bowhold
