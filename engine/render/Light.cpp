/*
 * Keeps one process-wide list of raw Light pointers, which OnEnable appends to and OnDisable
 * erases from, so it runs in enabling order.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
std::vector<Light*>& List() {
    static std::vector<Light*> lights;
    return lights;
}
constexpr std::array<EnumName<LightShadows>, 3> kShadowNames{{
    {"None", LightShadows::None},
    {"Hard", LightShadows::Hard},
    {"Soft", LightShadows::Soft},
}};
}  // namespace

std::span<const EnumName<LightShadows>> EnumNames(LightShadows) {
    return kShadowNames;
}

void Light::OnEnable() {
    List().push_back(this);
}

void Light::OnDisable() {
    std::erase(List(), this);
}

// Erasing twice is harmless, and a light destroyed while still listed leaves no dangling pointer.
Light::~Light() {
    std::erase(List(), this);
}

const std::vector<Light*>& Light::Enabled() {
    return List();
}

}  // namespace engine
