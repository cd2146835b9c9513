#pragma once

#include <string>

#include "framework/corvane/currencies/CurrencyType.h"

namespace game::bowhold {

/// The game's one currency, earned in battles and spent on upgrades and boosters.
class Coin : public corvane::currencies::CurrencyType<Coin> {
public:
    static constexpr const char* TypeName = "Coin";

    std::string Name() const override { return TypeName; }
};

}  // namespace game::bowhold
