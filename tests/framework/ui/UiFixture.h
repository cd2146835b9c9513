/*
 * Sets up what the window tests share: configurable window classes, helpers that write JSON
 * templates, and a fixture with a container, a builder and one local UI root. A test writes a
 * template, the builder creates the window from it, and the window notes its life in a journal
 * that the test reads afterwards. The resource root and the template cache are static, so the
 * fixture sets them up before each test and puts them back after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Registration.h"
#include "framework/corvane/ui/Faders.h"
#include "framework/corvane/ui/InfoPopUp.h"
#include "framework/corvane/ui/UiBackground.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "framework/corvane/ui/UiInstaller.h"
#include "framework/corvane/ui/UiRoot.h"
#include "framework/corvane/ui/Window.h"
#include "framework/corvane/ui/WindowRegistration.h"

namespace uitest {

/// Something the container hands to windows, to show that they were injected.
struct WindowService {};

/// What a test window saw, in order.
struct WindowJournal {
    int beforeClosing = 0;
    int opened = 0;
    int prepared = 0;
    bool injectedBeforeAwake = false;
};

/// A window whose overridables are template fields, so each test sets them in its JSON.
template <typename Self, typename Base>
class ConfigurableWindow : public Base {
public:
    // These flags are filled from the template's fields; a field left out of the JSON keeps the
    // default given here.
    bool closeOnBackgroundClick = false;
    bool transparentBack = false;
    bool isStatic = false;
    bool isPopup = false;
    /// Closes itself again from `BeforeClosing` (a handler that reacts to its own closing).
    bool closeAgainWhileClosing = false;
    /// A typed window's `Prepare` throws.
    bool failPrepare = false;
    std::shared_ptr<WindowService> service;
    /// Shared, so a test can read it after the window is gone.
    std::shared_ptr<WindowJournal> journal = std::make_shared<WindowJournal>();

    void Inject(std::shared_ptr<WindowService> s) { service = std::move(s); }
    // Records whether Inject had already run at this point; the service is null until then.
    void Awake() override { journal->injectedBeforeAwake = service != nullptr; }
    bool CloseOnBackgroundClick() const override { return closeOnBackgroundClick; }
    bool TransparentBack() const override { return transparentBack; }
    bool IsStatic() const override { return isStatic; }
    bool IsPopup() const override { return isPopup; }
    void OnWindowOpened() override { ++journal->opened; }
    void BeforeClosing() override {
        // Counted before the nested Close below, so a Close that came back into this handler would
        // show up as a second count.
        ++journal->beforeClosing;
        // The base is a template parameter, so Close is found only through this->.
        if (closeAgainWhileClosing)
            this->Close();
    }

    template <typename F>
    static void Describe(F& f) {
        // Adds the fields of the framework's own window class, such as showBackground, which the
        // tests set but this class does not declare.
        corvane::ui::Window::DescribeWindow(f);
        f.Field("closeOnBackgroundClick", &Self::closeOnBackgroundClick);
        f.Field("transparentBack", &Self::transparentBack);
        f.Field("isStatic", &Self::isStatic);
        f.Field("isPopup", &Self::isPopup);
        f.Field("closeAgainWhileClosing", &Self::closeAgainWhileClosing);
        f.Field("failPrepare", &Self::failPrepare);
    }
};

// Each class passes itself as Self and so is a separate component type, which can be registered
// under its own name and asked for in CreateWindow.
class PlainWindow : public ConfigurableWindow<PlainWindow, corvane::ui::Window> {};
class OtherWindow : public ConfigurableWindow<OtherWindow, corvane::ui::Window> {};

struct LevelOptions : corvane::ui::IWindowOptions {
    int level = 1;
};
// An options type that none of these windows accepts, used to provoke a mismatch.
struct OtherOptions : corvane::ui::IWindowOptions {};

class OptionsWindow
    : public ConfigurableWindow<OptionsWindow, corvane::ui::TypedWindow<LevelOptions>> {
public:
    /// Whether the window was already shown when `Prepare` ran.
    bool shownBeforePrepare = false;

protected:
    void Prepare() override {
        // Counted before the possible throw, so a failed attempt is recorded too.
        ++journal->prepared;
        shownBeforePrepare = GetGameObject().ActiveSelf();
        if (failPrepare)
            throw std::runtime_error("no level data");
    }
};

/// The smallest window template: a root with the window component (and `extra` components).
inline std::string WindowJson(const std::string& type, const std::string& fields = "{}",
                              const std::string& extra = "") {
    // With type PlainWindow and no other arguments this gives {"name": "PlainWindow", "active":
    // false, "components": [{"type": "PlainWindow", "fields": {}}]}. The extra text is pasted in
    // front of the window component, so it must end with a comma. The root is inactive, so a
    // window seen as active was activated after loading.
    return R"({"name": ")" + type + R"(", "active": false, "components": [)" + extra +
           R"({"type": ")" + type + R"(", "fields": )" + fields + "}]}";
}

/// A manual engine over a temporary resource folder, a container with the UI module
/// installed, and a scene with one local UI root ("Windows" and "PopUps" below it).
class UiTest : public enginetest::ManualEngineTest {
protected:
    // The old root is kept before the body changes it, because the destructor has to restore it.
    UiTest() : previousRoot_(engine::Resources::Root()) {
        engine::RegisterUiComponents();
        corvane::ui::RegisterWindowComponents();
        auto& registry = engine::ComponentRegistry::Global();
        registry.Register<PlainWindow>("PlainWindow");
        registry.Register<OtherWindow>("OtherWindow");
        registry.Register<OptionsWindow>("OptionsWindow");
        // The root points at the temporary folder before anything is loaded. Templates cached by
        // an earlier test are dropped next, since they came from another folder.
        engine::Resources::SetRoot(folder.Path().string());
        corvane::ui::UiBuilder::ClearTemplateCache();
        WriteResource("UI/Background", R"({"name": "Background", "components": [
            {"type": "RectTransform"}, {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}},
            {"type": "Button"}, {"type": "UiBackground"}]})");
        InstallUi();
        MakeRoot(corvane::ui::UiRootType::Local);
    }
    ~UiTest() override {
        // Templates loaded in this test must not reach the next one, whose files may have the same
        // names but other content.
        corvane::ui::UiBuilder::ClearTemplateCache();
        engine::Resources::SetRoot(previousRoot_);
    }

    void InstallUi() {
        // The order matters: the bindings are made first, Build comes after them, and only then is
        // the builder resolved.
        container.Bind<engine::Container>().FromInstance(container);
        container.Bind<WindowService>().AsSingle();
        corvane::ui::UiInstaller installer;
        installer.Inject(container);
        installer.InstallBindings();
        container.Build();
        builder = container.Resolve<corvane::ui::UiBuilder>();
    }

    // Builds a root with the two parents that windows and pop-ups are placed under. Each root uses
    // the same object names, so with a second root ChildrenOf still looks under the first.
    corvane::ui::UiRoot& MakeRoot(corvane::ui::UiRootType type) {
        engine::GameObject* object = world.CreateObject("UiRoot");
        auto* root = object->AddComponent<corvane::ui::UiRoot>();
        root->type = type;
        root->windowsParent =
            &world.CreateObject("Windows", &object->GetTransform())->GetTransform();
        root->popUpsParent = &world.CreateObject("PopUps", &object->GetTransform())->GetTransform();
        return *root;
    }

    void WriteResource(const std::string& path, const std::string& json) {
        std::filesystem::path file = folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the cache is cleared. The builder's own template cache is not touched; a test
        // that rewrites a template already used has to clear that itself.
        std::ofstream(file) << json;
        engine::Resources::ClearCache();
    }
    void WriteWindow(const std::string& type, const std::string& fields = "{}",
                     const std::string& extra = "") {
        WriteResource("UI/" + type, WindowJson(type, fields, extra));
    }

    /// The objects under the first root's parent of that name, in sibling order.
    std::vector<engine::GameObject*> ChildrenOf(const std::string& parentName) const {
        std::vector<engine::GameObject*> out;
        // The named parent must exist, as the result of Find is used without a check.
        for (const auto& child : world.Find(parentName)->Children()) {
            // A destroyed object hangs under its parent until a frame has passed. Skipping it lets
            // tests compare the children without stepping a frame first.
            if (!child->IsDestroying())
                out.push_back(child.get());
        }
        return out;
    }
    size_t LogCount(engine::LogLevel level, const std::string& text) const {
        // The cast lets a const method reach the sink. The entries are kept in a local variable,
        // so begin and end belong to the same list.
        auto entries = const_cast<engine::ScopedLogCapture&>(log).Sink().Entries();
        return std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
            return e.level == level && e.message == text;
        });
    }

    // Members are destroyed in reverse order: the builder reference is released before the
    // container, and the folder goes after both.
    testsupport::TempFolder folder;
    engine::Container container;
    std::shared_ptr<corvane::ui::UiBuilder> builder;

private:
    std::string previousRoot_;
};

}  // namespace uitest
