#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/resources/FieldChecks.h"

namespace talvo::damage {

/// Health before and after one handled hit.
struct HandledDamageInfo {
    int32_t FromHealth = 0;
    int32_t ToHealth = 0;
};

/// The health of a scene object. Damage is taken as given (no scaling), clamped to what is
/// left; it never heals. Dies once, on the hit that brings health to 0.
class DamageHandler : public engine::Component {
public:
    /// Default 100; at least 1.
    int32_t maxHealth = 100;
    /// Fraction of `maxHealth` to start with, rounded up. Default 1; within 0..1.
    float normalizedStartHealth = 1.0f;

    engine::Event<HandledDamageInfo>& OnDamageTaken() { return onDamageTaken_; }
    /// After the damage notice of the killing hit.
    engine::Event<>& OnDeath() { return onDeath_; }

    int32_t CurrentHealth() const { return currentHealth; }
    int32_t MaxHealth() const { return maxHealth; }
    /// `CurrentHealth / MaxHealth`.
    float CurrentNormalizedHealth() const;

    /// True when health changed; zero, negative, or any damage once dead, changes nothing and
    /// fires nothing.
    bool HandleDamage(int32_t damageAmount);
    /// With `currentIsRelative` the health keeps its fraction of the maximum (rounded up),
    /// otherwise it stays. No notice fires. Throws `std::invalid_argument` for an amount below
    /// 1, changing nothing.
    void SetMaxHealth(int32_t newAmount, bool currentIsRelative);

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("maxHealth", &DamageHandler::maxHealth, engine::AtLeast{1});
        f.Field("normalizedStartHealth", &DamageHandler::normalizedStartHealth,
                engine::InRange{0.0, 1.0});
    }

private:
    engine::Event<HandledDamageInfo> onDamageTaken_;
    engine::Event<> onDeath_;
    int32_t currentHealth = 0;
    bool deathAnnounced_ = false;
};

}  // namespace talvo::damage
