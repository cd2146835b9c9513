#pragma once

#include <map>
#include <memory>

#include "game/bowhold/battleboosters/IBooster.h"
#include "game/bowhold/battleboosters/IBoosterFactory.h"

namespace engine {
class Container;
}
namespace corvane::core {
class InjectingTemplateFactory;
}

namespace game::bowhold {

struct BoosterIconProvider;

/// Battle buttons from the icon provider's `basicBooster` template, each with the booster
/// object of its kind and the kind's configured cooldown.
class BoosterFactory : public IBoosterFactory {
public:
    void Inject(engine::Container& container, std::shared_ptr<BoosterIconProvider> icons,
                std::shared_ptr<configs::BoosterConfigs> configs,
                std::shared_ptr<corvane::core::InjectingTemplateFactory> templates) {
        container_ = &container;
        icons_ = std::move(icons);
        configs_ = std::move(configs);
        templates_ = std::move(templates);
    }

    BoosterView& Create(configs::BoosterType type, engine::Transform& parent) override;
    /// The booster object of `type`, injected and initialised; throws `std::out_of_range` for
    /// a kind without one.
    std::unique_ptr<IBooster> CreateBooster(configs::BoosterType type) const;

private:
    using FactoryMethod = std::unique_ptr<IBooster> (*)(engine::Container&);
    static const std::map<configs::BoosterType, FactoryMethod>& FactoryMethods();

    engine::Container* container_ = nullptr;
    std::shared_ptr<BoosterIconProvider> icons_;
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::shared_ptr<corvane::core::InjectingTemplateFactory> templates_;
};

}  // namespace game::bowhold
