#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "engine/ui/Text.h"

namespace corvane::wallet {
class IBackpack;
}

namespace game::bowhold {

class ILevelCoinsProvider;

/// Writes the level's coins into its label once, before its first frame: the label's authored
/// text is the format, "{0}" standing for the number ("+{0}"). For screens built after the
/// level's coins are in the backpack (the result windows).
class LevelCoinsIndicator : public engine::Component {
public:
    engine::Handle<engine::Text> coinsText;

    void Inject(std::shared_ptr<ILevelCoinsProvider> coinsProvider) {
        coinsProvider_ = std::move(coinsProvider);
    }

    /// Throws `LabelFormatError` for a malformed format; the label then keeps its text.
    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("coinsText", &LevelCoinsIndicator::coinsText, engine::Required{});
    }

protected:
    void Show(int32_t coins);

private:
    std::shared_ptr<ILevelCoinsProvider> coinsProvider_;
    std::string format_;
};

/// A level coins label that stays current: it follows every change of the backpack's coins
/// (the battle HUD's running total).
class LevelCoinsCounter : public LevelCoinsIndicator {
public:
    void Inject(std::shared_ptr<ILevelCoinsProvider> coinsProvider,
                std::shared_ptr<corvane::wallet::IBackpack> backpack) {
        LevelCoinsIndicator::Inject(std::move(coinsProvider));
        backpack_ = std::move(backpack);
    }

    void Start() override;
    void OnDestroy() override { backpackUpdate_.Reset(); }

private:
    std::shared_ptr<corvane::wallet::IBackpack> backpack_;
    engine::Subscription backpackUpdate_;
};

}  // namespace game::bowhold
