#pragma once

#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/advertising/providers/IFakeAdViews.h"

namespace corvane::ui {
class UiBuilder;
}

namespace corvane::advertising {

class FakeAdWindow;

/// Opens `FakeAdWindow` at the local UI root; the banner is a visibility flag only.
class FakeAdViews final : public IFakeAdViews {
public:
    void Inject(std::shared_ptr<ui::UiBuilder> builder) { builder_ = std::move(builder); }

    engine::Task<bool> OpenAd(const std::string& placement, bool rewarded) override;
    void CancelAd() override;
    void SetBannerVisible(bool visible) override { bannerVisible_ = visible; }
    bool BannerVisible() const { return bannerVisible_; }

private:
    std::shared_ptr<ui::UiBuilder> builder_;
    engine::Handle<FakeAdWindow> open_;
    engine::Subscription answered_;
    bool bannerVisible_ = false;
};

}  // namespace corvane::advertising
