#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game::levelbased {

/// On the root object of an area: the id level configs name it by.
class Area : public engine::Component {
public:
    std::string AreaId = "Area_";

    void SetAreaId(std::string id) { AreaId = std::move(id); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("AreaId", &Area::AreaId);
    }
};

}  // namespace game::levelbased
