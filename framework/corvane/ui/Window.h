#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/corvane/ui/UiElement.h"

namespace corvane::ui {

class UiFader;

/// Marker base of the option records a window can be opened with.
class IWindowOptions {
public:
    virtual ~IWindowOptions() = default;
};

/// A full-screen or pop-up screen: the root component of a template "UI/<ClassName>".
///
/// Life: created (inactive until shown) → opening (fade-in) → open → closing (the builder
/// forgets it at once, then the fade-out) → destroyed. `Hide` leaves it alive but inactive.
/// The fader is the `UiFader` on the window's object; one without gets a `DefaultFader`.
class Window : public UiElement {
public:
    /// Set on the template: the builder puts a background behind the window. Default false.
    bool showBackground = false;

    engine::Event<> Opening;
    engine::Event<> Opened;
    engine::Event<> Closing;
    engine::Event<> Closed;

    /// A click on the background closes the window. Default false.
    virtual bool CloseOnBackgroundClick() const { return false; }
    /// The background is made fully transparent (it still catches clicks). Default false.
    virtual bool TransparentBack() const { return false; }
    /// `Close` does nothing. Default false.
    virtual bool IsStatic() const { return false; }
    /// Opened under the root's pop-ups parent. Default false.
    virtual bool IsPopup() const { return false; }
    /// Called once the fade-in has finished, after `Opened`.
    virtual void OnWindowOpened() {}
    /// Fades out and deactivates the object; the window stays open (in the builder's list).
    /// A closing window ignores it.
    virtual void Hide();
    /// Called by `Close` before `Closing` is raised.
    virtual void BeforeClosing() {}
    /// The base window takes no options: logs an error and shows nothing.
    virtual void ShowWithOptions(std::shared_ptr<IWindowOptions> options);

    /// How the builder shows a window it opened: with `options` when given, else as the window
    /// shows without (a typed window with its `DefaultOptions`).
    void Open(std::shared_ptr<IWindowOptions> options);

    bool ShowBack() const { return showBackground; }
    /// Activates the object, raises `Opening` and fades in; when the fade-in ends the window
    /// is no longer hidden, raises `Opened` and calls `OnWindowOpened`. A closing window ignores
    /// it.
    void Show();
    /// Runs once: a static, destroyed or already closing window ignores it. Calls
    /// `BeforeClosing`, raises `Closing`, fades out, then raises `Closed` and destroys the object.
    void Close();
    bool IsClosing() const { return closing_; }
    /// Places the window's pivot over a world point, as seen by the main camera.
    void AnchorToPoint(const engine::Vec3& point);

    UiFader& Fader();
    /// The fields every window template may set; a window class's `Describe` calls it.
    template <typename F>
    static void DescribeWindow(F& f) {
        f.Field("showBackground", &Window::showBackground);
    }
    /// "<object name> (<class name>)", as logs name a window.
    std::string ToString() const;

protected:
    /// The plain window shows; a typed one takes its default options.
    virtual void ShowWithoutOptions() { Show(); }

private:
    void FinishOpening();
    void FinishClosing();

    bool closing_ = false;
};

/// A window opened with options of type `TOptions` (a `IWindowOptions`).
template <typename TOptions>
class TypedWindow : public Window {
public:
    static_assert(std::is_base_of_v<IWindowOptions, TOptions>,
                  "the options of a window are an IWindowOptions");

    /// The options the window was opened with; null before.
    const std::shared_ptr<TOptions>& Options() const { return options_; }
    /// Used when the window is opened with no options. Default a new `TOptions`.
    virtual std::shared_ptr<TOptions> DefaultOptions() const {
        return std::make_shared<TOptions>();
    }
    virtual bool ViewModelRequired() const { return true; }

    /// Options of another type are logged as an error and the window stays closed; otherwise
    /// they are kept, the window is shown, then `Prepare` runs.
    void ShowWithOptions(std::shared_ptr<IWindowOptions> options) override {
        if (!options)
            options = DefaultOptions();
        auto typed = std::dynamic_pointer_cast<TOptions>(options);
        if (!typed) {
            engine::Log::Error("Error while opening window " + ToString() +
                               ": options must have type " +
                               engine::ShortTypeName(typeid(TOptions)) + " but have " +
                               OptionsTypeName(options.get()));
            return;
        }
        options_ = std::move(typed);
        Show();
        Prepare();
    }

protected:
    /// Called after the options are set and the window is shown.
    virtual void Prepare() = 0;
    void ShowWithoutOptions() override { ShowWithOptions(nullptr); }

private:
    static std::string OptionsTypeName(const IWindowOptions* options) {
        if (options == nullptr)
            return "null";
        return engine::ShortTypeName(engine::DynamicType(options));
    }

    std::shared_ptr<TOptions> options_;
};

}  // namespace corvane::ui
