/*
 * A damage target that writes what it receives to the log and keeps no health. Its one
 * availability notice, sent in Start, is what activates the receiver beside it.
 */
#include "gameplay/talvo/damage/DummyAffectTarget.h"

#include <string>

#include "engine/log/Log.h"

namespace talvo::damage {

namespace {

/// "Base, Burning".
std::string TagList(const std::vector<AttackModifierType>& types) {
    // The separator is added only once the text holds something, so none trails; an empty list
    // gives an empty string.
    std::string text;
    for (AttackModifierType type : types)
        text.append(text.empty() ? "" : ", ").append(ToString(type));
    return text;
}

std::string VectorText(const engine::Vec3& v) {
    return "(" + engine::ToLogString(v.x) + ", " + engine::ToLogString(v.y) + ", " +
           engine::ToLogString(v.z) + ")";
}

}  // namespace

void DummyAffectTarget::Start() {
    // The receiver looks for its target when it awakes, so a notice sent from Awake could come
    // before it listens.
    onAvailabilityChanged_.Invoke(true);
}

void DummyAffectTarget::InitialAffectWith(const InitialAttack& attack) {
    engine::Log::Info(engine::FormatIndexed(
        std::string("Dummy target: received initial {0} damage of:") + "{1} types in {2} direction",
        {engine::ToLogString(attack.Damage), TagList(attack.Types), VectorText(attack.Direction)}));
}

void DummyAffectTarget::SingleAffectWith(const PostAttack& attack) {
    engine::Log::Info(
        engine::FormatIndexed("Dummy target: received {0} damage of {1} type",
                              {engine::ToLogString(attack.Damage), ToString(attack.Type)}));
}

}  // namespace talvo::damage
