/*
 * Binds a progress bar to the health pool of the castle above it in the hierarchy. Start finds
 * both, sets the bar to the current health and subscribes to damage and death; where the
 * level-start signal is declared, it then hides the bar until that signal arrives. Later updates
 * go through handles and do nothing once either end is gone.
 */
#include "game/bowhold/castle/CastleHealthbar.h"

#include "engine/core/GameObject.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "game/bowhold/castle/Castle.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace game::bowhold {

namespace {

// Null when there is no castle above, when it has no defence or when the defence has no handler;
// Start treats these cases alike.
talvo::damage::DamageHandler* HealthbarHandlerOf(const engine::GameObject& object) {
    const Castle* castle = object.GetComponentInParent<Castle>(true);
    return castle != nullptr && castle->Defence ? castle->Defence->damageHandler.Get() : nullptr;
}

}  // namespace

void CastleHealthbar::Inject(engine::Optional<engine::SignalBus> signalBus) {
    signalBus_ = std::move(signalBus.value);
}

void CastleHealthbar::Awake() {
    if (!progressBar)
        progressBar = GetGameObject().GetComponentInChildren<corvane::ui::ProgressBar>(true);
}

void CastleHealthbar::Start() {
    talvo::damage::DamageHandler* health = HealthbarHandlerOf(GetGameObject());
    corvane::ui::ProgressBar* bar = progressBar.Get();
    // Without a pool or a bar nothing is subscribed, and the bar's object keeps the active state
    // it had.
    if (health == nullptr || bar == nullptr)
        return;
    health_ = health;
    bar->Init(health->CurrentNormalizedHealth());
    UpdateBar();
    damageTaken_ = health->OnDamageTaken().Subscribe(
        [this](const talvo::damage::HandledDamageInfo&) { UpdateBar(); });
    death_ = health->OnDeath().Subscribe([this] { Hide(); });
    // In the level flow the bar waits for the battle; a castle shown outside it shows it.
    if (!signalBus_ || !signalBus_->IsDeclared(typeid(levelbased::LevelStarted)))
        return;
    bar->GetGameObject().SetActive(false);
    levelStarted_ =
        signalBus_->Subscribe<levelbased::LevelStarted>([this](const auto&) { Show(); });
}

void CastleHealthbar::Show() {
    if (corvane::ui::ProgressBar* bar = progressBar.Get())
        bar->GetGameObject().SetActive(true);
}

void CastleHealthbar::Hide() {
    // This switches off the component's own object, whereas Show activates only the bar's, so a
    // later Show does not undo it.
    GetGameObject().SetActive(false);
}

void CastleHealthbar::UpdateBar() {
    talvo::damage::DamageHandler* health = health_.Get();
    corvane::ui::ProgressBar* bar = progressBar.Get();
    if (health != nullptr && bar != nullptr)
        static_cast<void>(bar->UpdateProgressTo(health->CurrentNormalizedHealth()));
}

}  // namespace game::bowhold
