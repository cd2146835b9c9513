#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Text;
}

namespace corvane::ui {

struct InfoPopUpOptions : IWindowOptions {
    InfoPopUpOptions() = default;
    explicit InfoPopUpOptions(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

/// A short message that closes itself after `lifetime` seconds. A second pop-up with the
/// text one already shows goes away at once.
class InfoPopUp : public TypedWindow<InfoPopUpOptions> {
public:
    engine::Handle<engine::Text> text;
    /// Seconds of real time on screen. Default 3.
    float lifetime = 3.0f;

    bool IsPopup() const override { return true; }
    /// The text it shows (the options' text once prepared).
    const std::string& Shown() const { return shown_; }
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("text", &InfoPopUp::text);
        f.Field("lifetime", &InfoPopUp::lifetime);
    }

protected:
    void Prepare() override;

private:
    bool ShowsSameTextElsewhere(const std::string& wanted) const;

    std::string shown_;
    engine::TweenHandle expiry_;
};

}  // namespace corvane::ui
