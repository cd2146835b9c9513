#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "framework/corvane/ui/UiBuilder.h"

namespace corvane::ui {

/// Opens a W at the local root, without background, when the button on its object is clicked;
/// with `Options()` when they are not null.
template <typename W>
class WindowOpener : public engine::Component {
public:
    void Inject(std::shared_ptr<UiBuilder> builder) { builder_ = std::move(builder); }

    /// None by default.
    virtual std::shared_ptr<IWindowOptions> Options() const { return nullptr; }

    void Start() override {
        auto* button = GetComponent<engine::Button>();
        if (button == nullptr)
            throw std::logic_error("WindowOpener on " + GetGameObject().GetName() +
                                   " needs a Button");
        click_ = button->onClick.Subscribe([this] { Open(); });
    }

private:
    void Open() {
        if (auto options = Options())
            builder_->CreateWindowWithOptions<W>(std::move(options), UiRootType::Local);
        else
            builder_->CreateWindow<W>(UiRootType::Local);
    }

    std::shared_ptr<UiBuilder> builder_;
    engine::Subscription click_;
};

}  // namespace corvane::ui
