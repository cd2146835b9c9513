#pragma once

#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/advertising/providers/IFakeAdViews.h"

namespace engine {
class GameObject;
}
namespace corvane::ui {
class UiBuilder;
}

namespace corvane::advertising {

class FakeAdWindow;

/// Opens `FakeAdWindow` at the local UI root. The banner is the "UI/FakeBanner" strip at the
/// bottom centre of the local root, on top of its windows, made on the first show; a scene
/// change takes it away and the next show makes a new one.
class FakeAdViews final : public IFakeAdViews {
public:
    /// A desktop screen reports no reliable density: the banner is sized for the reference
    /// density, 320 × 50 points.
    static constexpr float kBannerDpi = 163.0f;
    static constexpr const char* kBannerTemplate = "UI/FakeBanner";

    void Inject(std::shared_ptr<ui::UiBuilder> builder) { builder_ = std::move(builder); }

    engine::Task<bool> OpenAd(const std::string& placement, bool rewarded) override;
    void CancelAd() override;
    /// Throws `ui::UiError` when a shown banner finds no local UI root, and
    /// `engine::ResourceError` when its template cannot be read.
    void SetBannerVisible(bool visible) override;
    bool BannerVisible() const { return bannerVisible_; }
    /// The banner strip, or null before the first show (and after its scene went).
    engine::GameObject* BannerPanel() const { return banner_.Get(); }

private:
    engine::GameObject& SpawnBanner();

    std::shared_ptr<ui::UiBuilder> builder_;
    engine::Handle<FakeAdWindow> open_;
    engine::Subscription answered_;
    engine::Handle<engine::GameObject> banner_;
    bool bannerVisible_ = false;
};

}  // namespace corvane::advertising
