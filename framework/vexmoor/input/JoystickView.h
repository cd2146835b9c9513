#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/core/InjectableView.h"
#include "framework/vexmoor/input/JoystickPositionProvider.h"

namespace vexmoor::input {

class Joystick;

/// Draws the joystick on the UI while a drag lasts: a `span` from the origin, stretched with
/// the knob's distance and turned against the stick's direction, and an `originMarker` turned
/// along it.
/// Shown at once when a drag starts, shrunk and faded out over 0.2 s when it ends.
class JoystickView : public corvane::core::InjectableView<JoystickView> {
public:
    /// Copied into the joystick before the first frame, pixels. Defaults 100 and 10.
    float size = 100.0f;
    float threshold = 10.0f;
    /// Where the origin is drawn; empty: where the drag started.
    engine::Handle<JoystickPositionProvider> positionProvider;
    /// Default true; false keeps every image hidden.
    bool isVisible = true;
    engine::Handle<engine::RectTransform> originMarker;
    engine::Handle<engine::RectTransform> span;
    /// Their alpha is switched; their colour stays.
    std::vector<engine::Handle<engine::UiImage>> images;
    /// Span length per pixel of knob distance, in span heights. Default 4.
    float spanCoef = 4.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("size", &JoystickView::size, engine::AtLeast{0});
        f.Field("threshold", &JoystickView::threshold, engine::AtLeast{0});
        f.Field("positionProvider", &JoystickView::positionProvider);
        f.Field("isVisible", &JoystickView::isVisible);
        f.Field("originMarker", &JoystickView::originMarker);
        f.Field("span", &JoystickView::span);
        f.Field("images", &JoystickView::images);
        f.Field("spanCoef", &JoystickView::spanCoef);
        f.Check("threshold", [](const JoystickView& view) -> std::optional<std::string> {
            if (view.threshold < view.size)
                return std::nullopt;
            return "the dead zone must be smaller than the stick (size)";
        });
    }

    void Inject(std::shared_ptr<Joystick> joystick) { joystick_ = std::move(joystick); }
    void Start() override;
    void OnDestroy() override;

    /// The span's x scale for the joystick's distance now (at least 1).
    float SpanScale() const;

private:
    void HandleStart();
    void HandleEnd();
    void Place();
    void Scale();
    void Rotate();
    void SetAlpha(float alpha);
    engine::Routine UpdateView();

    std::shared_ptr<Joystick> joystick_;
    engine::Subscription start_;
    engine::Subscription end_;
    engine::RoutineHandle updating_;
    engine::TweenHandle scaling_;
    engine::TweenHandle fade_;
};

}  // namespace vexmoor::input
