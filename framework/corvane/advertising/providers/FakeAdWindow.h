#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/corvane/ui/Window.h"

namespace corvane::advertising {

struct FakeAdWindowOptions : ui::IWindowOptions {
    std::string Placement;
    bool Rewarded = false;
};

/// The placeholder ad: names its placement, marks rewarded ads, and is answered once with
/// "watch" (true) or "cancel" (false), then closes. Destroyed unanswered, it answers "cancel".
class FakeAdWindow : public ui::TypedWindow<FakeAdWindowOptions> {
public:
    engine::Handle<engine::Text> placementText;
    engine::Handle<engine::GameObject> rewardMarker;
    engine::Handle<engine::Button> watchButton;
    engine::Handle<engine::Button> cancelButton;

    engine::Event<bool> Answered;

    void Answer(bool watch);
    bool IsAnswered() const { return answered_; }
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("placementText", &FakeAdWindow::placementText);
        f.Field("rewardMarker", &FakeAdWindow::rewardMarker);
        f.Field("watchButton", &FakeAdWindow::watchButton);
        f.Field("cancelButton", &FakeAdWindow::cancelButton);
    }

protected:
    void Prepare() override;

private:
    bool answered_ = false;
    engine::Subscription watchClick_;
    engine::Subscription cancelClick_;
};

}  // namespace corvane::advertising
