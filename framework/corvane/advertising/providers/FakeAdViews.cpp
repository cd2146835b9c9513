/*
 * Creates the placeholder ad window and the banner strip, and keeps handles to both. Opening an ad
 * subscribes to the window's answer and returns a task completed by it. The window builder must be
 * injected before an ad is opened, while the banner is built from a template and needs only a
 * local UI root.
 */
#include "framework/corvane/advertising/providers/FakeAdViews.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/corvane/advertising/providers/FakeAdProvider.h"
#include "framework/corvane/advertising/providers/FakeAdWindow.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "framework/corvane/ui/UiRoot.h"

namespace corvane::advertising {

engine::Task<bool> FakeAdViews::OpenAd(const std::string& placement, bool rewarded) {
    if (!builder_)
        throw std::logic_error("FakeAdViews used before injection");
    // Ends a window still open while its subscription is in place, so its task completes with
    // false before answered_ is replaced below.
    CancelAd();
    auto options = std::make_shared<FakeAdWindowOptions>();
    options->Placement = placement;
    options->Rewarded = rewarded;
    FakeAdWindow& window =
        builder_->CreateWindowWithOptions<FakeAdWindow>(std::move(options), ui::UiRootType::Local);
    open_ = engine::Handle<FakeAdWindow>(&window);
    engine::CompletionSource<bool> answer;
    // The subscription is kept in a member because it must last until the window answers.
    answered_ =
        window.Answered.Subscribe([answer](bool watch) mutable { answer.TrySetResult(watch); });
    return answer.GetTask();
}

void FakeAdViews::CancelAd() {
    if (FakeAdWindow* window = open_.Get())
        window->Answer(false);
    open_ = nullptr;
}

void FakeAdViews::SetBannerVisible(bool visible) {
    bannerVisible_ = visible;
    engine::GameObject* panel = banner_.Get();
    // Hiding a banner that does not exist creates nothing; only a show spawns the panel.
    if (panel == nullptr && visible)
        panel = &SpawnBanner();
    if (panel != nullptr)
        panel->SetActive(visible);
}

engine::GameObject& FakeAdViews::SpawnBanner() {
    ui::UiRoot* root = nullptr;
    for (ui::UiRoot* candidate : engine::Engine::Get().GetWorld().FindAll<ui::UiRoot>()) {
        if (candidate->type == ui::UiRootType::Local) {
            root = candidate;
            break;
        }
    }
    if (root == nullptr)
        throw ui::UiError("Can not find UiRoot of type Local for the fake banner");
    auto source = engine::Resources::LoadTemplate(kBannerTemplate);
    engine::GameObject& panel =
        *source->Instantiate(root->GetGameObject().GetWorld(), &root->GetTransform());
    panel.GetTransform().SetAsLastSibling();
    const engine::Canvas* canvas = root->GetGameObject().GetComponentInParent<engine::Canvas>();
    // Without a parent canvas one unit counts as one pixel. With a scale factor of 2 the strip
    // becomes about 160 by 25 units, which is still 320 by 50 pixels on screen.
    const float scale = canvas != nullptr ? canvas->ScaleFactorFor(engine::Screen::Size()) : 1.0f;
    const FakeBannerSize size = FakeAdProvider::BannerSize(kBannerDpi, scale);
    if (auto* rect = panel.GetComponent<engine::RectTransform>())
        rect->sizeDelta = {size.width, size.height};
    banner_ = engine::Handle<engine::GameObject>(&panel);
    return panel;
}

}  // namespace corvane::advertising
