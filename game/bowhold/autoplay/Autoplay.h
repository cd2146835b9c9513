#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "game/bowhold/autoplay/AimSolver.h"
#include "game/bowhold/weapons/ArrowType.h"

namespace engine {
class InputSystem;
class SignalBus;
class UiSystem;
}  // namespace engine
namespace game::configs {
class BoosterConfigs;
}
namespace game::levelbased {
class ILevelProvider;
class ITimeCounterController;
struct Level;
}  // namespace game::levelbased

namespace game::bowhold {

class BattlefieldDirector;
class IArrowsTypeProvider;
class IBoostersProvider;
class ILevelViewProvider;
class IPlayerInput;
class ShootingControl;
struct ShootSettings;

namespace autoplay {

class UiClicker;

/// The pointer side of aiming, read before every shot (the joystick's view sets its size).
struct PointerRig {
    /// Pixels the pointer moves before a drag begins.
    float dragThreshold = 10.0f;
    float joystickSize = 100.0f;
    float joystickThreshold = 10.0f;
};

/// A player that goes through the screens and plays, through the pointer as a person's hand
/// would move it. Outside the battle it clicks the windows' buttons (Play, Next, Restart) once
/// they have been on the screen a moment. In the battle it aims at the enemy nearest to the
/// castle: press, drag down and to the left, hold until the bow has turned, release; then it
/// waits for the aim to be given back. It logs one line per level left, with the coins the
/// level brought, its own shots, the kills and the castle's health at the end. Stepped once
/// before every frame.
class Autoplay {
public:
    struct Services {
        engine::InputSystem* input = nullptr;
        std::shared_ptr<engine::SignalBus> signalBus;
        std::shared_ptr<IPlayerInput> playerInput;
        std::shared_ptr<ILevelViewProvider> levelViewProvider;
        std::shared_ptr<BattlefieldDirector> director;
        std::shared_ptr<ShootSettings> shootSettings;
        std::shared_ptr<levelbased::ITimeCounterController> timeCounters;
        std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider;
        /// Reads the pointer rig at the moment of a shot.
        std::function<PointerRig()> pointerRig;
        /// The screens' controls; none: the bot only plays battles.
        const engine::UiSystem* ui = nullptr;
        /// The wallet's coins now; none: logged as 0.
        std::function<double()> walletCoins;
        /// The booster stacks, their settings and the level; any missing: no boosters used,
        /// picked or bought.
        std::shared_ptr<IBoostersProvider> boosters;
        std::shared_ptr<configs::BoosterConfigs> boosterConfigs;
        std::shared_ptr<levelbased::ILevelProvider> levels;
    };

    /// The screen buttons the bot clicks, the first that shows winning: on the home screen it
    /// buys every castle upgrade it can afford (a button it cannot afford is disabled) before Play.
    static const std::vector<std::string>& ScreenButtons();

    /// Frames over which a drag moves from its start to the aimed point.
    int dragFrames = 8;
    /// Longest hold, in frames, waiting for the bow to reach the aim.
    int maxHoldFrames = 90;
    /// The bow counts as turned within this many degrees of the aim.
    float settledAngle = 0.5f;
    /// When positive, the drag of this shot (1 for the first) is held and never released.
    int holdShot = 0;
    /// When positive, the bot presses Esc once this many shots have flown, then stands still.
    int pauseShot = 0;
    /// When set, chosen at every drag's start as an arrow booster would choose it.
    std::optional<ArrowType> arrowType;
    /// Frames a screen button is shown before the bot clicks it, so fade-ins end.
    int clickDelayFrames = 20;
    /// The screen buttons it clicks; set before the first step. Default `ScreenButtons()`.
    /// Before "PlayButton" (or last) go the picks of the booster choice window: the owned,
    /// unlocked kinds ("ShopItem<Kind>") while slots are free, then "ChooseButton".
    std::vector<std::string> screenButtons = ScreenButtons();
    /// The answers to windows that may open over any screen, the battle too: the ad window's
    /// "watch", then the revive offer's. While one can be clicked the bot neither aims nor shoots.
    /// Empty: it leaves them to run out.
    std::vector<std::string> offerButtons = OfferButtons();
    static const std::vector<std::string>& OfferButtons();
    /// Every this many home screens, with at least `shopSpareCoins` left after the upgrades,
    /// the bot opens the shop ("ShopButton"), buys one pack ("BuyButton") and closes it
    /// ("CloseButton"); 0: never.
    int shopEveryVisits = 3;
    double shopSpareCoins = 150.0;
    /// Frames it waits, at a battle's start, for a battle button of an owned booster before it
    /// shoots without one.
    int boosterWaitFrames = 90;

    explicit Autoplay(Services services);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// One step: starts, moves or ends a drag as the shot in progress needs.
    void Update();

    int ShotsFired() const { return shots_; }
    /// Screen buttons clicked so far, in order (battle buttons too).
    const std::vector<std::string>& Clicks() const { return clicks_; }
    /// Battle buttons pressed so far.
    int BoostersUsed() const { return boostersUsed_; }

private:
    enum class Phase { Waiting, Pressed, Dragging, Holding };

    struct Aim {
        AimPlan plan;
        float elevation = 0.0f;
    };

    void Subscribe();
    void OnLevelEnding(bool won);
    void OnLevelLeft();
    /// The castle's health now as "health H/M", or "health ?" without a castle.
    std::string CastleHealth() const;
    /// Steps the screen clicker; true while it holds the pointer.
    bool ClickScreens();
    /// True when one of `offerButtons` can be clicked now.
    bool OfferShown() const;
    /// The screen buttons worth clicking now, first choice first.
    std::vector<std::string> CurrentScreenButtons() const;
    std::vector<std::string> BoosterPicks() const;
    void OnScreenClicked(const std::string& name);
    /// At a battle's start, presses the button of an owned booster taken into it; true while
    /// it is busy with that.
    bool UseBooster();
    /// The battle buttons of the owned kinds taken into the battle.
    std::vector<std::string> UsableBoosterButtons() const;
    bool KnowsBoosters() const;
    /// Presses and releases Esc once `pauseShot` is reached; true from then on.
    bool PauseAtShot();
    bool CanShoot() const;
    ShootingControl* Control() const;
    /// The plan for the nearest enemy now, or none when no enemy is alive.
    std::optional<AimPlan> PlanShot(const ShootingControl& control) const;
    AimRig Rig(const ShootingControl& control) const;
    void Press();
    void Drag(ShootingControl& control);
    void Release();
    engine::Vec2 PressPoint() const;

    Services services_;
    std::vector<engine::Subscription> subscriptions_;
    std::unique_ptr<UiClicker> clicker_;
    std::unique_ptr<UiClicker> boosterClicker_;
    std::vector<std::string> clicks_;
    std::shared_ptr<levelbased::Level> level_;
    /// The level's end as logged when it is left: won, seconds played, the wallet before.
    std::string ending_;
    /// The shots, kills and castle health at the level's end, logged after the coins.
    std::string endingFigures_;
    double walletAtStart_ = 0.0;
    int shotsAtStart_ = 0;
    int kills_ = 0;
    PointerRig pointer_;
    Phase phase_ = Phase::Waiting;
    bool aimEnabled_ = true;
    bool battle_ = false;
    int frames_ = 0;
    /// Esc steps sent for `pauseShot`: 1 pressed, 2 released.
    int escapeSteps_ = 0;
    int shots_ = 0;
    int homeVisits_ = 0;
    bool shopDue_ = false;
    bool inShop_ = false;
    bool boughtInShop_ = false;
    bool boosterPending_ = false;
    int boosterFrames_ = 0;
    int boostersUsed_ = 0;
    engine::Vec2 origin_{0.0f};
    engine::Vec2 position_{0.0f};
};

}  // namespace autoplay
}  // namespace game::bowhold
