#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class Castle;
class CastleBuilder;
class EnemiesParent;

/// The root of a level's content: builds the castle and the enemies, and ends the level when
/// the last enemy dies (completed) or the castle's defence does (failed).
class LevelView : public engine::Component {
public:
    engine::Handle<game::bowhold::EnemiesParent> enemiesParent;
    engine::Handle<CastleBuilder> castleBuilder;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

    /// Builds the level's castle; its defence's death fails the level.
    void CreateCastle();
    /// Spawns the enemies; the death of the last one completes the level.
    void CreateUnits();

    /// The castle built by `CreateCastle`, or null before.
    game::bowhold::Castle* Castle() const;
    game::bowhold::EnemiesParent* EnemiesParent() const { return enemiesParent.Get(); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("EnemiesParent", &LevelView::enemiesParent, engine::Required{});
        f.Field("castleBuilder", &LevelView::castleBuilder, engine::Required{});
    }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Subscription castleDeath_;
    engine::Subscription unitsCleared_;
};

}  // namespace game::bowhold
