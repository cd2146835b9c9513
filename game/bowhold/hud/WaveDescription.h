#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
namespace game::levelbased {
class ILevelProvider;
}

namespace game::bowhold {

/// The battle HUD's level label: its authored text is a format whose {0} becomes the current
/// level's number ("Level {0}" reads "Level 3").
class WaveDescription : public engine::Component {
public:
    engine::Handle<engine::Text> waveText;

    void Inject(std::shared_ptr<levelbased::ILevelProvider> levelProvider) {
        levelProvider_ = std::move(levelProvider);
    }
    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("waveText", &WaveDescription::waveText);
    }

private:
    std::shared_ptr<levelbased::ILevelProvider> levelProvider_;
};

}  // namespace game::bowhold
