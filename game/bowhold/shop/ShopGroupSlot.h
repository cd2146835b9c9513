#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "game/configs/ShopsConfigs.h"

namespace game::bowhold {

class GroupView;
class ShopGroupFactory;

/// Puts the shop's view of one configured group under its object as it wakes, built as the
/// shop window builds it (the booster choice window holds the booster group this way).
class ShopGroupSlot : public engine::Component {
public:
    configs::ShopGroup group = configs::ShopGroup::Booster;

    void Inject(std::shared_ptr<configs::ShopsConfigs> configs,
                std::shared_ptr<ShopGroupFactory> groups) {
        configs_ = std::move(configs);
        groups_ = std::move(groups);
    }

    /// Throws `std::invalid_argument` when the shop offers no such group.
    void Awake() override;
    /// Null before waking.
    GroupView* View() const { return view_.Get(); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("group", &ShopGroupSlot::group, engine::KnownEnum{"shop group"});
    }

private:
    std::shared_ptr<configs::ShopsConfigs> configs_;
    std::shared_ptr<ShopGroupFactory> groups_;
    engine::Handle<GroupView> view_;
};

}  // namespace game::bowhold
