#pragma once

#include <string>

#include "engine/di/SceneContext.h"

namespace game::bowhold {

/// Binds what unit and arrow templates are injected with in the test battle: the unit and
/// arrow factories with their providers, the targets registry and the shot settings.
class TestBattleInstaller : public engine::MonoInstaller {
public:
    /// Resource path of the archers' shot settings. Default "Settings/ShootSettings".
    std::string shootSettings = "Settings/ShootSettings";

    void InstallBindings(engine::Container& container) override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("shootSettings", &TestBattleInstaller::shootSettings);
    }
};

}  // namespace game::bowhold
