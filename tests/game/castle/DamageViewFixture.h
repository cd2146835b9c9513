/*
 * Builds a small castle in a manual engine world so that tests can damage it and see which stones
 * come loose. BuildCastle makes the root, then each section with its stones, and sets up health
 * last. Hit then sends damage to the root's handler, while ThrownCount, Thrown and Height read the
 * outcome from the stones. The health, view and sectionParts fields are filled during the build,
 * so BuildCastle has to run before Hit or a count of stones.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDamageView.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/castle/CastleSection.h"
#include "game/bowhold/castle/CastleSectionDamageView.h"
#include "game/bowhold/castle/SectionPart.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace castletest {

/// A castle built in code: sections of stacked stones (part i of a section 0.5 m above part
/// i − 1, so heights never tie) under a damage view, with a pool of 1000 health spread evenly.
class DamageViewTest : public enginetest::ManualEngineTest {
protected:
    /// A castle whose section i has `parts[i]` stones.
    game::bowhold::Castle& BuildCastle(const std::vector<int>& parts) {
        engine::GameObject* root = world.CreateObject("Castle");
        health = root->AddComponent<talvo::damage::DamageHandler>();
        root->AddComponent<talvo::damage::AttackReceiver>();
        auto* defence = root->AddComponent<game::bowhold::CastleDefence>();
        view = root->AddComponent<game::bowhold::CastleDamageView>();
        auto* castle = root->AddComponent<game::bowhold::Castle>();
        castle->Defence = defence;
        castle->CastleDamageView = view;
        view->castle = castle;
        // The share is an integer division: three sections get 333 each, 999 together. An empty
        // list skips the loop, so nothing is divided by zero.
        for (size_t s = 0; s < parts.size(); ++s)
            castle->InstallSection(Section(*root, int(s), parts[s], 1000 / int(parts.size())));
        castle->SetUpHealth();
        return *castle;
    }

    game::bowhold::CastleSection& Section(engine::GameObject& root, int index, int parts,
                                          int32_t sectionHealth) {
        engine::GameObject* object =
            world.CreateObject("Section" + std::to_string(index), &root.GetTransform());
        object->GetTransform().SetPosition({-4.0f * float(index), 0.0f, 0.0f});
        std::vector<game::bowhold::SectionPart*> own;
        // The index shifts a section's stones by 0.01 per section, so stones of neighbouring
        // sections differ in height too: stone 1 stands at 0.5 in section 0 and at 0.52 in section
        // 2.
        for (int i = 0; i < parts; ++i)
            own.push_back(&Stone(*object, float(i) * 0.5f + 0.01f * float(index)));
        auto* damageView = object->AddComponent<game::bowhold::CastleSectionDamageView>();
        auto* section = object->AddComponent<game::bowhold::CastleSection>();
        section->MaxHealth = sectionHealth;
        section->CastleSectionDamageView = damageView;
        // Appended in build order, so sectionParts[i] belongs to section i as long as a test
        // builds one castle.
        sectionParts.push_back(own);
        return *section;
    }

    game::bowhold::SectionPart& Stone(engine::GameObject& section, float height) {
        engine::GameObject* stone = world.CreateObject("Stone", &section.GetTransform());
        stone->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
        stone->AddComponent<engine::Rigidbody>()->mass = 4.0f;
        stone->AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.4f);
        return *stone->AddComponent<game::bowhold::SectionPart>();
    }

    /// Takes `percent` of the maximum health off in one hit.
    void Hit(float percent) {
        // Adding 0.5 before the cast rounds to the nearest whole point: 50 percent of 999 is
        // 499.5, which becomes 500.
        health->HandleDamage(int32_t(float(health->MaxHealth()) * percent / 100.0f + 0.5f));
    }

    // A stone counts as thrown once its body is not kinematic, so a stone still held in the wall
    // must have a kinematic body.
    static bool Thrown(const game::bowhold::SectionPart& part) { return !part.rb->isKinematic; }
    int ThrownCount() const {
        int thrown = 0;
        for (const auto& section : sectionParts)
            thrown += int(std::count_if(section.begin(), section.end(),
                                        [](auto* part) { return Thrown(*part); }));
        return thrown;
    }
    static float Height(const game::bowhold::SectionPart& part) {
        return part.GetTransform().Position().y;
    }

    talvo::damage::DamageHandler* health = nullptr;
    game::bowhold::CastleDamageView* view = nullptr;
    /// Each section's stones, lowest first.
    std::vector<std::vector<game::bowhold::SectionPart*>> sectionParts;
};

}  // namespace castletest
