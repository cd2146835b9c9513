/*
 * Sets up obstacle tests without the full game: a physics world, the shipped presets and an
 * obstacles parent whose dependencies are handed over directly. The container and the parent are
 * given the same `targets` object, so what the obstacles register there is what tests count and
 * query. Derived tests place obstacles through `parent`, add enemies with `Enemy`, and deal damage
 * with `Hit` or `Break`. Changes at an object's death show at once, but its destruction waits for
 * the next `Frame()`.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "game/bowhold/castle/ObstaclesParent.h"
#include "game/bowhold/installer/Registration.h"
#include "game/bowhold/obstacles/ObstaclePresetFactory.h"
#include "game/bowhold/obstacles/ObstaclesPresetProvider.h"
#include "game/bowhold/obstacles/ObstaclesPresetView.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/units/UnitsFixture.h"
#include "gameplay/talvo/damage/AttackInfo.h"

namespace obstaclestest {

/// The shipped obstacle presets placed by an obstacles parent at (5, 0, 0) in a physics
/// world; enemies are boxes of the units fixture with a collider, so explosions find them.
class ObstaclesTest : public unitstest::UnitsTest {
protected:
    // The old root is taken before the constructor body changes it and put back by the destructor,
    // so later tests in the same process are not affected.
    ObstaclesTest() : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        // The root is already set and the battle components are registered before settings are
        // loaded and templates are built from them.
        game::bowhold::RegisterBattleComponents();
        presets = std::make_shared<game::bowhold::ObstaclesPresetProvider>(
            *engine::Resources::LoadSettings<game::bowhold::ObstaclesPresetProvider>(
                "Settings/ObstaclesPresetProvider"));
        container.Bind<corvane::core::InjectingTemplateFactory>().AsSingle();
        container.Bind<game::bowhold::ObstaclesPresetProvider>().FromInstance(presets);
        container.Bind<game::bowhold::IObstaclePresetFactory>()
            .To<game::bowhold::ObstaclePresetFactory>()
            .AsSingle();
        container.Bind<game::bowhold::TargetsProvider>().FromInstance(targets);
        container.Build();
        engine::GameObject* row = world.CreateObject("Obstacles");
        // Slots are measured from this row, so a preset at local x 0 stands at world x 5 and one
        // at local x 10 at world x 15.
        row->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        parent = row->AddComponent<game::bowhold::ObstaclesParent>();
        // The parent was added with `AddComponent` and not made by the container, so it gets its
        // factory and targets by hand.
        parent->Inject({container.Resolve<game::bowhold::IObstaclePresetFactory>()}, targets);
    }
    ~ObstaclesTest() override { engine::Resources::SetRoot(previousRoot_); }

    /// An enemy of `health` with a 1 m box collider, at `position`.
    unitstest::DefenceParts Enemy(int health, const engine::Vec3& position) {
        unitstest::DefenceParts parts = MakeDefence(health, "Enemy");
        parts.object->GetTransform().SetPosition(position);
        parts.object->AddComponent<engine::BoxCollider>();
        return parts;
    }

    static talvo::damage::InitialAttack Hit(int damage) {
        talvo::damage::InitialAttack hit;
        hit.Damage = damage;
        return hit;
    }
    /// Hits the preset's defence for all its health.
    static void Break(game::bowhold::ObstaclesPresetView& view) {
        // The hit goes through the defence and not straight to the damage handler, so the
        // obstacle's own death steps run.
        view.ObstacleDefence->InitialAffectWith(Hit(100000));
    }
    size_t PlayerTargets() const {
        return targets->Targets().at(game::bowhold::TargetOwner::Player).size();
    }

    // Built before the constructor body runs, so the physics world exists before the first
    // collider is added.
    engine::PhysicsWorld physics{engine};
    /// The shipped asset, copied: a test may change its list.
    std::shared_ptr<game::bowhold::ObstaclesPresetProvider> presets;
    std::shared_ptr<game::bowhold::TargetsProvider> targets =
        std::make_shared<game::bowhold::TargetsProvider>();
    engine::Container container;
    game::bowhold::ObstaclesParent* parent = nullptr;

private:
    std::string previousRoot_;
};

}  // namespace obstaclestest
