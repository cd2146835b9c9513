#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "game/bowhold/weapons/ArrowType.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "gameplay/talvo/damage/AttackReceiver.h"

namespace game::bowhold {

class AllyRangeUnit;
class Arrow;
class EffectsMachine;
class Shield;
class Unit;
class UnitDefence;

/// Two physics layers that must not meet.
struct LayerPair {
    int a = 0;
    int b = 0;

    template <typename F>
    static void Describe(F& f) {
        f.Field("a", &LayerPair::a, engine::InRange{0, 31});
        f.Field("b", &LayerPair::b, engine::InRange{0, 31});
    }
};

/// The scripted test battle: spawns the enemies and the castle archers, sends every living
/// enemy against the wall, and has the archers loose volleys of each arrow type in turn. Logs
/// one line ("units: ...") the first time each kind of event happens.
class UnitsTestBattle : public engine::Component {
public:
    engine::Handle<UnitsSpawner> enemies;
    engine::Handle<UnitsSpawner> archers;
    /// The wall's receiver; its object carries the wall's health.
    engine::Handle<talvo::damage::AttackReceiver> wall;
    /// Seconds between two target updates of the enemies. Default 0.5.
    float retargetInterval = 0.5f;
    /// Layer pairs kept apart in the physics world (a unit's body and its parts).
    std::vector<LayerPair> separateLayers;
    /// Arrow types of the volleys, in turn. Default plain, fire, ice, firework.
    std::vector<ArrowType> volleyArrows{ArrowType::Default, ArrowType::Fire, ArrowType::Ice,
                                        ArrowType::Firework};
    /// Seconds from the start to the first draw. Default 1.5.
    float firstVolleyTime = 1.5f;
    /// Seconds from one draw to the next. Default 2.5.
    float volleyInterval = 2.5f;
    /// Seconds the archers draw before they release. Default 0.8.
    float drawDuration = 0.8f;
    /// Elevation of the shots, degrees. Default 30.
    float shootAngle = 30.0f;
    /// Elevation of the shots at targets nearer than `lobRange` metres. Defaults 75 and 9.
    float lobAngle = 75.0f;
    float lobRange = 9.0f;

    void Inject(std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider,
                std::shared_ptr<ShootSettings> shootSettings);

    /// Lines logged so far, without the "units: " prefix.
    const std::set<std::string>& Announced() const { return announced_; }

    void Start() override;
    void Update() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("enemies", &UnitsTestBattle::enemies, engine::Required{});
        f.Field("archers", &UnitsTestBattle::archers, engine::Required{});
        f.Field("wall", &UnitsTestBattle::wall, engine::Required{});
        f.Field("retargetInterval", &UnitsTestBattle::retargetInterval, engine::AtLeast{0.02});
        f.Field("separateLayers", &UnitsTestBattle::separateLayers);
        f.Field("volleyArrows", &UnitsTestBattle::volleyArrows, engine::NotEmpty{});
        f.Field("firstVolleyTime", &UnitsTestBattle::firstVolleyTime, engine::NonNegative{});
        f.Field("volleyInterval", &UnitsTestBattle::volleyInterval, engine::AtLeast{0.1});
        f.Field("drawDuration", &UnitsTestBattle::drawDuration, engine::AtLeast{0.02});
        f.Field("shootAngle", &UnitsTestBattle::shootAngle, engine::InRange{5, 80});
        f.Field("lobAngle", &UnitsTestBattle::lobAngle, engine::InRange{5, 80});
        f.Field("lobRange", &UnitsTestBattle::lobRange, engine::NonNegative{});
    }

private:
    /// An enemy on the field with the subscriptions that report what happens to it.
    struct Fighter {
        engine::Handle<Unit> unit;
        std::string type;
        engine::Handle<EffectsMachine> effects;
        engine::Handle<Shield> shield;
        /// The status shown, "" for none; the shield pieces last seen.
        std::string status;
        size_t shieldPieces = 0;
        engine::Subscription death;
        engine::Subscription looksRestored;
    };

    void Track(Unit& unit);
    bool IsAlive(const Fighter& fighter) const;
    void Retarget(double now);
    void SendAgainstWall(Unit& unit) const;
    void OnDeath(const Fighter& fighter);
    void Watch(Fighter& fighter);
    void UpdateVolley(double now);
    void Draw(float force);
    void Loose();
    /// Where an archer aims at `fighter`: its shield while it has pieces, else its chest, led
    /// by its walk over the arrow's flight.
    engine::Vec3 AimPoint(const Fighter& fighter, const engine::Vec3& from, float angle) const;
    /// The living fighter `offset` places after the volley's first one, or null.
    const Fighter* TargetFor(size_t offset) const;
    /// Logs `line` the first time it comes.
    void Announce(const std::string& line);

    std::vector<Fighter> fighters_;
    std::vector<engine::Handle<AllyRangeUnit>> archers_;
    std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider_;
    std::shared_ptr<ShootSettings> shootSettings_;
    /// The current volley's releases, each waiting out its archer's delay.
    std::vector<engine::Task<engine::Handle<Arrow>>> releases_;
    int volley_ = 0;
    bool drawing_ = false;
    double drawStart_ = 0.0;
    engine::Subscription wallDamage_;
    std::set<std::string> announced_;
    double nextRetarget_ = 0.0;
};

}  // namespace game::bowhold
