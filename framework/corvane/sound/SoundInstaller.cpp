#include "framework/corvane/sound/SoundInstaller.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/SignalBus.h"
#include "engine/haptics/Haptics.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/corvane/commands/FromResourceSettings.h"
#include "framework/corvane/sound/SoundSettings.h"
#include "framework/corvane/sound/Sounds.h"
#include "framework/corvane/sound/SoundsView.h"
#include "framework/corvane/sound/Vibrations.h"

namespace corvane::sound {

namespace {

std::shared_ptr<SoundsView> MakeSoundsView() {
    auto prefab = engine::Resources::LoadTemplate("Sounds");
    engine::World& world = engine::Engine::Get().GetWorld();
    engine::GameObject* object = prefab->Instantiate(world);
    SoundsView* view = object->GetComponent<SoundsView>();
    if (view == nullptr) {
        world.Destroy(object);
        throw std::runtime_error("template 'Sounds' has no SoundsView");
    }
    // The services keep the view for the application's life; the scene it was made in does
    // not live that long.
    world.DontDestroyOnLoad(object);
    // The object owns the view.
    return std::shared_ptr<SoundsView>(std::shared_ptr<SoundsView>(), view);
}

}  // namespace

void SoundInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    // The host's haptics layer, when it opened one; without it vibrations do nothing.
    engine::Engine* engine = engine::Engine::TryGet();
    if (engine::Haptics* haptics = engine ? engine->FindLocal<engine::Haptics>() : nullptr)
        c.Bind<engine::Haptics>().FromInstance(*haptics);
    c.Bind<IVibrations>().To<Vibrations>().AsSingle();
    c.BindInterfacesTo<Sounds>().AsSingle();
    c.Bind<SoundsView>().FromMethod([](engine::Container&) { return MakeSoundsView(); }).AsSingle();
    commands::FromResourceSettings(c.Bind<SoundSettings>());
    c.Resolve<engine::SignalBus>()->DeclareSignal<SettingsChanged>();
}

}  // namespace corvane::sound
