/*
 * Defines the preset haptic kinds and the table that pairs each of them with its text name.
 */
#pragma once

#include <span>

#include "engine/resources/Fields.h"

namespace engine {

/// The preset haptic kinds of phones.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// The argument is not read; its type alone selects this overload. The array is static, so the
// returned span stays valid after the call. A new enumerator needs its own row here to have a
// name.
inline std::span<const EnumName<HapticPreset>> EnumNames(HapticPreset) {
    static constexpr EnumName<HapticPreset> names[] = {
        {"Selection", HapticPreset::Selection},     {"Success", HapticPreset::Success},
        {"Warning", HapticPreset::Warning},         {"Failure", HapticPreset::Failure},
        {"LightImpact", HapticPreset::LightImpact}, {"MediumImpact", HapticPreset::MediumImpact},
        {"HeavyImpact", HapticPreset::HeavyImpact}, {"RigidImpact", HapticPreset::RigidImpact},
        {"SoftImpact", HapticPreset::SoftImpact},   {"None", HapticPreset::None},
    };
    return names;
}

}  // namespace engine
