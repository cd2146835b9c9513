#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"

namespace corvane::currencies {
class ICurrencyType;
}

namespace corvane::wallet {

/// A currency with no icon in `WalletIcons`.
class WalletIconError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TypedIcon {
    /// A currency's name ("Coin").
    std::string type;
    /// Resource path of the sprite ("Ui/Icons/Coin").
    std::string icon;

    template <typename F>
    static void Describe(F& f) {
        f.Field("type", &TypedIcon::type, engine::NotEmpty{});
        f.Field("icon", &TypedIcon::icon, engine::NotEmpty{});
    }
};

/// Icon settings (resource "Ui/Icons/WalletIcons"): one sprite per currency.
struct WalletIcons {
    std::vector<TypedIcon> icons;

    /// The sprite of the first entry for `currency`'s name; throws `WalletIconError` when there
    /// is none.
    const std::string& IconByType(const currencies::ICurrencyType& currency) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("icons", &WalletIcons::icons);
    }
};

}  // namespace corvane::wallet
