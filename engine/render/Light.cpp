/*
 * Keeps enabled lights in one shared list, in the order they were enabled, and supplies the shadow
 * modes' names.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
std::vector<Light*>& EnabledLights() {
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
    EnabledLights().push_back(this);
}

void Light::OnDisable() {
    std::erase(EnabledLights(), this);
}

Light::~Light() {
    // A light destroyed while still listed would leave a dangling pointer; after OnDisable this
    // finds nothing to erase.
    std::erase(EnabledLights(), this);
}

const std::vector<Light*>& Light::Enabled() {
    return EnabledLights();
}

}  // namespace engine
