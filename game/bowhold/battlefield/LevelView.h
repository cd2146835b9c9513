#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/castle/Castle.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class CastleBuilder;
class EnemiesParent;

/// The root of a level's content: builds the castle and the enemies, and ends the level when
/// the last enemy dies (completed) or the castle's defence does (failed).
class LevelView : public engine::Component {
public:
    engine::Handle<game::bowhold::EnemiesParent> enemiesParent;
    engine::Handle<CastleBuilder> castleBuilder;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

    /// Makes the area the holder of what its battles shed (arrows, broken pieces, dropped gear),
    /// so all of it goes with the area when the next level replaces it.
    void Awake() override;

    /// Builds the level's castle and follows it (`WatchCastle`).
    void CreateCastle();
    /// Takes `castle` as the level's castle: the death of its defence fails the level.
    void WatchCastle(game::bowhold::Castle& castle);
    /// Spawns the enemies; the death of the last one completes the level.
    void CreateUnits();

    /// The castle built by `CreateCastle`; null before, or once it is gone.
    game::bowhold::Castle* Castle() const { return castle_.Get(); }
    game::bowhold::EnemiesParent* EnemiesParent() const { return enemiesParent.Get(); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("EnemiesParent", &LevelView::enemiesParent, engine::Required{});
        f.Field("castleBuilder", &LevelView::castleBuilder, engine::Required{});
    }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Handle<game::bowhold::Castle> castle_;
    engine::Subscription castleDeath_;
    engine::Subscription unitsCleared_;
};

}  // namespace game::bowhold
