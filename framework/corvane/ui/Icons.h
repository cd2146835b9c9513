#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/resources/Resources.h"

namespace corvane::ui {

/// The icon settings asset that names the sprite used where an icon is missing.
struct DefaultIcons {
    /// Sprite resource path.
    std::string nullIcon;

    template <typename F>
    static void Describe(F& f) {
        f.Field("nullIcon", &DefaultIcons::nullIcon);
    }
};

/// Registry of icon settings assets, one per asset type, each loaded from "Ui/Icons/" followed
/// by the type's name (without namespaces). Main thread only.
class Icons {
public:
    /// Loads the asset of T and stores it under T, replacing an earlier one. Throws
    /// `engine::ResourceError` when the asset is missing or malformed; the earlier one stays.
    template <typename T>
    static void Register() {
        Store(typeid(T), engine::Resources::LoadSettings<T>(PathOf(typeid(T))));
    }
    /// The asset stored under T. Throws `std::out_of_range` naming T when T was never
    /// registered.
    template <typename T>
    static std::shared_ptr<const T> Get() {
        return std::static_pointer_cast<const T>(Find(typeid(T)));
    }
    static bool IsRegistered(std::type_index type);
    /// The `nullIcon` of the registered `DefaultIcons`; throws as `Get` when there is none.
    static const std::string& NullImage();
    /// Forgets every registered asset (a new game, a test).
    static void Clear();
    /// "Ui/Icons/<short type name>".
    static std::string PathOf(std::type_index type);

private:
    static void Store(std::type_index type, std::shared_ptr<const void> asset);
    static std::shared_ptr<const void> Find(std::type_index type);
};

}  // namespace corvane::ui
