#pragma once

#include <memory>
#include <stdexcept>

#include "gameplay/talvo/environment/RenderSettingsSetup.h"

namespace talvo::environment {

/// A snapshot value the environment cannot take (a non-finite number, a negative strength, an
/// unknown mode). The message names the field; nothing was written.
class RenderSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and writes the engine's global render environment. Every writer checks its values
/// first and throws `RenderSettingsError` before changing anything.
namespace RenderSettingsExtensions {

/// A new snapshot of the environment in effect; `SourceScene` is the active scene.
std::unique_ptr<RenderSettingsSetup> CopyCurrentSettings();
/// Writes the whole snapshot. With `useSunSource` and a snapshot taken in the active scene,
/// the environment's sun stays as it is.
void UseRenderSettings(const RenderSettingsSetup& settings, bool useSunSource);

void UseAmbientRenderSettings(const AmbientRenderSettingsSetup& settings);
void UseReflectionsSettings(const ReflectionsRenderSettingsSetup& settings);
void UseFogRenderSettings(const FogRenderSettingsSetup& settings);
void UseHaloSettings(const HaloRenderSettingsSetup& settings);
void UseFlareSettings(const FlareRenderSettingsSetup& settings);
void UseSkyboxMaterial(std::shared_ptr<engine::Material> material);
void UseSunSource(engine::Handle<engine::Light> light);
void UseShadowsColor(engine::Vec4 colour);

}  // namespace RenderSettingsExtensions

}  // namespace talvo::environment
