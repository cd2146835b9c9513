#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/prefs/Preferences.h"
#include "framework/vexmoor/input/Joystick.h"
#include "game/bowhold/battleboosters/BoostersPanel.h"
#include "game/bowhold/tutorials/TutorialHand.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

class BoosterView;

/// The battle panel's tutorial, shown once per installation: in the first battle with exactly
/// one unlocked kind and a button for it with a booster in stock, the bow is locked and, after
/// a moment, the hand points at the button. It counts as shown once the hand showed or a
/// booster was used. It ends when a booster is used, the level ends or the window goes,
/// and however it ends the bow is given back.
class GameWindowBoosterTutorial : public engine::Component {
public:
    /// Preference key of the flag that the tutorial was shown.
    static constexpr const char* ShownKey = "isGameWindowBoosterTutorialShown";

    /// None: the first panel found in its window.
    engine::Handle<BoostersPanel> boostersPanel;
    /// Seconds between the buttons' creation and the hand. Default 1.
    float delayBeforeTutorialStart = 1.0f;

    void Inject(std::shared_ptr<TutorialHandProvider> hands, std::shared_ptr<engine::SignalBus> bus,
                std::shared_ptr<vexmoor::input::Joystick> joystick,
                std::shared_ptr<configs::BoosterConfigs> configs,
                std::shared_ptr<levelbased::ILevelProvider> levels,
                engine::Optional<engine::Preferences> store) {
        hands_ = std::move(hands);
        bus_ = std::move(bus);
        joystick_ = std::move(joystick);
        configs_ = std::move(configs);
        levels_ = std::move(levels);
        store_ = std::move(store.value);
    }
    void Start() override;
    void OnDestroy() override;

    /// Between the tutorial's start and its end.
    bool IsRunning() const { return running_; }
    bool IsTutorialShown() const { return isTutorialShown_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("boostersPanel", &GameWindowBoosterTutorial::boostersPanel);
        f.Field("delayBeforeTutorialStart", &GameWindowBoosterTutorial::delayBeforeTutorialStart);
    }

private:
    BoostersPanel* PanelOfWindow() const;
    void OnBoostersCreated(const std::vector<BoosterView*>& views);
    void StartTutorial(BoosterView& view);
    engine::Routine ShowHand(engine::Handle<BoosterView> view);
    void MarkShown();
    void EndTutorial();
    TutorialHand* Hand() const { return hands_ ? hands_->Instance() : nullptr; }

    std::shared_ptr<TutorialHandProvider> hands_;
    std::shared_ptr<engine::SignalBus> bus_;
    std::shared_ptr<vexmoor::input::Joystick> joystick_;
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<engine::Preferences> store_;
    bool isTutorialShown_ = false;
    bool running_ = false;
    bool handShown_ = false;
    engine::RoutineHandle showing_;
    engine::Subscription created_;
    engine::Subscription boosterUsed_;
    engine::Subscription levelEnding_;
};

}  // namespace game::bowhold
