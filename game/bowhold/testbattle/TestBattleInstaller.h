#pragma once

#include "engine/di/SceneContext.h"

namespace game::bowhold {

/// Binds what unit and arrow templates are injected with in the test battle: the unit and
/// arrow factories with their providers, the targets registry and the shot settings.
class TestBattleInstaller : public engine::MonoInstaller {
public:
    void InstallBindings(engine::Container& container) override;

    template <typename F>
    static void Describe(F&) {}
};

}  // namespace game::bowhold
