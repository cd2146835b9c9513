#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/levelbased/levels/ILevelParent.h"
#include "game/levelbased/levels/ILevelStateProvider.h"

namespace engine {
class Template;
}

namespace game::levelbased {

class TemplateAreaFactory;

/// Builds the level's area from the template "Areas/<AreaId>" under its own transform, and
/// keeps the instance while it is untouched: a level that reached `Started` is played on a
/// fresh instance next time. Templates stay cached for the life of the parent.
class TemplateLevelParent : public engine::Component, public ILevelParent {
public:
    static constexpr const char* AreasDirectory = "Areas";

    /// Always build a new area instance.
    bool forceRecreateLevel = false;

    void Inject(std::shared_ptr<ILevelStateProvider> levelStateProvider,
                std::shared_ptr<TemplateAreaFactory> areaFactory,
                std::shared_ptr<LevelParentProvider> levelParents);
    void Start() override;

    levelbased::Area* Area() const override { return area_.Get(); }
    engine::Task<void> PreloadLevel(std::shared_ptr<Level> level) override;
    /// Throws `AreaError` "Area with id <id> wasn't found" when the template is missing.
    engine::Task<void> SetLevel(std::shared_ptr<Level> level) override;
    engine::Task<void> TryCleanUp() override;

    /// The current instance was played in.
    bool IsAreaInstanceUsed() const { return isAreaInstanceUsed; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("forceRecreateLevel", &TemplateLevelParent::forceRecreateLevel);
    }

private:
    bool MustRecreate(const std::string& areaId) const;
    const engine::Template& TemplateOf(const std::string& areaId);
    void CleanUp();

    std::shared_ptr<ILevelStateProvider> levelStateProvider_;
    std::shared_ptr<TemplateAreaFactory> areaFactory_;
    std::shared_ptr<LevelParentProvider> levelParents_;
    std::map<std::string, std::shared_ptr<const engine::Template>> cache;
    engine::Handle<levelbased::Area> area_;
    bool isAreaInstanceUsed = false;
    engine::Subscription stateChanged_;
};

}  // namespace game::levelbased
