#include "framework/corvane/advertising/providers/FakeAdViews.h"

#include <stdexcept>

#include "framework/corvane/advertising/providers/FakeAdWindow.h"
#include "framework/corvane/ui/UiBuilder.h"

namespace corvane::advertising {

engine::Task<bool> FakeAdViews::OpenAd(const std::string& placement, bool rewarded) {
    if (!builder_)
        throw std::logic_error("FakeAdViews used before injection");
    CancelAd();
    auto options = std::make_shared<FakeAdWindowOptions>();
    options->Placement = placement;
    options->Rewarded = rewarded;
    FakeAdWindow& window =
        builder_->CreateWindowWithOptions<FakeAdWindow>(std::move(options), ui::UiRootType::Local);
    open_ = engine::Handle<FakeAdWindow>(&window);
    engine::CompletionSource<bool> answer;
    answered_ =
        window.Answered.Subscribe([answer](bool watch) mutable { answer.TrySetResult(watch); });
    return answer.GetTask();
}

void FakeAdViews::CancelAd() {
    if (FakeAdWindow* window = open_.Get())
        window->Answer(false);
    open_ = nullptr;
}

}  // namespace corvane::advertising
