/*
 * Keeps two bow models in step with the current arrow type. Inject stores the provider and must
 * run before Start, which throws without one and otherwise subscribes to type changes.
 */
#include "game/bowhold/weapons/ArrowPlaceholder.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"

namespace game::bowhold {

void ArrowPlaceholder::Inject(std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider) {
    arrowsTypeProvider_ = std::move(arrowsTypeProvider);
}

void ArrowPlaceholder::Start() {
    if (!arrowsTypeProvider_)
        throw std::logic_error("ArrowPlaceholder on '" + GetGameObject().GetName() +
                               "' has no arrow type provider; create it through the container.");
    typeChanged_ = arrowsTypeProvider_->OnTypeChanged([this] { ShowCurrentType(); });
}

// The notice carries no type, so it is read from the provider. A missing model is skipped and the
// other still switched.
void ArrowPlaceholder::ShowCurrentType() {
    bool firework = arrowsTypeProvider_->CurrentArrowType() == ArrowType::Firework;
    if (engine::GameObject* model = fireworkArrow.Get())
        model->SetActive(firework);
    if (engine::GameObject* model = defaultArrow.Get())
        model->SetActive(!firework);
}

}  // namespace game::bowhold
