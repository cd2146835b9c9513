#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/effects/EnemyEffectsView.h"
#include "game/bowhold/effects/IEffectsState.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"
#include "gameplay/talvo/statemachine/State.h"

namespace engine {
class Material;
}

namespace game::bowhold {

/// Accepts an empty resource path or one that names an existing asset file.
struct AssetPathCheck {
    std::optional<std::string> operator()(const std::string& path) const;
};

/// The material described by the `MaterialDesc` settings asset at `path`; null for an empty
/// path. Throws `engine::ResourceError` naming the file when it cannot be read.
std::shared_ptr<engine::Material> LoadMaterial(const std::string& path);

/// Base of the status states of an enemy's effects machine: each on its own scene object,
/// which is active while the status is current.
class EntityEffectsState : public talvo::statemachine::State, public IEffectsState {
public:
    /// The status name ("StateId" in templates).
    std::string stateId;
    engine::Handle<EnemyEffectsView> effectsView;
    engine::Handle<talvo::player::ModelMaterialsController> materialsController;

    const std::string& StateId() const override { return stateId; }
    bool IsCompleted() const override { return State::IsCompleted(); }
    engine::Task<> Enter() override = 0;
    engine::Task<> Exit() override = 0;

    template <typename F>
    static void DescribeEffectsState(F& f) {
        DescribeState(f);
        f.Field("StateId", &EntityEffectsState::stateId, engine::NotEmpty{});
        f.Field("effectsView", &EntityEffectsState::effectsView);
        f.Field("materialsController", &EntityEffectsState::materialsController);
    }
};

}  // namespace game::bowhold
