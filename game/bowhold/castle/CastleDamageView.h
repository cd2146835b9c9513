#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/resources/FieldChecks.h"

namespace talvo::damage {
class DamageHandler;
}

namespace game::bowhold {

class Castle;
class SectionPart;

/// Shows the castle's damage: as its health falls, stones of the sections' upper parts are
/// knocked upwards and vanish, highest first, in proportion to the health lost; when the level
/// is lost the rest go in a short burst (`ThrowAll`). Prepared at every level start.
class CastleDamageView : public engine::Component {
public:
    /// Default: the castle on the view's own object.
    engine::Handle<game::bowhold::Castle> castle;
    /// Share of the candidate parts that fall while health drops. Default 0.7; 0 to 1.
    float fallPartsPercent = 0.7f;
    /// Seconds a thrown part takes to shrink away. Default 0.3.
    float disappearTime = 0.3f;
    /// Seconds a thrown part flies before it shrinks. Default 0.6.
    float timeBeforeDisappear = 0.6f;
    /// Impulse on a thrown part, N·s. Default 30.
    float force = 30.0f;
    /// Spread of the throw about world up, degrees per Euler angle. Default 35.
    float randomAngle = 35.0f;
    /// Share of each section's parts, from the top, that may fall while health drops.
    /// Default 0.8; 0 to 1.
    float heightCoef = 0.8f;
    /// Seconds over which the final throw spreads. Default 0.5.
    float finalDuration = 0.5f;
    /// Steps of the final throw; 0 throws everything at once. Default 10.
    int32_t iterationsAmount = 10;

    void Inject(engine::Optional<engine::SignalBus> signalBus);
    void Awake() override;
    void Start() override;

    /// Chooses the parts that fall as health drops and queues the rest for the final throw,
    /// then follows the castle's health. Runs at every `LevelStarted`.
    void SetUp();
    /// The final throw: the parts not chosen to fall, in `iterationsAmount` even steps over
    /// `finalDuration`, the remainder at the end. Parts still waiting to fall stay.
    void ThrowAll();
    /// Knocks `part` upwards within `randomAngle` of up, spinning, and has it shrink away and
    /// deactivate after `timeBeforeDisappear`.
    void Throw(SectionPart& part);

    /// Parts chosen to fall as health drops (0 before set-up or with no parts).
    int32_t TotalPartsAmount() const { return totalPartsAmount_; }
    /// Share of `TotalPartsAmount` fallen so far, 0 to 1.
    float CurrentPercent() const;
    const std::deque<engine::Handle<SectionPart>>& SectionPartsQueue() const {
        return sectionPartsQueue_;
    }
    const std::deque<engine::Handle<SectionPart>>& FinalParts() const { return finalParts_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("castle", &CastleDamageView::castle);
        f.Field("fallPartsPercent", &CastleDamageView::fallPartsPercent, engine::InRange{0.0, 1.0});
        f.Field("disappearTime", &CastleDamageView::disappearTime, engine::AtLeast{0.0f});
        f.Field("timeBeforeDisappear", &CastleDamageView::timeBeforeDisappear,
                engine::AtLeast{0.0f});
        f.Field("force", &CastleDamageView::force);
        f.Field("randomAngle", &CastleDamageView::randomAngle, engine::AtLeast{0.0f});
        f.Field("heightCoef", &CastleDamageView::heightCoef, engine::InRange{0.0, 1.0});
        f.Field("finalDuration", &CastleDamageView::finalDuration, engine::AtLeast{0.0f});
        f.Field("iterationsAmount", &CastleDamageView::iterationsAmount, engine::AtLeast{0});
    }

private:
    void OnDamageTaken();
    void ThrowFrom(std::deque<engine::Handle<SectionPart>>& queue, size_t count);
    engine::Routine FinalThrow();

    std::shared_ptr<engine::SignalBus> signalBus_;
    /// The castle's health followed since the set-up.
    engine::Handle<talvo::damage::DamageHandler> health_;
    engine::Subscription levelStarted_;
    engine::Subscription damageTaken_;
    int32_t totalPartsAmount_ = 0;
    /// Parts thrown from `sectionPartsQueue_` since the set-up.
    int32_t fallenParts_ = 0;
    std::deque<engine::Handle<SectionPart>> sectionPartsQueue_;
    std::deque<engine::Handle<SectionPart>> finalParts_;
};

}  // namespace game::bowhold
