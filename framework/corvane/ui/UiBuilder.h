#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/TypeName.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "framework/corvane/ui/UiRoot.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Container;
class Template;
class Transform;
}  // namespace engine

namespace corvane::ui {

class InfoPopUp;
class UiBackground;

/// Opening a window failed: no root of the wanted type, or no template for the class.
class UiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether any window is open (shown and not closing).
class IWindowsChecker {
public:
    virtual ~IWindowsChecker() = default;
    virtual bool IsAnyWindowsOpened() const = 0;
};

/// Opens windows from their templates "UI/<ClassName>" at the scenes' UI roots, injected from
/// the container, and keeps the list of open windows (a window leaves it when it starts
/// closing). Templates are loaded once per run, in one cache for all builders.
class UiBuilder : public IWindowsChecker {
public:
    using Interfaces = engine::InterfaceList<IWindowsChecker>;

    void Inject(engine::Container& container);

    /// A new W at the first root of `rootType`, shown (with `options` when given), with a
    /// background behind it when `withBackground` or the window asks for one. Throws `UiError`
    /// "Can not find UiRoot of type <type>" or for a missing template, and
    /// `engine::ResourceError` for a template that cannot be read or has no W on its root.
    template <typename W>
    W& CreateWindow(UiRootType rootType, std::shared_ptr<IWindowOptions> options = nullptr,
                    bool withBackground = false) {
        static_assert(std::is_base_of_v<Window, W>, "a window class derives from Window");
        UiRoot& root = FindRoot(rootType);
        const engine::Template& source = WindowTemplate(engine::ShortTypeName(typeid(W)));
        W& window = factory_.InstantiateChoosingParent<W>(
            source, [&root](W& w) { return ParentFor(root, w); });
        Open(window, root, std::move(options), withBackground);
        return window;
    }
    template <typename W>
    W& CreateWindowWithOptions(std::shared_ptr<IWindowOptions> options,
                               UiRootType rootType = UiRootType::Local,
                               bool withBackground = false) {
        return CreateWindow<W>(rootType, std::move(options), withBackground);
    }

    /// The open windows in opening order (alive ones only).
    std::vector<Window*> CurrentWindows() const;
    /// The first open window of type W, or null.
    template <typename W>
    W* FindWindow() const {
        for (Window* window : CurrentWindows()) {
            if (auto* found = dynamic_cast<W*>(window))
                return found;
        }
        return nullptr;
    }
    bool IsAnyWindowsOpened() const override { return !CurrentWindows().empty(); }

    /// An info pop-up with `text` at the local root, without background.
    InfoPopUp& ShowInfoPopUp(std::string text);

    /// Empties the run's template cache (tests that change the resource root).
    static void ClearTemplateCache();

private:
    struct OpenWindow {
        engine::Handle<Window> window;
        engine::Subscription closing;
    };

    static UiRoot& FindRoot(UiRootType type);
    /// The cached template of a window class, loaded on first use.
    static const engine::Template& WindowTemplate(const std::string& className);
    static engine::Transform* ParentFor(const UiRoot& root, const Window& window);
    void Open(Window& window, const UiRoot& root, std::shared_ptr<IWindowOptions> options,
              bool withBackground);
    UiBackground& AddBackground(Window& window, const UiRoot& root);
    void Forget(const Window& window);

    core::InjectingTemplateFactory factory_;
    std::vector<OpenWindow> currentWindows_;
};

}  // namespace corvane::ui
