/*
 * Keeps loaded icon settings in one process-wide map keyed by asset type. The typed templates in
 * the header reach it through Store and Find, which handle the assets as untyped pointers.
 */
#include "framework/corvane/ui/Icons.h"

#include <map>
#include <stdexcept>

#include "engine/di/TypeName.h"

namespace corvane::ui {

namespace {

std::map<std::type_index, std::shared_ptr<const void>>& IconsObjects() {
    // Built on first use, so it does not depend on the initialization order of statics in other
    // files.
    static std::map<std::type_index, std::shared_ptr<const void>> objects;
    return objects;
}

}  // namespace

bool Icons::IsRegistered(std::type_index type) {
    return IconsObjects().contains(type);
}

const std::string& Icons::NullImage() {
    // The reference points into the stored asset, so it must not be kept across Clear or a new
    // registration of DefaultIcons.
    return Get<DefaultIcons>()->nullIcon;
}

void Icons::Clear() {
    IconsObjects().clear();
}

std::string Icons::PathOf(std::type_index type) {
    return "Ui/Icons/" + engine::ShortTypeName(type);
}

void Icons::Store(std::type_index type, std::shared_ptr<const void> asset) {
    IconsObjects()[type] = std::move(asset);
}

std::shared_ptr<const void> Icons::Find(std::type_index type) {
    auto found = IconsObjects().find(type);
    if (found == IconsObjects().end())
        throw std::out_of_range("no icons of type '" + engine::ShortTypeName(type) +
                                "' are registered (Icons::Register loads them from '" +
                                PathOf(type) + "')");
    return found->second;
}

}  // namespace corvane::ui
