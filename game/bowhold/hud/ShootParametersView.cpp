/*
 * Turns the player's input into two labels. Start hides the object, saves the label texts as
 * formats and subscribes to the input. The start event shows the object, each drag rewrites the
 * labels, and the end event passes the values to the last-shot view and hides the object again.
 */
#include "game/bowhold/hud/ShootParametersView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/bowhold/hud/LastShootParametersView.h"
#include "game/bowhold/shooting/IPlayerInput.h"

namespace game::bowhold {

int ShotForce(float strength) {
    return static_cast<int>(strength * 100.0f);
}

int ShotAngle(engine::Vec2 direction) {
    // The joystick gives a unit vector or zero; clamping keeps a rounding overshoot in acos.
    const double cosine = std::clamp(-static_cast<double>(direction.x), -1.0, 1.0);
    // Truncated before the sign is applied, so up and down mirror each other: (-0.6, 0.8) has
    // cosine 0.6, about 53.13 degrees, and gives -53, while (-0.6, -0.8) gives 53.
    const int degrees = static_cast<int>(std::acos(cosine) * 180.0 / std::numbers::pi);
    return direction.y > 0.0f ? -degrees : degrees;
}

void ShootParametersView::Start() {
    GetGameObject().SetActive(false);
    if (engine::Text* label = force.Get())
        forceFormat = label->GetText();
    if (engine::Text* label = angle.Get())
        angleFormat = label->GetText();
    if (playerInput_ == nullptr)
        return;
    started_ = playerInput_->OnStart.Subscribe([this] { GetGameObject().SetActive(true); });
    dragged_ = playerInput_->OnDrag.Subscribe([this](engine::Vec2) { UpdateLabels(); });
    ended_ = playerInput_->OnEnd.Subscribe([this] { OnShotEnded(); });
}

// playerInput_ needs no check here: this runs only from the drag subscription, which Start makes
// only when the input exists.
void ShootParametersView::UpdateLabels() {
    if (engine::Text* label = force.Get())
        label->SetText(engine::Format(forceFormat, ShotForce(playerInput_->Strength())));
    if (engine::Text* label = angle.Get())
        label->SetText(engine::Format(angleFormat, ShotAngle(playerInput_->Direction())));
}

void ShootParametersView::OnShotEnded() {
    if (LastShootParametersView* last = lastShootParametersView.Get()) {
        last->UpdateParameters(ShotForce(playerInput_->Strength()),
                               ShotAngle(playerInput_->Direction()));
    }
    GetGameObject().SetActive(false);
}

void ShootParametersView::OnDestroy() {
    started_.Reset();
    dragged_.Reset();
    ended_.Reset();
}

}  // namespace game::bowhold
