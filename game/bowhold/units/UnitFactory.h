#pragma once

#include <memory>

#include "game/bowhold/units/IUnitFactory.h"
#include "game/bowhold/units/UnitProvider.h"

namespace engine {
class Container;
}

namespace game::bowhold {

/// Instantiates unit templates with their components injected from the container.
class UnitFactory : public IUnitFactory {
public:
    void Inject(engine::Container& container, std::shared_ptr<UnitProvider> unitProvider);

    Unit* Create(std::string_view unitType, engine::Transform* parent) override;

private:
    engine::Container* container_ = nullptr;
    std::shared_ptr<UnitProvider> unitProvider_;
};

}  // namespace game::bowhold
