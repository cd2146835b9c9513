#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/Fields.h"

namespace corvane::ui {

class UiBackground;

/// Which root of the scenes a window opens at. Every window of this game opens at `Local`.
enum class UiRootType : int32_t { Global = 0, Local = 1 };
std::span<const engine::EnumName<UiRootType>> EnumNames(UiRootType);
/// "Global" or "Local".
std::string ToString(UiRootType type);

/// Where the windows of one root go: normal windows under `windowsParent`, pop-ups under
/// `popUpsParent`, backgrounds from the template `back`.
class UiRoot : public engine::Component {
public:
    engine::Handle<engine::Transform> windowsParent;
    engine::Handle<engine::Transform> popUpsParent;
    /// Default `Local`.
    UiRootType type = UiRootType::Local;
    /// Resource path of the background template. Default "UI/Background".
    std::string back = "UI/Background";

    /// A new background under `parent`. Throws `engine::ResourceError` when `back` cannot be
    /// loaded or has no `UiBackground` on its root.
    UiBackground& SpawnBackground(engine::Transform& parent) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("windowsParent", &UiRoot::windowsParent);
        f.Field("popUpsParent", &UiRoot::popUpsParent);
        f.Field("type", &UiRoot::type);
        f.Field("back", &UiRoot::back);
    }
};

}  // namespace corvane::ui
