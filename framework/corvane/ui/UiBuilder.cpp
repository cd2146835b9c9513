/*
 * Creates a window from its class's template, shows it and tracks it until it starts closing.
 * CreateWindow finds the root, gets the template from the shared cache, lets the factory
 * instantiate it under the parent chosen by ParentFor, and hands over to Open, which adds the
 * background, shows the window and lists it. Inject hands the container to that factory.
 */
#include "framework/corvane/ui/UiBuilder.h"

#include <map>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/corvane/ui/InfoPopUp.h"
#include "framework/corvane/ui/UiBackground.h"

namespace corvane::ui {

namespace {

/// Window class name to template, for the whole run and every builder.
std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>>& WindowTemplates() {
    static std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>> cache;
    return cache;
}

}  // namespace

void UiBuilder::Inject(engine::Container& container) {
    factory_.Inject(container);
}

void UiBuilder::ClearTemplateCache() {
    WindowTemplates().clear();
}

UiRoot& UiBuilder::FindRoot(UiRootType type) {
    // The first match wins when several roots share a type.
    for (UiRoot* root : engine::Engine::Get().GetWorld().FindAll<UiRoot>()) {
        if (root->type == type)
            return *root;
    }
    throw UiError("Can not find UiRoot of type " + ToString(type));
}

const engine::Template& UiBuilder::WindowTemplate(const std::string& className) {
    auto& cache = WindowTemplates();
    if (auto found = cache.find(className); found != cache.end())
        return *found->second;
    const std::string path = "UI/" + className;
    engine::Log::Info("loading " + path);
    // Checked first so that a missing template raises UiError, while one that exists but cannot be
    // read fails in LoadTemplate.
    if (!engine::Resources::Exists(path))
        throw UiError("Window " + className + " not found: there is no template " + path);
    auto loaded = engine::Resources::LoadTemplate(path);
    // Map nodes do not move on later inserts, so the returned reference holds until
    // ClearTemplateCache empties the map.
    return *cache.emplace(className, std::move(loaded)).first->second;
}

engine::Transform* UiBuilder::ParentFor(const UiRoot& root, const Window& window) {
    const auto& parent = window.IsPopup() ? root.popUpsParent : root.windowsParent;
    if (!parent) {
        throw UiError("UiRoot " + root.GetGameObject().GetName() + " has no " +
                      (window.IsPopup() ? "popUpsParent" : "windowsParent"));
    }
    return parent.Get();
}

void UiBuilder::Open(Window& window, const UiRoot& root, std::shared_ptr<IWindowOptions> options,
                     bool withBackground) {
    // Declared outside the try so the handler can reach it; it stays empty when no background was
    // wanted or making it failed.
    engine::Handle<UiBackground> background;
    try {
        if (withBackground || window.ShowBack())
            background = &AddBackground(window, root);
        window.Open(std::move(options));
    } catch (...) {
        // A window that failed to open stays neither on screen nor behind it.
        engine::World& world = window.GetGameObject().GetWorld();
        if (UiBackground* back = background.Get())
            world.Destroy(&back->GetGameObject());
        world.Destroy(&window.GetGameObject());
        throw;
    }
    // Subscribed after showing, as the window only joins the list now; a window that closed
    // while being shown (an instant fade) is not listed.
    if (window.IsClosing() || window.IsDestroying())
        return;
    engine::Subscription closing = window.Closing.Subscribe([this, &window] { Forget(window); });
    currentWindows_.push_back({engine::Handle<Window>(&window), std::move(closing)});
}

UiBackground& UiBuilder::AddBackground(Window& window, const UiRoot& root) {
    // ParentFor throws for an unset parent, so a window made by CreateWindow has one here.
    engine::Transform& parent = *window.GetTransform().GetParent();
    UiBackground& background = root.SpawnBackground(parent);
    // Directly behind the window: its old place, which moves the window one up.
    background.GetTransform().SetSiblingIndex(window.GetTransform().GetSiblingIndex());
    if (window.CloseOnBackgroundClick()) {
        // A handle rather than a reference: the window may be gone by the time of the click.
        background.ClickAction = [target = engine::Handle<Window>(&window)] {
            if (Window* w = target.Get())
                w->Close();
        };
    }
    if (window.TransparentBack())
        background.MakeTransparent();
    background.FollowWindow(window);
    return background;
}

// Runs from the Closing subscription held in the same entry, so erasing the entry also destroys
// the subscription being served.
void UiBuilder::Forget(const Window& window) {
    std::erase_if(currentWindows_,
                  [&window](const OpenWindow& open) { return open.window.Get() == &window; });
}

std::vector<Window*> UiBuilder::CurrentWindows() const {
    std::vector<Window*> out;
    for (const OpenWindow& open : currentWindows_) {
        // Entries whose window no longer exists are passed over, so IsAnyWindowsOpened does not
        // count them.
        if (Window* window = open.window.Get())
            out.push_back(window);
    }
    return out;
}

InfoPopUp& UiBuilder::ShowInfoPopUp(std::string text) {
    // The text travels as the pop-up's options; root type and background come from the defaults of
    // CreateWindowWithOptions.
    return CreateWindowWithOptions<InfoPopUp>(std::make_shared<InfoPopUpOptions>(std::move(text)));
}

}  // namespace corvane::ui
