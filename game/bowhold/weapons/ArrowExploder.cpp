/*
 * Waits for the arrow's OnStuck, then sets off the exploder and hides the model; if either is
 * gone, the other step still runs.
 */
#include "game/bowhold/weapons/ArrowExploder.h"

#include "engine/core/GameObject.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/Exploder.h"

namespace game::bowhold {

void ArrowExploder::Start() {
    if (Arrow* shot = arrow.Get())
        stuck_ = shot->OnStuck.Subscribe([this] { Explode(); });
}

void ArrowExploder::Explode() {
    if (Exploder* blast = exploder.Get())
        blast->Explode();
    if (engine::GameObject* model = arrowModel.Get())
        model->SetActive(false);
}

}  // namespace game::bowhold
