#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/FieldChecks.h"

namespace talvo::player {

/// Swaps the materials of a unit's renderers for status and death looks, and restores the
/// look it remembers (the first renderer's materials).
class ModelMaterialsController : public engine::Component {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> targetRenderers;
    /// Slots that carry the unit's look. Default [0].
    std::vector<int> mainMaterialsIndexes{0};

    engine::Event<> OnInitialMaterialsSet;
    engine::Event<> OnCustomMaterialsSet;

    /// The remembered look: the first renderer's slots, taken before the first frame (after
    /// every renderer of the unit has built its materials) or at the first change before that.
    const std::vector<std::shared_ptr<engine::Material>>& InitialMaterials();

    void ChangeMainMaterialsTo(const std::shared_ptr<engine::Material>& material);
    void ChangeMaterialTo(engine::MeshRenderer& renderer,
                          const std::shared_ptr<engine::Material>& material, int materialIndex);
    /// Puts on the death look and remembers it, so later restores keep it.
    void SetDeath(const std::shared_ptr<engine::Material>& material);
    /// Throws `std::out_of_range`, changing nothing, when a main slot is not remembered.
    void ReturnInitialMainMaterials();
    /// Throws `std::out_of_range` when the remembered look has no slot `materialIndex`.
    void ReturnInitialMaterial(int materialIndex);

    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("targetRenderers", &ModelMaterialsController::targetRenderers, engine::Required{});
        f.Field("mainMaterialsIndexes", &ModelMaterialsController::mainMaterialsIndexes,
                engine::NonNegative{});
    }

private:
    engine::MeshRenderer* FirstRenderer() const;
    void TakeInitialMaterials();
    /// Throws `std::out_of_range` when the remembered look has no slot `index`.
    void CheckSlot(int index);
    /// Restores slot `index` of every renderer from the remembered look.
    void RestoreSlot(int index);

    std::vector<std::shared_ptr<engine::Material>> initialMaterials_;
    bool taken_ = false;
};

}  // namespace talvo::player
