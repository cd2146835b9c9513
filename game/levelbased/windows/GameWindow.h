#pragma once

#include "framework/corvane/ui/Window.h"

namespace game::levelbased {

/// The battle's HUD; its views are the components on its template.
class GameWindow : public corvane::ui::Window {
public:
    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
    }
};

}  // namespace game::levelbased
