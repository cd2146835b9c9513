/*
 * Puts a level's area in place by instantiating a template under this object. `SetLevel` keeps the
 * current instance if it still fits; otherwise it destroys it, gets the template through the cache
 * and has the factory build a new one. The used flag ties this to the level flow: the subscription
 * made in `Start` sets it when a level starts, and a new instance clears it. No method here waits,
 * so the returned tasks are already complete.
 */
#include "game/levelbased/levels/TemplateLevelParent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/levelbased/levels/Area.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelErrors.h"
#include "game/levelbased/levels/TemplateAreaFactory.h"

namespace game::levelbased {

void TemplateLevelParent::Inject(std::shared_ptr<ILevelStateProvider> levelStateProvider,
                                 std::shared_ptr<TemplateAreaFactory> areaFactory,
                                 std::shared_ptr<LevelParentProvider> levelParents) {
    levelStateProvider_ = std::move(levelStateProvider);
    areaFactory_ = std::move(areaFactory);
    levelParents_ = std::move(levelParents);
}

void TemplateLevelParent::Start() {
    levelParents_->Registry(*this);
    stateChanged_ =
        levelStateProvider_->LevelStateChanged.Subscribe([this](LevelState, LevelState current) {
            if (current == LevelState::Started)
                isAreaInstanceUsed = true;
        });
}

engine::Task<void> TemplateLevelParent::PreloadLevel(std::shared_ptr<Level>) {
    return engine::CompletedTask();
}

engine::Task<void> TemplateLevelParent::SetLevel(std::shared_ptr<Level> level) {
    const std::string& areaId = level->Config->AreaId;
    if (!MustRecreate(areaId))
        return engine::CompletedTask();
    // The old area goes first: if the lookup or the factory throws, no area is left and the next
    // call builds again.
    CleanUp();
    const engine::Template& areaTemplate = TemplateOf(areaId);
    area_ = &areaFactory_->Create(areaTemplate, GetTransform());
    isAreaInstanceUsed = false;
    return engine::CompletedTask();
}

engine::Task<void> TemplateLevelParent::TryCleanUp() {
    CleanUp();
    return engine::CompletedTask();
}

bool TemplateLevelParent::MustRecreate(const std::string& areaId) const {
    // The null test has to stay in front, as the later ones read the area. An area marked for
    // destruction counts as gone even while the handle still reaches it.
    const levelbased::Area* current = area_.Get();
    return current == nullptr || current->IsDestroying() || current->AreaId != areaId ||
           forceRecreateLevel || isAreaInstanceUsed;
}

const engine::Template& TemplateLevelParent::TemplateOf(const std::string& areaId) {
    if (auto found = cache.find(areaId); found != cache.end())
        return *found->second;
    const std::string path = std::string(AreasDirectory) + "/" + areaId;
    if (!engine::Resources::Exists(path))
        throw AreaError("Area with id " + areaId + " wasn't found");
    auto loaded = engine::Resources::LoadTemplate(path);
    // Map entries don't move when others are added, and none is erased here, so the returned
    // reference stays valid. A missing template isn't cached and is looked up again next time.
    return *cache.emplace(areaId, std::move(loaded)).first->second;
}

void TemplateLevelParent::CleanUp() {
    if (levelbased::Area* current = area_.Get())
        GetGameObject().GetWorld().Destroy(&current->GetGameObject());
    // Reset at once, so `Area()` reads null without depending on when the object is really
    // destroyed.
    area_.Reset();
}

}  // namespace game::levelbased
