/*
 * Plays the game by injecting pointer and key events, one step per Update. Signal callbacks keep
 * flags and counters, such as whether a battle runs and whether aiming is enabled, and Update
 * reads them. Each step tries the pause key, an offer window, the screen clicker and a booster
 * button, and only then the shot, which runs through Waiting, Pressed, Dragging and Holding.
 * Clicks and shots drive the same pointer, so clicks start only in Waiting.
 */
#include "game/bowhold/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/di/SignalBus.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"
#include "game/bowhold/autoplay/UiClicker.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/offers/UnlockedBoosters.h"
#include "game/bowhold/shooting/AimAngles.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/shooting/ShootingControl.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/units/IMovement.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace game::bowhold::autoplay {
namespace {

float FlightTime(const engine::Vec3& from, const engine::Vec3& to, float angle) {
    const float time = ProjectilesPhysics::GetFlightTime(from, to, angle);
    // A time that is not finite becomes 0, so PlanShot leads by the release delay alone; otherwise
    // it would spread through the target into the pointer position.
    return std::isfinite(time) ? time : 0.0f;
}

}  // namespace

const std::vector<std::string>& Autoplay::ScreenButtons() {
    static const std::vector<std::string> buttons{
        "NextButton", "RestartButton", "UnitsUpgradeButton", "SectionsUpgradeButton", "PlayButton"};
    return buttons;
}

const std::vector<std::string>& Autoplay::OfferButtons() {
    static const std::vector<std::string> buttons{"WatchButton", "ReviveButton"};
    return buttons;
}

Autoplay::Autoplay(Services services) : services_(std::move(services)) {
    // Subscribe dereferences signalBus and playerInput at once, so both must be set before the bot
    // is built.
    Subscribe();
}

// Defined here, where UiClicker is a complete type: the header only forward-declares it, and the
// unique_ptr members need its destructor.
Autoplay::~Autoplay() = default;

void Autoplay::Subscribe() {
    using namespace levelbased;
    auto& bus = *services_.signalBus;
    subscriptions_.push_back(
        bus.Subscribe<PrepareLevel>([this](const PrepareLevel& signal) { level_ = signal.level; }));
    subscriptions_.push_back(bus.Subscribe<PreviewEnded>([this](const PreviewEnded&) {
        battle_ = true;
        // Set only here and cleared by one click or by the timeout in UseBooster, so at most one
        // booster is used per battle start.
        boosterPending_ = !UsableBoosterButtons().empty();
        boosterFrames_ = 0;
    }));
    subscriptions_.push_back(bus.Subscribe<SwitchingToHome>([this](const SwitchingToHome&) {
        ++homeVisits_;
        // With 3, visits 3, 6 and 9 make the shop due. Testing for a positive value first keeps
        // the modulo from dividing by zero.
        shopDue_ = shopEveryVisits > 0 && homeVisits_ % shopEveryVisits == 0;
        inShop_ = false;
        boughtInShop_ = false;
    }));
    subscriptions_.push_back(
        bus.Subscribe<ILevelEnding>([this](const ILevelEnding&) { battle_ = false; }));
    subscriptions_.push_back(bus.Subscribe<LevelStarted>([this](const LevelStarted&) {
        walletAtStart_ = services_.walletCoins ? services_.walletCoins() : 0.0;
        // shots_ runs on across levels because holdShot and pauseShot count from the very first
        // shot; a level's own shots are the difference from this snapshot.
        shotsAtStart_ = shots_;
        kills_ = 0;
    }));
    subscriptions_.push_back(bus.Subscribe<EnemyDied>([this](const EnemyDied&) { ++kills_; }));
    subscriptions_.push_back(
        bus.Subscribe<LevelCompleting>([this](const LevelCompleting&) { OnLevelEnding(true); }));
    subscriptions_.push_back(
        bus.Subscribe<LevelFailing>([this](const LevelFailing&) { OnLevelEnding(false); }));
    subscriptions_.push_back(
        bus.Subscribe<ILevelEnded>([this](const ILevelEnded&) { OnLevelLeft(); }));
    IPlayerInput& aim = *services_.playerInput;
    subscriptions_.push_back(aim.OnEnabled.Subscribe([this] { aimEnabled_ = true; }));
    subscriptions_.push_back(aim.OnDisabled.Subscribe([this] { aimEnabled_ = false; }));
}

void Autoplay::OnLevelEnding(bool won) {
    const float seconds = services_.timeCounters->GamePlayTimeCounter().Time();
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", static_cast<double>(seconds));
    // Taken now: by the time the level is left the next one is already prepared.
    const std::string level =
        level_ ? std::to_string(level_->LevelNumber) + " (" + level_->Config->LevelId + ")"
               : std::string("? (none prepared)");
    // OnLevelLeft puts the coins between the two texts built here: a wallet that went from 120 to
    // 165 adds ", +45 coins, wallet 165" after the seconds and before the shots.
    ending_ = "autoplay: level " + level + (won ? " won" : " lost") + " in " + time + " s";
    endingFigures_ = ", " + std::to_string(shots_ - shotsAtStart_) + " shots, " +
                     std::to_string(kills_) + " kills, castle " + CastleHealth();
}

std::string Autoplay::CastleHealth() const {
    LevelView* level = services_.levelViewProvider->Level();
    Castle* castle = level != nullptr ? level->Castle() : nullptr;
    CastleDefence* defence = castle != nullptr ? castle->Defence.Get() : nullptr;
    talvo::damage::DamageHandler* health =
        defence != nullptr ? defence->damageHandler.Get() : nullptr;
    if (health == nullptr)
        return "health ?";
    return "health " + std::to_string(health->CurrentHealth()) + "/" +
           std::to_string(health->MaxHealth());
}

void Autoplay::OnLevelLeft() {
    // The level's coins reached the wallet as the result window let the level go.
    const double wallet = services_.walletCoins ? services_.walletCoins() : 0.0;
    char coins[64];
    std::snprintf(coins, sizeof coins, ", +%.0f coins, wallet %.0f", wallet - walletAtStart_,
                  wallet);
    engine::Log::Info((ending_.empty() ? std::string("autoplay: a level was left") : ending_) +
                      coins + endingFigures_);
    // Cleared so that a level left without a win or a loss logs the general wording, not the
    // previous level's result.
    ending_.clear();
    endingFigures_.clear();
}

bool Autoplay::ClickScreens() {
    if (services_.ui == nullptr)
        return false;
    // Built on the first step, so fields set after construction still count. clickDelayFrames is
    // copied only here; a later change does not reach the clicker.
    if (!clicker_) {
        clicker_ = std::make_unique<UiClicker>(*services_.input, *services_.ui, screenButtons);
        clicker_->delayFrames = clickDelayFrames;
    }
    const bool offer = battle_ && OfferShown();
    // A press made just before the battle began still needs its release, so the clicker is stepped
    // once more even without an offer; otherwise the pointer would stay down.
    if (battle_ && !offer && !clicker_->IsPressing())
        return false;
    clicker_->SetButtons(offer ? offerButtons : CurrentScreenButtons());
    std::string clicked = clicker_->Update();
    if (!clicked.empty()) {
        OnScreenClicked(clicked);
        clicks_.push_back(std::move(clicked));
    }
    // An offer over the battle holds the bot until it is answered.
    return offer || clicker_->IsPressing();
}

// Dereferences ui, so callers must have checked it for null. An empty offerButtons gives false.
bool Autoplay::OfferShown() const {
    return std::any_of(offerButtons.begin(), offerButtons.end(), [this](const std::string& name) {
        return FindClickPoint(*services_.ui, name).has_value();
    });
}

bool Autoplay::KnowsBoosters() const {
    return services_.boosters && services_.boosterConfigs && services_.levels;
}

std::vector<std::string> Autoplay::CurrentScreenButtons() const {
    if (OfferShown())
        return offerButtons;
    if (inShop_) {
        // After one purchase only the close button is left, which limits a visit to one pack. If
        // BuyButton cannot be clicked, CloseButton is next in line.
        if (boughtInShop_)
            return {"CloseButton"};
        return {"BuyButton", "CloseButton"};
    }
    std::vector<std::string> buttons = screenButtons;
    auto play = std::find(buttons.begin(), buttons.end(), "PlayButton");
    std::vector<std::string> extra = BoosterPicks();
    const bool spare = services_.walletCoins && services_.walletCoins() >= shopSpareCoins;
    // The shop goes before the booster picks but after the upgrade buttons of the default list, so
    // it is clicked only when no upgrade can be. Without walletCoins, spare is false and the shop
    // stays shut.
    if (shopDue_ && spare && play != buttons.end() && KnowsBoosters())
        extra.insert(extra.begin(), "ShopButton");
    // When PlayButton is not in the list, play is end() and the extras go last.
    buttons.insert(play, extra.begin(), extra.end());
    return buttons;
}

std::vector<std::string> Autoplay::BoosterPicks() const {
    if (!KnowsBoosters())
        return {};
    const IBoostersProvider& boosters = *services_.boosters;
    std::vector<std::string> picks;
    const auto& selected = boosters.SelectedBoosters();
    if (static_cast<int>(selected.size()) < boosters.AmountToSelect()) {
        const int level = services_.levels->CurrentLevelNumber();
        for (BoosterType type : UnlockedBoosterKinds(*services_.boosterConfigs, level)) {
            if (boosters.CurrentAmountOf(type) > 0 &&
                std::find(selected.begin(), selected.end(), type) == selected.end())
                picks.push_back("ShopItem" + configs::BoosterTypeText(type));
        }
    }
    picks.push_back("ChooseButton");
    return picks;
}

void Autoplay::OnScreenClicked(const std::string& name) {
    if (std::find(offerButtons.begin(), offerButtons.end(), name) != offerButtons.end())
        engine::Log::Info("autoplay: answered " + name);
    // Opening the shop uses up the due visit, and pressing Play drops one that was not used, until
    // the next multiple of shopEveryVisits. boughtInShop_ is reset by the next SwitchingToHome,
    // not by closing the shop.
    if (name == "ShopButton") {
        inShop_ = true;
        shopDue_ = false;
    } else if (name == "BuyButton") {
        boughtInShop_ = true;
    } else if (name == "CloseButton") {
        inShop_ = false;
    } else if (name == "PlayButton") {
        shopDue_ = false;
    }
}

std::vector<std::string> Autoplay::UsableBoosterButtons() const {
    std::vector<std::string> buttons;
    if (!KnowsBoosters())
        return buttons;
    for (BoosterType type : services_.boosters->SelectedBoosters()) {
        if (services_.boosters->CurrentAmountOf(type) > 0)
            buttons.push_back("Booster" + configs::BoosterTypeText(type));
    }
    return buttons;
}

bool Autoplay::UseBooster() {
    if (!boosterPending_ || services_.ui == nullptr)
        return false;
    if (!boosterClicker_) {
        boosterClicker_ = std::make_unique<UiClicker>(*services_.input, *services_.ui,
                                                      std::vector<std::string>{});
        boosterClicker_->delayFrames = clickDelayFrames;
    }
    // The wait neither counts nor runs out during a press, so the release is always sent. With a
    // wait of 90 and a click delay of 20, a button first clickable on step 70 is pressed on step
    // 90, its 21st sighting, and released on step 91; one that appears later is given up.
    if (!boosterClicker_->IsPressing() && ++boosterFrames_ > boosterWaitFrames) {
        boosterPending_ = false;
        return false;
    }
    boosterClicker_->SetButtons(UsableBoosterButtons());
    std::string clicked = boosterClicker_->Update();
    if (!clicked.empty()) {
        ++boostersUsed_;
        boosterPending_ = false;
        clicks_.push_back(std::move(clicked));
    }
    return true;
}

bool Autoplay::PauseAtShot() {
    // Requiring Waiting lets a drag finish before Esc is sent. After that Update returns early, so
    // the phase stays Waiting and the bot stands still for good.
    if (pauseShot <= 0 || shots_ < pauseShot || phase_ != Phase::Waiting)
        return false;
    // The first call raises escapeSteps_ to 1 and sends key down, the second raises it to 2 and
    // sends key up; later calls send nothing.
    if (escapeSteps_ < 2)
        services_.input->InjectKey(engine::Key::Escape, ++escapeSteps_ == 1);
    return true;
}

void Autoplay::Update() {
    if (PauseAtShot())
        return;
    if (phase_ != Phase::Waiting && services_.ui != nullptr && OfferShown()) {
        // A window opened over the battle mid-shot: lift the finger before answering it.
        services_.input->InjectPointerUp(position_);
        phase_ = Phase::Waiting;
        frames_ = 0;
        return;
    }
    if (phase_ == Phase::Waiting && ClickScreens())
        return;
    if (phase_ == Phase::Waiting && battle_ && UseBooster())
        return;
    ShootingControl* control = Control();
    // Past this check control is non-null in every phase but Waiting, which the dereferences in
    // the switch rely on.
    if (phase_ != Phase::Waiting && (control == nullptr || !aimEnabled_ || !battle_)) {
        // The level ended or the aim was taken away mid-drag: lift the finger.
        services_.input->InjectPointerUp(position_);
        phase_ = Phase::Waiting;
        frames_ = 0;
        return;
    }
    // Counts steps within the current phase, since every phase change sets it back to 0.
    ++frames_;
    switch (phase_) {
        case Phase::Waiting:
            // The plan is used only to learn whether there is an enemy to aim at; Drag makes its
            // own on each step.
            if (control != nullptr && CanShoot() && PlanShot(*control))
                Press();
            break;
        // The threshold gets 2 extra pixels (10 gives 12) because rounding can pull the point back
        // by almost one. Later drag offsets are measured from this origin, not from the press
        // point.
        case Phase::Pressed:
            // The threshold is crossed here: this point becomes the joystick's origin.
            origin_ =
                glm::round(position_ + AimSolver::DragOffset(AimSolver(Rig(*control)).Elevation(),
                                                             pointer_.dragThreshold + 2.0f));
            position_ = origin_;
            services_.input->InjectPointerMove(position_);
            phase_ = Phase::Dragging;
            frames_ = 0;
            break;
        case Phase::Dragging:
        case Phase::Holding:
            Drag(*control);
            break;
    }
}

bool Autoplay::CanShoot() const {
    // Update raises frames_ before this test, so it reads 1 on the step after a release and 2 on
    // the next: at least one step without a press lies between two shots.
    return battle_ && aimEnabled_ && frames_ > 1;
}

ShootingControl* Autoplay::Control() const {
    LevelView* level = services_.levelViewProvider->Level();
    Castle* castle = level != nullptr ? level->Castle() : nullptr;
    if (castle == nullptr)
        return nullptr;
    return castle->GetGameObject().GetComponentInChildren<ShootingControl>();
}

AimRig Autoplay::Rig(const ShootingControl& control) const {
    AimRig rig;
    rig.joystickSize = pointer_.joystickSize;
    rig.joystickThreshold = pointer_.joystickThreshold;
    rig.strength = services_.shootSettings->strength;
    rig.minAngle = services_.shootSettings->minAngle;
    rig.maxAngle = services_.shootSettings->maxAngle;
    rig.strengthCorrectionAngle = control.strengthCorrectionAngle;
    rig.unitsMinShootAngle = control.unitsMinShootAngle;
    rig.unitsMaxShootAngle = control.unitsMaxShootAngle;
    if (control.ClosestShootingPoint() != nullptr)
        rig.closestPoint = control.ClosestShootingPoint()->Position();
    if (control.FarthestShootingPoint() != nullptr)
        rig.farthestPoint = control.FarthestShootingPoint()->Position();
    rig.boxHalfWidth = control.ShootingBoxBounds().extents.x;
    return rig;
}

std::optional<AimPlan> Autoplay::PlanShot(const ShootingControl& control) const {
    const AimRig rig = Rig(control);
    const AimSolver solver(rig);
    const float angle = solver.UnitsShootAngle(solver.Elevation());
    const IMovement* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Unit* enemy : services_.director->GetActiveEnemies()) {
        const IMovement* movement = enemy->Movement();
        if (movement == nullptr)
            continue;
        const float distance = glm::distance(movement->Position(), rig.closestPoint);
        if (distance < best) {
            best = distance;
            nearest = movement;
        }
    }
    if (nearest == nullptr)
        return std::nullopt;
    // Lead the enemy by the arrow's flight and the archers' mean release delay, estimating
    // the flight once more to where the enemy will be.
    const engine::Vec3 anchor = control.ShootingAnchor().Position();
    const engine::Vec3 velocity = nearest->ForwardDirection() * nearest->CurrentMovementSpeed();
    // Half of delayRandomness plus one frame at 60 per second: 0.2 gives 0.1 + 0.017 = 0.117 s.
    const float delay = services_.shootSettings->delayRandomness * 0.5f + 1.0f / 60.0f;
    engine::Vec3 target = nearest->Position();
    for (int i = 0; i < 2; ++i) {
        const float flight =
            FlightTime(anchor, solver.BoxCentre(solver.BoxFraction(target)), angle);
        // Both passes start from the enemy's present position, so the leads do not add up. At
        // speed 2 and delay 0.1, a flight of 1.0 s puts the target 2.2 ahead; if the flight to
        // there takes 1.1 s, the second pass gives 2.4.
        target = nearest->Position() + velocity * (flight + delay);
    }
    return solver.Plan(target);
}

engine::Vec2 Autoplay::PressPoint() const {
    // Right of centre and a little high, so a full drag down and left stays on the screen.
    return glm::round(
        engine::Vec2(engine::Screen::Width() * 0.72f, engine::Screen::Height() * 0.62f));
}

void Autoplay::Press() {
    if (services_.pointerRig)
        pointer_ = services_.pointerRig();
    if (arrowType)
        services_.arrowsTypeProvider->SetArrowType(*arrowType);
    position_ = PressPoint();
    services_.input->InjectPointerDown(position_);
    phase_ = Phase::Pressed;
    frames_ = 0;
}

void Autoplay::Drag(ShootingControl& control) {
    // Planned anew on every step, so the pointer follows the enemy through the hold as well.
    // Without a plan the pointer stays put: a drag stays in Dragging, while a hold can still end
    // in a release.
    if (std::optional<AimPlan> plan = PlanShot(control)) {
        // With 8 drag frames the first step covers 1/8 of the offset and the eighth all of it,
        // which switches to Holding. The float casts keep the division from cutting every earlier
        // share to 0.
        const float share =
            phase_ == Phase::Dragging ? std::min(1.0f, float(frames_) / float(dragFrames)) : 1.0f;
        // The platform reports whole pixels.
        const engine::Vec2 next = glm::round(origin_ + plan->dragOffset * share);
        if (next != position_) {
            position_ = next;
            services_.input->InjectPointerMove(position_);
        }
        if (share >= 1.0f && phase_ == Phase::Dragging) {
            phase_ = Phase::Holding;
            frames_ = 0;
        }
    }
    // shots_ + 1 is the number of the shot in progress, so holdShot 1 holds the first one and the
    // default 0 matches none.
    if (phase_ != Phase::Holding || shots_ + 1 == holdShot)
        return;
    const float lag =
        std::abs(aim::Elevation(control.ShootingAnchor().Forward()) - control.TargetAnchorAngle());
    // The bow trails the pointer, and an early release would shoot at the angle it has reached so
    // far. The frame limit ends the hold even if the bow never settles.
    if (lag <= settledAngle || frames_ >= maxHoldFrames)
        Release();
}

void Autoplay::Release() {
    services_.input->InjectPointerUp(position_);
    ++shots_;
    phase_ = Phase::Waiting;
    frames_ = 0;
}

}  // namespace game::bowhold::autoplay
