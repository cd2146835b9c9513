#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/SignalBus.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

/// The shooting hint of the tutorial levels: `content` appears when the level's preview ends
/// and goes for good at the first drag of the bow. On other levels it never shows.
class TutorialView : public engine::Component {
public:
    /// The overlay shown and hidden; none: this object itself.
    engine::Handle<engine::GameObject> content;

    void Inject(std::shared_ptr<engine::SignalBus> bus,
                std::shared_ptr<levelbased::ILevelProvider> levels,
                std::shared_ptr<levelbased::ILevelOrderProvider> order,
                std::shared_ptr<IPlayerInput> input) {
        bus_ = std::move(bus);
        levels_ = std::move(levels);
        order_ = std::move(order);
        input_ = std::move(input);
    }
    void Start() override;
    bool IsShown() const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("content", &TutorialView::content);
    }

private:
    engine::GameObject& Content() const;
    void Show();
    void Hide();

    std::shared_ptr<engine::SignalBus> bus_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<levelbased::ILevelOrderProvider> order_;
    std::shared_ptr<IPlayerInput> input_;
    engine::Subscription previewEnded_;
    engine::Subscription dragStarted_;
};

}  // namespace game::bowhold
