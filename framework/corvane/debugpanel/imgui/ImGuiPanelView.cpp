/*
 * Shows the debug panel and two small overlays through two subscriptions: one filters the window's
 * SDL events, the other draws during the renderer's overlay pass. Each draw rebuilds the interface
 * from the panel's controls. Number, flag and choice widgets write straight into their controls,
 * while button presses and option changes go through the panel, whose message appears under the
 * tabs. The filter relies on what ImGui decided in the previous draw, so the two callbacks depend
 * on each other from frame to frame.
 */
#include "framework/corvane/debugpanel/imgui/ImGuiPanelView.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/core/Module.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/debugpanel/PanelVisibility.h"

namespace corvane::debugpanel {

namespace {

// ImGui's current context is global, so a second view would replace the first one's. A plain bool:
// create and destroy views on one thread.
bool gViewExists = false;

/// Pixels; readable over a 1280 × 720 battle without hiding it.
constexpr float kFontSize = 17.0f;
constexpr float kPanelWidth = 430.0f;
constexpr float kMargin = 10.0f;
/// Of the screen height.
constexpr float kPanelTop = 0.15f;
const ImVec4 kErrorColour{1.0f, 0.45f, 0.4f, 1.0f};
const ImVec4 kDoneColour{0.55f, 0.9f, 0.55f, 1.0f};
const ImVec4 kHeadingColour{1.0f, 0.8f, 0.4f, 1.0f};

// The existence test comes first because ImGui may assert, rather than just return null, when a
// font file cannot be opened.
void LoadPanelFont(ImGuiIO& io) {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (std::filesystem::exists(path) && io.Fonts->AddFontFromFileTTF(path, kFontSize) != nullptr)
        return;
    // The built-in font is 13 pixels high.
    io.Fonts->AddFontDefault();
    // 17 / 13 enlarges the built-in font about 1.31 times. A font loaded from the file is already
    // rasterised at the wanted size and needs no scale.
    io.FontGlobalScale = kFontSize / 13.0f;
}

void StylePanel() {
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6.0f;
    style.FrameRounding = 4.0f;
    style.GrabRounding = 4.0f;
    style.WindowPadding = ImVec2(12.0f, 10.0f);
    style.ItemSpacing = ImVec2(8.0f, 6.0f);
}

// glGetString returns null on an error, and building a std::string from null is undefined.
std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "unknown";
}

// Visitor for the control variant: std::visit needs an overload for each alternative, so a new
// kind of control does not compile until it is handled here.
class ControlDrawer {
public:
    ControlDrawer(DebugPanel& panel) : panel_(panel) {}

    // The line is passed as an argument to "%s", so a percent sign in it is not read as a format.
    // A text without a function draws as an empty line.
    void operator()(DebugText& text) {
        const std::string line = text.text ? text.text() : std::string();
        if (!text.heading) {
            ImGui::TextWrapped("%s", line.c_str());
            return;
        }
        ImGui::Spacing();
        ImGui::TextColored(kHeadingColour, "%s", line.c_str());
        ImGui::Separator();
    }
    void operator()(DebugNumber& number) {
        ImGui::SetNextItemWidth(200.0f);
        // The last argument is the step with Ctrl held: a step of 100 becomes 1000.
        ImGui::InputInt(number.label.c_str(), &number.value, number.step, number.step * 10);
    }
    void operator()(DebugFlag& flag) { ImGui::Checkbox(flag.label.c_str(), &flag.value); }
    void operator()(DebugChoice& choice) {
        // Fetched again on each draw, as the list may change; the stored index refers to this
        // order.
        const std::vector<std::string> items =
            choice.items ? choice.items() : std::vector<std::string>{};
        const std::string chosen = choice.Chosen();
        ImGui::SetNextItemWidth(200.0f);
        // EndCombo may be called only when BeginCombo returned true, hence the early return.
        if (!ImGui::BeginCombo(choice.label.c_str(), chosen.c_str()))
            return;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (ImGui::Selectable(items[i].c_str(), items[i] == chosen))
                choice.index = i;
        }
        ImGui::EndCombo();
    }
    void operator()(DebugButton& button) {
        if (button.sameLine)
            ImGui::SameLine();
        if (ImGui::Button(button.label.c_str()))
            panel_.Press(button);
    }
    void operator()(DebugOptionsList& list) {
        core::DebugOptions& options = *list.options;
        // By index: a change may add options.
        for (size_t i = 0; i < options.Toggles().size(); ++i) {
            // Copied, because a reference into the list could dangle once Set leads to an added
            // option.
            const std::string name = options.Toggles()[i].name;
            // ImGui edits this copy; the option itself changes only through Set.
            bool value = options.Toggles()[i].value;
            if (ImGui::Checkbox(name.c_str(), &value)) {
                panel_.Run([&] {
                    options.Set(name, value);
                    return name + (value ? " on" : " off");
                });
            }
        }
        for (size_t i = 0; i < options.Values().size(); ++i) {
            // A copy of the whole option, so its name and limits stay valid while SetValue runs.
            const core::DebugOptions::Value option = options.Values()[i];
            float value = option.value;
            ImGui::SetNextItemWidth(200.0f);
            if (ImGui::SliderFloat(option.name.c_str(), &value, option.min, option.max, "%.2f")) {
                panel_.Run([&] {
                    options.SetValue(option.name, value);
                    // Dragging reports a change on many frames, so no text is returned for each
                    // small step.
                    return std::string();
                });
            }
        }
    }

private:
    DebugPanel& panel_;
};

void DrawTab(DebugPanel& panel, DebugTab& tab) {
    ControlDrawer drawer(panel);
    int id = 0;
    for (const auto& control : tab.Controls()) {
        // ImGui identifies widgets by label. The position in the tab is added so that two controls
        // with the same label do not share their state.
        ImGui::PushID(id++);
        std::visit(drawer, *control);
        ImGui::PopID();
    }
}

void DrawMessage(const DebugPanel& panel) {
    if (panel.Message().empty())
        return;
    ImGui::Separator();
    ImGui::PushStyleColor(ImGuiCol_Text, panel.MessageIsError() ? kErrorColour : kDoneColour);
    ImGui::TextWrapped("%s", panel.Message().c_str());
    ImGui::PopStyleColor();
}

/// A small window without decorations that takes no input, its bottom left corner at
/// `position`.
bool BeginOverlay(const char* name, ImVec2 position) {
    ImGui::SetNextWindowPos(position, ImGuiCond_Always, ImVec2(0.0f, 1.0f));
    ImGui::SetNextWindowBgAlpha(0.6f);
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
        ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing |
        ImGuiWindowFlags_NoSavedSettings;
    // Callers must call ImGui::End whatever this returns.
    return ImGui::Begin(name, nullptr, flags);
}

// SDL can report one touch both as finger and as mouse events. Both kinds are listed so that a
// touch on the panel does not reach the game by the other route.
bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
           type == SDL_FINGERMOTION;
}

bool IsKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT ||
           type == SDL_TEXTEDITING;
}

}  // namespace

ImGuiPanelView::ImGuiPanelView(engine::Engine& engine, engine::Window& window,
                               engine::RenderSystem& renderer, std::shared_ptr<DebugPanel> panel,
                               std::shared_ptr<FpsPanelVisibility> fps,
                               std::shared_ptr<DeviceInfoPanelVisibility> device)
    : engine_(engine),
      window_(window),
      panel_(std::move(panel)),
      fps_(std::move(fps)),
      device_(std::move(device)) {
    // Checked before any setup, so a refused second view leaves the first one's context and
    // backends untouched.
    if (gViewExists)
        throw std::logic_error("Only one debug panel view may exist at a time");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without file names ImGui writes no settings or log file, so window positions are not kept
    // between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    LoadPanelFont(io);
    StylePanel();
    // The backends need the ImGui context created above and the window's GL context. The shader
    // version below requires OpenGL 3.3.
    ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.NativeWindow()),
                                 window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    gViewExists = true;
    // Subscribed last, so neither callback can run on a half-built view. Both capture `this`, so
    // the view must stay at its address.
    events_ = window.onFilterSdlEvent.Subscribe(
        [this](const void* event, bool& kept) { Filter(event, kept); });
    overlay_ = renderer.onOverlay.Subscribe([this](int, int) { Draw(); });
}

ImGuiPanelView::~ImGuiPanelView() {
    // Unsubscribing comes first, so no event or draw reaches a backend that is shut down. The
    // backends go before the context they use, and the GL context must still exist for the
    // renderer backend to free its objects.
    events_.Reset();
    overlay_.Reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    gViewExists = false;
}

void ImGuiPanelView::Filter(const void* raw, bool& kept) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    // Handled ahead of ImGui, so F1 works even while a text field has the keyboard. Key repeats
    // are swallowed without toggling: holding the key switches the panel once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        if (event.key.repeat == 0)
            panel_->Toggle();
        kept = true;
        return;
    }
    // ImGui gets the event even if the game will too, so its picture of the pointer and keys stays
    // current.
    ImGui_ImplSDL2_ProcessEvent(&event);
    // What ImGui wants was decided by the last frame: a press that began over the game stays
    // the game's until it is released.
    const ImGuiIO& io = ImGui::GetIO();
    // `kept` is only ever set here, never cleared, so a decision already made by another
    // subscriber stands.
    if ((IsPointerEvent(event.type) && io.WantCaptureMouse) ||
        (IsKeyboardEvent(event.type) && io.WantCaptureKeyboard))
        kept = true;
}

void ImGuiPanelView::Draw() {
    // A frame is run even with the panel closed and no overlay shown, because it refreshes the
    // capture flags that Filter reads. The backends go first: they supply the screen size and
    // input that ImGui::NewFrame uses.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (panel_->IsOpen())
        DrawPanel();
    // The overlays stack up from the bottom left corner, clear of the pause button.
    float overlayBottom = ImGui::GetIO().DisplaySize.y - kMargin;
    if (fps_ && fps_->IsVisible())
        overlayBottom = DrawFps(overlayBottom);
    if (device_ && device_->IsVisible())
        DrawDeviceInfo(overlayBottom);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiPanelView::DrawPanel() {
    // On a 1280 x 720 screen the panel appears at x = 1280 - 430 - 10 = 840 and y = 720 * 0.15 =
    // 108. It may grow to 720 * 0.85 - 10 = 602 pixels, which ends it 10 above the lower edge. The
    // position is set only on appearing, so the user can drag it.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Below the HUD's top bar (the coins at the top right stay visible).
    ImGui::SetNextWindowPos(ImVec2(screen.x - kPanelWidth - kMargin, screen.y * kPanelTop),
                            ImGuiCond_Appearing);
    // As tall as the tab needs, so short tabs leave the battle visible below.
    ImGui::SetNextWindowSizeConstraints(
        ImVec2(kPanelWidth, 0.0f), ImVec2(kPanelWidth, screen.y * (1.0f - kPanelTop) - kMargin));
    ImGui::SetNextWindowBgAlpha(panel_->Opacity());
    bool open = true;
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
    // Begin returns false for a collapsed window, which skips the tabs and the message. End is
    // still required then and so stands outside this block, unlike EndTabBar.
    if (ImGui::Begin("Debug panel  (F1)", &open, flags) && ImGui::BeginTabBar("tabs")) {
        for (const auto& tab : panel_->Tabs()) {
            if (tab->Controls().empty())
                continue;
            ImGuiTabItemFlags flags = 0;
            // A request is used once and cleared; otherwise it would force this tab on every frame
            // and clicks on others would have no effect. A request for an empty tab stays pending
            // until that tab has controls.
            if (tab->Name() == panel_->RequestedTab()) {
                flags = ImGuiTabItemFlags_SetSelected;
                panel_->ClearTabRequest();
            }
            // True only for the selected tab, so the text functions of the others are not run.
            if (ImGui::BeginTabItem(tab->Name().c_str(), nullptr, flags)) {
                DrawTab(*panel_, *tab);
                ImGui::EndTabItem();
            }
        }
        ImGui::EndTabBar();
        DrawMessage(*panel_);
    }
    ImGui::End();
    // The window's close button clears `open`; the panel is told only after the window has been
    // ended.
    if (!open)
        panel_->SetOpen(false);
}

float ImGuiPanelView::DrawFps(float bottom) {
    float next = bottom;
    if (BeginOverlay("FPS", ImVec2(kMargin, bottom))) {
        const ImGuiIO& io = ImGui::GetIO();
        // ImGui's frame rate is an average over recent frames, so a single slow frame hardly
        // shows. 50 FPS reads as 20.0 ms.
        ImGui::Text("%.0f FPS  %.1f ms", io.Framerate, 1000.0f / io.Framerate);
        ImGui::Text("Frame %lld", static_cast<long long>(engine_.GetTime().frameCount));
        // Must be read between Begin and End, while this window is current. From a bottom of 710,
        // an overlay 50 high gives 710 - 50 - 10 = 650 for the next one.
        next = bottom - ImGui::GetWindowHeight() - kMargin;
    }
    ImGui::End();
    return next;
}

void ImGuiPanelView::DrawDeviceInfo(float bottom) {
    if (BeginOverlay("Device", ImVec2(kMargin, bottom))) {
        const auto drawable = window_.DrawableSize();
        SDL_version sdl;
        // Asks the library loaded at run time, which may differ from the headers used for the
        // build.
        SDL_GetVersion(&sdl);
        ImGui::Text("Bowhold %s, %s build", engine_.App().version.c_str(),
                    core::RunningBuildType() == core::BuildType::Debug ? "development" : "release");
        // The thread count is 0 when the standard library cannot determine it.
        ImGui::Text("%s, %u threads, %d MB", SDL_GetPlatform(), std::thread::hardware_concurrency(),
                    SDL_GetSystemRAM());
        ImGui::Text("Screen %d x %d", drawable.x, drawable.y);
        // These strings need a current GL context, which drawing already relies on.
        ImGui::Text("GL %s", GlText(GL_VERSION).c_str());
        ImGui::Text("%s", GlText(GL_RENDERER).c_str());
        ImGui::Text("SDL %d.%d.%d", sdl.major, sdl.minor, sdl.patch);
    }
    ImGui::End();
}

}  // namespace corvane::debugpanel
