/*
 * Binds one UiBuilder, shared by its own type and by IWindowsChecker.
 */
#include "framework/corvane/ui/UiInstaller.h"

#include "framework/corvane/ui/UiBuilder.h"

namespace corvane::ui {

void UiInstaller::InstallBindings() {
    GetContainer().BindInterfacesAndSelfTo<UiBuilder>().AsSingle();
}

}  // namespace corvane::ui
