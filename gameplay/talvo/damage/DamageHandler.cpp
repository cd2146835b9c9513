/*
 * Tracks an object's health as an integer: Awake sets it from the start fraction, damage lowers it
 * and announces each loss, and the first loss to reach 0 also announces the death. Before Awake
 * health is 0, so damage is refused.
 */
#include "gameplay/talvo/damage/DamageHandler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/talvo/damage/Rounding.h"

namespace talvo::damage {

void DamageHandler::Awake() {
    currentHealth = CeilToInt(normalizedStartHealth * static_cast<float>(maxHealth));
}

float DamageHandler::CurrentNormalizedHealth() const {
    return static_cast<float>(currentHealth) / static_cast<float>(maxHealth);
}

bool DamageHandler::HandleDamage(int32_t damageAmount) {
    // Clamping to what is left keeps health from dropping below 0: 50 damage at 30 health takes
    // 30.
    const int32_t amount = std::min(damageAmount, currentHealth);
    if (amount <= 0)
        return false;
    const int32_t from = currentHealth;
    currentHealth -= amount;
    onDamageTaken_.Invoke({from, currentHealth});
    // A listener may land the killing hit itself, inside this notice: that hit announced the
    // death already.
    if (currentHealth <= 0 && !deathAnnounced_) {
        deathAnnounced_ = true;
        onDeath_.Invoke();
    }
    return true;
}

void DamageHandler::SetMaxHealth(int32_t newAmount, bool currentIsRelative) {
    if (newAmount < 1)
        throw std::invalid_argument("Health of '" + GetGameObject().GetName() +
                                    "': the maximum must be at least 1, got " +
                                    std::to_string(newAmount) + "; health left unchanged");
    if (currentIsRelative) {
        // The fraction needs the old maximum, so `maxHealth` changes last: 50 of 100 with a new
        // maximum of 25 gives 12.5, rounded up to 13.
        const float fraction = static_cast<float>(currentHealth) / static_cast<float>(maxHealth);
        currentHealth = CeilToInt(fraction * static_cast<float>(newAmount));
    }
    maxHealth = newAmount;
}

}  // namespace talvo::damage
