#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace game::bowhold {

class Unit;

/// Makes units by type.
class IUnitFactory {
public:
    virtual ~IUnitFactory() = default;
    /// A new unit of `unitType` as a child of `parent`. Throws, creating nothing, when the type
    /// names no template or its template has no `Unit` at the root.
    virtual Unit* Create(std::string_view unitType, engine::Transform* parent) = 0;
};

}  // namespace game::bowhold
