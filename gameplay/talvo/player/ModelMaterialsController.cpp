/*
 * Remembers the first renderer's materials once, then lets callers replace slots and put the
 * remembered ones back on every target renderer. The snapshot is taken lazily: `taken_` guards it,
 * and whichever comes first of `Start`, a change or a restore triggers it. `SetDeath` is the one
 * path that takes it again.
 */
#include "gameplay/talvo/player/ModelMaterialsController.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace talvo::player {

void ModelMaterialsController::Start() {
    if (!taken_)
        TakeInitialMaterials();
}

const std::vector<std::shared_ptr<engine::Material>>& ModelMaterialsController::InitialMaterials() {
    if (!taken_)
        TakeInitialMaterials();
    return initialMaterials_;
}

engine::MeshRenderer* ModelMaterialsController::FirstRenderer() const {
    return targetRenderers.empty() ? nullptr : targetRenderers.front().Get();
}

void ModelMaterialsController::TakeInitialMaterials() {
    // Set even when there is no first renderer; the remembered look then stays empty and is not
    // retried on later access.
    taken_ = true;
    if (engine::MeshRenderer* first = FirstRenderer())
        initialMaterials_ = first->Materials();
}

void ModelMaterialsController::ChangeMaterialTo(engine::MeshRenderer& renderer,
                                                const std::shared_ptr<engine::Material>& material,
                                                int materialIndex) {
    // The snapshot must precede the write, or the custom material would be remembered as the
    // initial one.
    if (!taken_)
        TakeInitialMaterials();
    renderer.SetMaterial(static_cast<size_t>(materialIndex), material);
    OnCustomMaterialsSet.Invoke();
}

void ModelMaterialsController::ChangeMainMaterialsTo(
    const std::shared_ptr<engine::Material>& material) {
    // Each slot written raises the event through `ChangeMaterialTo`, and one more follows at the
    // end: 2 indexes on 3 live renderers give 7 calls.
    for (int index : mainMaterialsIndexes) {
        for (const auto& renderer : targetRenderers) {
            if (renderer)
                ChangeMaterialTo(*renderer, material, index);
        }
    }
    OnCustomMaterialsSet.Invoke();
}

void ModelMaterialsController::SetDeath(const std::shared_ptr<engine::Material>& material) {
    ChangeMainMaterialsTo(material);
    // Called directly, without the `taken_` test, so it overwrites the look remembered before; if
    // the first renderer is gone, the old look stays.
    TakeInitialMaterials();
}

void ModelMaterialsController::CheckSlot(int index) {
    const auto& initial = InitialMaterials();
    // With 2 remembered materials, 0 and 1 pass, while -1 and 2 throw. `RestoreSlot` indexes the
    // vector unchecked and relies on this test having run.
    if (index < 0 || static_cast<size_t>(index) >= initial.size()) {
        throw std::out_of_range("Model materials of '" + GetGameObject().GetName() + "': slot " +
                                std::to_string(index) + " is not among the " +
                                std::to_string(initial.size()) + " remembered materials");
    }
}

void ModelMaterialsController::RestoreSlot(int index) {
    const auto& initial = InitialMaterials();
    for (const auto& renderer : targetRenderers) {
        if (renderer)
            renderer->SetMaterial(static_cast<size_t>(index), initial[static_cast<size_t>(index)]);
    }
}

void ModelMaterialsController::ReturnInitialMainMaterials() {
    // Without a first renderer nothing is checked or restored, yet the event below is still
    // raised.
    if (FirstRenderer() != nullptr) {
        // Every slot is checked before any changes, so a bad index changes nothing.
        for (int index : mainMaterialsIndexes)
            CheckSlot(index);
        for (int index : mainMaterialsIndexes)
            RestoreSlot(index);
    }
    OnInitialMaterialsSet.Invoke();
}

void ModelMaterialsController::ReturnInitialMaterial(int materialIndex) {
    CheckSlot(materialIndex);
    RestoreSlot(materialIndex);
    OnInitialMaterialsSet.Invoke();
}

}  // namespace talvo::player
