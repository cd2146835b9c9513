/*
 * Simulates an ad service with placeholder windows. Availability turns true after a timer delay,
 * while a show request goes straight to the views, whose yes or no answer becomes an ad result.
 * Errors from the window's task are passed on to the caller's task.
 */
#include "framework/corvane/advertising/providers/FakeAdProvider.h"

#include <stdexcept>
#include <utility>

namespace corvane::advertising {

FakeAdProvider::FakeAdProvider(IFakeAdViews& views, IRetryTimer& timer)
    : views_(views), timer_(timer) {}

FakeAdProvider::~FakeAdProvider() = default;

void FakeAdProvider::Start() {
    if (started_)
        throw std::logic_error("FakeAdProvider started twice");
    started_ = true;
    // The timer cannot be cancelled, so the callback checks this weak pointer before touching a
    // provider that may be gone.
    std::weak_ptr<bool> alive = alive_;
    timer_.After(initDelay, [this, alive] {
        if (!alive.expired())
            isReady = true;
    });
}

engine::Task<AdWatchResult> FakeAdProvider::ShowInterstitialAd(std::string placement) {
    return Show(placement, false);
}

engine::Task<AdWatchResult> FakeAdProvider::ShowRewardedAd(std::string placement) {
    return Show(placement, true);
}

engine::Task<AdWatchResult> FakeAdProvider::Show(const std::string& placement, bool rewarded) {
    // One ad at a time: an open window is answered "cancel" before the next opens.
    views_.CancelAd();
    engine::Task<bool> answered = views_.OpenAd(placement, rewarded);
    engine::CompletionSource<AdWatchResult> result;
    // The callback lives in the answer's own state, so it holds that state weakly.
    std::weak_ptr<engine::detail::TaskState<bool>> weak = answered.GetState();
    answered.OnCompleted([weak, result]() mutable {
        auto state = weak.lock();
        if (!state)
            return;
        if (state->error)
            result.TrySetException(state->error);
        else
            result.TrySetResult(*state->value ? AdWatchResult::Watched : AdWatchResult::Closed);
    });
    return result.GetTask();
}

void FakeAdProvider::CancelOpenAd() {
    views_.CancelAd();
}

void FakeAdProvider::ShowBanner() {
    views_.SetBannerVisible(true);
}
void FakeAdProvider::HideBanner() {
    views_.SetBannerVisible(false);
}

// Inches times dpi gives screen pixels, and dividing by the canvas scale gives canvas units. At
// 163 dpi a scale of 1 gives about 320 by 50, and a scale of 2 about 160 by 25. The negated
// comparisons also reject NaN.
FakeBannerSize FakeAdProvider::BannerSize(float dpi, float canvasScale) {
    if (!(dpi > 0.0f) || !(canvasScale > 0.0f))
        throw std::invalid_argument("Fake banner needs a positive dpi and canvas scale, got " +
                                    std::to_string(dpi) + " and " + std::to_string(canvasScale));
    return {1.9631901f * dpi / canvasScale, 0.30674845f * dpi / canvasScale};
}

}  // namespace corvane::advertising
