/*
 * Creates the battle buttons when the preview ends and shows or hides them with the player's
 * input. Awake sets up three subscriptions that last until OnDestroy; one leads to CreateBoosters,
 * the other two to SetShown. The panel keeps handles to the buttons, not ownership, so Boosters
 * filters out those that no longer exist.
 */
#include "game/bowhold/battleboosters/BoostersPanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "game/bowhold/battleboosters/BoosterView.h"
#include "game/bowhold/battleboosters/IBoosterFactory.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/shooting/IPlayerInput.h"

namespace game::bowhold {

void BoostersPanel::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<IPlayerInput> playerInput,
                           std::shared_ptr<IBoosterFactory> boosterFactory,
                           std::shared_ptr<IBoostersProvider> boostersProvider) {
    signalBus_ = std::move(signalBus);
    playerInput_ = std::move(playerInput);
    boosterFactory_ = std::move(boosterFactory);
    boostersProvider_ = std::move(boostersProvider);
}

const std::vector<configs::BoosterType>& BoostersPanel::BoosterTypes() const {
    // Asked of the provider at each call; no copy is kept here, so the buttons follow the
    // selection as it stands when the preview ends.
    return boostersProvider_->SelectedBoosters();
}

std::vector<BoosterView*> BoostersPanel::Boosters() const {
    std::vector<BoosterView*> views;
    for (const auto& view : boosters_) {
        if (BoosterView* alive = view.Get())
            views.push_back(alive);
    }
    return views;
}

void BoostersPanel::Awake() {
    previewEnded_ =
        signalBus_->Subscribe<PreviewEnded>([this](const PreviewEnded&) { CreateBoosters(); });
    inputEnabled_ = playerInput_->OnEnabled.Subscribe([this] { SetShown(true); });
    inputDisabled_ = playerInput_->OnDisabled.Subscribe([this] { SetShown(false); });
}

void BoostersPanel::OnDestroy() {
    // The callbacks capture this and must end with the panel.
    previewEnded_.Reset();
    inputEnabled_.Reset();
    inputDisabled_.Reset();
}

void BoostersPanel::CreateBoosters() {
    // Once per battle: a second preview end (a revived level) keeps the buttons and their
    // cooldowns.
    if (created_)
        return;
    // Set before the loop, so a Create that throws midway is not followed by a second set of
    // buttons at the next preview end.
    created_ = true;
    for (const configs::BoosterType type : BoosterTypes()) {
        BoosterView& view = boosterFactory_->Create(type, GetTransform());
        // The count of buttons already stored is the index of this one, so the handle is added
        // afterwards. With the default spacing the vertical offsets are 0, -116 and -232.
        if (auto* rect = view.GetComponent<engine::RectTransform>())
            rect->anchoredPosition += spacing * static_cast<float>(boosters_.size());
        boosters_.emplace_back(&view);
    }
    onBoostersCreated_.Invoke(Boosters());
}

void BoostersPanel::SetShown(bool shown) {
    // Hides the panel's own object, buttons included, while the subscriptions stay in place to
    // show it again.
    GetGameObject().SetActive(shown);
}

}  // namespace game::bowhold
