#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "gameplay/talvo/damage/AttackReceiver.h"

namespace game::bowhold {

class Unit;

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
    }

private:
    /// An enemy on the field with the subscriptions that report what happens to it.
    struct Fighter {
        engine::Handle<Unit> unit;
        std::string type;
        engine::Subscription death;
    };

    void Track(Unit& unit);
    void SendAgainstWall(Unit& unit) const;
    void OnDeath(const Fighter& fighter);
    /// Logs `line` the first time it comes.
    void Announce(const std::string& line);

    std::vector<Fighter> fighters_;
    std::vector<engine::Handle<Unit>> archers_;
    engine::Subscription wallDamage_;
    std::set<std::string> announced_;
    double nextRetarget_ = 0.0;
};

}  // namespace game::bowhold
