/*
 * Sets up live enemies for the effect tests without the shipped assets: materials, a particle
 * template and a state resolver are written to a temporary folder, and the enemy is put together
 * as JSON. A test spawns an enemy, hits it through its UnitDefence and advances frames; the hit
 * queues a status and the next frame switches to it. Results are read through the pointers
 * gathered at spawning. Tests also reach into the JSON by index and path, so its child order and
 * ids matter to them.
 */
#pragma once

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../TempFolder.h"
#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/effects/EffectsMachine.h"
#include "game/bowhold/effects/EnemyEffectsStarter.h"
#include "game/bowhold/effects/EntityEffectsState.h"
#include "game/bowhold/effects/Registration.h"
#include "game/bowhold/units/ForwardMovement.h"
#include "game/bowhold/units/Registration.h"
#include "game/bowhold/units/UnitDefence.h"
#include "gameplay/talvo/damage/AttackInfo.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/player/ParticlesPlaceholder.h"
#include "gameplay/talvo/player/Registration.h"

namespace effectstest {

using talvo::damage::AttackModifierType;

/// A status state of the enemy template: its component type and fields.
inline nlohmann::json StateObject(const std::string& name, const std::string& type,
                                  nlohmann::json fields) {
    // The name serves three times: as the object's name, as the StateId the resolver's records are
    // matched with, and as the component id that {"ref": "Frozen"} and the like point to.
    fields["StateId"] = name;
    fields["effectsView"] = {{"ref", "view"}};
    fields["materialsController"] = {{"ref", "materials"}};
    return {{"name", name},
            {"components", {{{"type", type}, {"id", name}, {"fields", std::move(fields)}}}}};
}

/// An enemy of 100 health walking at 2 m/s in a "Skin" material, with particle anchors at its
/// head, elbows and body, and an effects machine of three states: "Default", "Frozen" (3 s at
/// 0.2 of its speed, "Frozen" material) and "Burning" (3 s of "Flame" particles, "Burnt"
/// material). The resolver maps Freezing to "Frozen", Burning to "Burning" and Electric to a
/// "Shock" the enemy does not have.
inline nlohmann::json EnemyTemplate() {
    // The order head, left elbow, right elbow, body is relied on: Spawn takes the first four
    // children as anchors and Flames counts in the same order.
    nlohmann::json anchors = nlohmann::json::array();
    for (const char* anchor : {"head", "leftElbow", "rightElbow", "body"})
        anchors.push_back({{"name", anchor},
                           {"id", anchor},
                           {"components", {{{"type", "ParticlesPlaceholder"}}}}});
    // Neither the durations nor slowDegree are set here, so the 3 s and the 0.2 that the tests
    // count on are the components' defaults. ForwardMovement has no id, so "movement" refers to
    // the enemy object that carries it.
    nlohmann::json states = {
        StateObject("Default", "DefaultState", nlohmann::json::object()),
        StateObject("Frozen", "FrozenState",
                    {{"movement", {{"ref", "enemy"}}}, {"frozenMaterial", "Materials/Frozen"}}),
        StateObject(
            "Burning", "BurningState",
            {{"burningParticles", "Effects/Flame"}, {"burningMaterial", "Materials/Burnt"}})};
    // The starter must stay the second component and availableEffects must keep this order: tests
    // patch "components/1" by path and take availableEffects[2] as "Burning".
    nlohmann::json effects = {
        {"name", "Effects"},
        {"id", "effects"},
        {"components",
         {{{"type", "EffectsMachine"},
           {"id", "machine"},
           {"fields", {{"defaultState", {{"ref", "Default"}}}, {"autoInitialized", true}}}},
          {{"type", "EnemyEffectsStarter"},
           {"fields",
            {{"unitDefence", {{"ref", "enemy"}}},
             {"effectsMachine", {{"ref", "machine"}}},
             {"availableEffects",
              {{{"ref", "Default"}}, {{"ref", "Frozen"}}, {{"ref", "Burning"}}}},
             {"stateResolver", "Settings/StateResolver"},
             {"runtimeStateParent", {{"ref", "effects"}}}}}}}},
        {"children", states}};
    // Pushed after the four anchors, so it is child 4, the index used in the tests' JSON paths.
    anchors.push_back(effects);
    return {{"name", "Enemy"},
            {"id", "enemy"},
            {"components",
             {{{"type", "DamageHandler"}, {"fields", {{"maxHealth", 100}}}},
              {{"type", "AttackReceiver"}},
              {{"type", "UnitDefence"}},
              {{"type", "ForwardMovement"}, {"fields", {{"movesSpeed", 2}}}},
              {{"type", "MeshRenderer"},
               {"id", "look"},
               {"fields", {{"mesh", "Box"}, {"materials", {{{"name", "Skin"}}}}}}},
              {{"type", "ModelMaterialsController"},
               {"id", "materials"},
               {"fields", {{"targetRenderers", {{{"ref", "look"}}}}}}},
              {{"type", "EnemyEffectsView"},
               {"id", "view"},
               {"fields",
                {{"HeadParticlesPlaceholder", {{"ref", "head"}}},
                 {"LeftElbowParticlesPlaceholder", {{"ref", "leftElbow"}}},
                 {"RightElbowParticlesPlatPlaceholder", {{"ref", "rightElbow"}}},
                 {"BodyParticlesPlaceholder", {{"ref", "body"}}}}}}}},
            {"children", anchors}};
}

/// The parts of an instantiated enemy that the tests read.
struct Enemy {
    // The struct owns nothing: its pointers lead into the world and dangle once the enemy is
    // destroyed.
    engine::GameObject* object = nullptr;
    game::bowhold::UnitDefence* defence = nullptr;
    game::bowhold::ForwardMovement* movement = nullptr;
    engine::MeshRenderer* look = nullptr;
    game::bowhold::EffectsMachine* machine = nullptr;
    game::bowhold::EnemyEffectsStarter* starter = nullptr;
    std::array<engine::GameObject*, 4> anchors{};

    float Speed() const { return movement->MoveSpeed(); }
    std::string Material() const { return look->GetMaterial(0)->GetName(); }
    std::string Status() const {
        // With no current state the result is an empty string, so a comparison with a status name
        // fails instead of reading through null.
        auto* current = machine->currentActiveState.Get();
        return current == nullptr ? "" : current->StateId();
    }
    /// Live "Flame" instances at the head, left elbow, right elbow and body.
    std::array<int, 4> Flames() const {
        std::array<int, 4> counts{};
        for (size_t i = 0; i < anchors.size(); ++i) {
            // A flame marked for destruction can still be among the children, so it is left out of
            // the count.
            for (const auto& child : anchors[i]->Children())
                counts[i] += child->GetName() == "Flame" && !child->IsDestroying();
        }
        return counts;
    }
};

/// Assets in a fresh folder, the components registered, and enemies made from the template.
class EffectsTest : public enginetest::ManualEngineTest {
protected:
    EffectsTest() {
        engine::Resources::SetRoot(folder.Path().string());
        engine::RegisterRenderComponents();
        talvo::damage::RegisterDamageComponents();
        talvo::player::RegisterPlayerComponents();
        game::bowhold::RegisterUnitComponents();
        game::bowhold::RegisterEffectComponents();
        Write("Materials/Frozen", R"({"name": "Frozen", "color": [0.7, 0.9, 1, 1]})");
        Write("Materials/Burnt", R"({"name": "Burnt", "color": [0.1, 0.1, 0.1, 1]})");
        Write("Effects/Flame", R"({"name": "Flame"})");
        // Freezing has two records and the first, "Frozen", must win. "Shock" has no state on the
        // enemy, so an Electric hit on its own must change nothing.
        Write("Settings/StateResolver", R"({"modifierStates": [
            {"modifier": "Freezing", "effectsStateId": "Frozen"},
            {"modifier": "Burning", "effectsStateId": "Burning"},
            {"modifier": "Electric", "effectsStateId": "Shock"},
            {"modifier": "Freezing", "effectsStateId": "Burning"}]})");
    }
    // The body runs before the members are destroyed, so the root has left the temporary folder by
    // the time that member goes.
    ~EffectsTest() override { engine::Resources::SetRoot(previousRoot); }

    // Takes the path without its extension: "Materials/Frozen" becomes Materials/Frozen.json in
    // the folder. The stream is a temporary that closes at the end of its statement, so the file
    // is complete before anything loads it. A second write to the same path replaces the text.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = folder.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// A new enemy from `json`, started (one frame run).
    Enemy Spawn(const nlohmann::json& json = EnemyTemplate()) {
        Enemy enemy;
        // A bad template ends the call here with an engine::ResourceError, so no frame is run for
        // it.
        enemy.object = engine::Template::FromObject(json, "Units/Enemy.json")->Instantiate(world);
        enemy.defence = enemy.object->GetComponent<game::bowhold::UnitDefence>();
        enemy.movement = enemy.object->GetComponent<game::bowhold::ForwardMovement>();
        enemy.look = enemy.object->GetComponent<engine::MeshRenderer>();
        enemy.machine = enemy.object->GetComponentInChildren<game::bowhold::EffectsMachine>();
        enemy.starter = enemy.object->GetComponentInChildren<game::bowhold::EnemyEffectsStarter>();
        for (size_t i = 0; i < enemy.anchors.size(); ++i)
            enemy.anchors[i] = &enemy.object->GetTransform().GetChild(i)->GetGameObject();
        Frame();
        return enemy;
    }

    /// An instant hit of `damage` with `tags`.
    static void Hit(Enemy& enemy, std::vector<AttackModifierType> tags, int damage = 10) {
        // No frame is run here, so the caller must advance one before the status shows.
        talvo::damage::InitialAttack hit;
        hit.Damage = damage;
        hit.Types = std::move(tags);
        enemy.defence->InitialAffectWith(hit);
    }

    // A frame is 0.02 s: 2.9 s gives 145 frames and 0.2 s gives 10. Rounding rather than
    // truncating keeps a quotient just under a whole number from losing a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02))); }

    // Filled by its initializer before the constructor body replaces the root; the destructor
    // needs the old value.
    std::string previousRoot = engine::Resources::Root();
    testsupport::TempFolder folder;
};

}  // namespace effectstest
