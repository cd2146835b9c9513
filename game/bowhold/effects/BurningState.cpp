/*
 * Loads the burning look once on awakening, then puts it on and takes it off as the timed base
 * state asks.
 */
#include "game/bowhold/effects/BurningState.h"

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace game::bowhold {

void BurningState::Awake() {
    TimedEffectsState::Awake();
    material_ = LoadMaterial(burningMaterial);
    // Without a path `particles_` stays null, and `PutOn` then shows the material alone.
    if (!burningParticles.empty())
        particles_ = engine::Resources::LoadTemplate(burningParticles);
}

void BurningState::PutOn() {
    // Comes before the view check, so the material does not depend on having a view or particles.
    ShowMaterial(material_);
    EnemyEffectsView* view = effectsView.Get();
    if (view == nullptr || particles_ == nullptr)
        return;
    for (const EnemyEffectsView::Placeholder* placeholder :
         {&view->HeadParticlesPlaceholder, &view->LeftElbowParticlesPlaceholder,
          &view->RightElbowParticlesPlatPlaceholder}) {
        // Placeholders left unset are skipped, so a model may lack some of them.
        if (*placeholder)
            view->SpawnParticles(*particles_, *placeholder);
    }
}

void BurningState::TakeOff() {
    RemoveParticles();
    RestoreMaterials();
}

}  // namespace game::bowhold
