/*
 * Puts the running program together and drives its frames. The constructor opens the engine,
 * display, physics, interaction and scenes in that order, because the later steps use what the
 * earlier ones made, and then asks for the first scene. From then on a callback before each frame
 * steps the bot and watches for the signal that the game scene has loaded. Run paces a whole
 * session on either clock, while Step and WriteScreenshot advance it by fixed amounts.
 */
#include "app/GameHost.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/Program.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "framework/corvane/analytics/AnalyticsCollector.h"
#include "framework/corvane/configs/RemoteConfigService.h"
#include "game/bowhold/autoplay/Autoplay.h"
#include "game/flow/GameStartedAwaiter.h"

namespace app {

GameHost::GameHost(HostOptions options) : autoplaySetup_(options.autoplay) {
    RegisterProgram();
    OpenEngine(options);
    OpenDisplay(options);
    systems_.physics = std::make_unique<engine::PhysicsWorld>(*engine_);
    OpenInteraction();
    scenes_ = std::make_unique<engine::SceneManager>(*engine_);
    // Subscribed before the first scene is requested, so the watch is already in place when the
    // application's container appears.
    observer_ = engine_->beforeFrame.Subscribe([this] { Observe(); });
    engine::Log::Info("<color=green>Opening scene " + options.firstScene + "</color>");
    scenes_->LoadSceneAsync(options.firstScene, engine::LoadSceneMode::Single);
}

GameHost::~GameHost() {
    // The callback goes first, so no frame can reach a half-closed host. The bot goes next, while
    // the input and UI systems it points to still exist.
    observer_.Reset();
    autoplay_.reset();
    gameSceneLoadedLog_.Reset();
    // Members go next: the systems, the scenes, then the engine.
}

void GameHost::OpenEngine(const HostOptions& options) {
    engine::EngineOptions engineOptions;
    // On the real clock this stays unset and the engine is left to its own choice; Run later tells
    // the two apart by `Manual()`.
    if (options.manualClock)
        engineOptions.clock = std::make_unique<engine::ManualClock>();
    engineOptions.seed = options.seed;
    engineOptions.version = options.version;
    engineOptions.persistentDataPath = options.dataFolder;
    engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
    corvane::configs::RemoteConfigService::SetDefaultUrl(*engine_, options.configUrl);
    corvane::analytics::AnalyticsCollector::SetDefaultUrl(*engine_, options.analyticsUrl);
    // Without a data folder no preferences file is attached, in keeping with a run that goes on
    // without saving.
    if (!options.dataFolder.empty()) {
        engine_->SetLocal(std::make_unique<engine::Preferences>(
            std::filesystem::path(options.dataFolder) / "prefs.json"));
    }
}

void GameHost::OpenDisplay(const HostOptions& options) {
    if (options.headless) {
        // When frames are not built either, both window and renderer stay null. Renderer() then
        // returns null and WriteScreenshot refuses to run.
        if (options.buildHeadlessFrames) {
            systems_.renderer =
                std::make_unique<engine::RenderSystem>(*engine_, engine::MakeNullBackend());
        }
        return;
    }
    engine::WindowOptions windowOptions;
    windowOptions.vsync = options.vsync;
    // The window comes first because the GL backend is made on its surface.
    systems_.window = std::make_unique<engine::Window>(*engine_, windowOptions);
    systems_.renderer = std::make_unique<engine::RenderSystem>(
        *engine_, engine::MakeGlBackend(systems_.window->Surface()));
}

void GameHost::OpenInteraction() {
    systems_.input = std::make_unique<engine::InputSystem>(engine_.get());
    systems_.ui = std::make_unique<engine::UiSystem>(engine_->GetWorld());
    systems_.ui->Connect(*systems_.input);
    // No window means no resize events to learn the size from, so the input system is given the
    // screen's size directly.
    if (!systems_.window) {
        systems_.input->SetScreenSize(engine::Screen::Width(), engine::Screen::Height());
        return;
    }
    // From here on there is a window, and OpenDisplay has made a renderer along with it, so both
    // can be used without a check.
    systems_.input->Connect(systems_.window->onSdlEvent);
    systems_.uiRenderer = std::make_unique<engine::UiRenderer>(*systems_.ui);
    systems_.uiRenderer->Connect(systems_.renderer->onOverlay);
    systems_.audio = std::make_unique<engine::AudioSystem>(engine_.get());
    // An engine local, so the sound module binds it for the vibrations; it goes with the engine.
    engine_->SetLocal(engine::Haptics::WithController(engine_.get()));
}

engine::Container* GameHost::AppContainer() const {
    engine::SceneContext* context = engine::SceneContext::Current();
    return context != nullptr ? &context->GetContainer() : nullptr;
}

void GameHost::Observe() {
    // Comes before the early returns below, so the bot is stepped on each frame, also after the
    // signal has been subscribed.
    StepAutoplay();
    if (gameSceneLoadedLog_.IsActive())
        return;
    engine::Container* container = AppContainer();
    if (container == nullptr || !container->IsBuilt())
        return;
    auto bus = container->TryResolve<engine::SignalBus>();
    // A container whose bus does not declare the signal is passed over, and the next frame looks
    // again. Once the subscription is active, this search ends.
    if (!bus || !bus->IsDeclared(typeid(game::flow::GameSceneLoaded)))
        return;
    gameSceneLoadedLog_ =
        bus->Subscribe<game::flow::GameSceneLoaded>([this](const game::flow::GameSceneLoaded&) {
            gameSceneLoaded_ = true;
            engine::Log::Info("<color=green>Game scene loaded</color>");
        });
}

void GameHost::StepAutoplay() {
    if (!autoplaySetup_.enabled)
        return;
    // Tried on each frame until the container is built. The bot then plays from that same frame,
    // as Update follows directly.
    if (!autoplay_) {
        engine::Container* container = AppContainer();
        if (container == nullptr || !container->IsBuilt())
            return;
        autoplay_ = MakeAutoplay(*container, *systems_.input, systems_.ui.get(), autoplaySetup_);
        engine::Log::Info("<color=green>Autoplay: the bot plays</color>");
    }
    autoplay_->Update();
}

void GameHost::Step(double dt) {
    engine_->Advance(dt);
}

void GameHost::Run(int64_t frames) {
    engine_->App().targetFrameRate = 60;
    auto start = std::chrono::steady_clock::now();
    if (engine_->Manual() != nullptr)
        RunManual(frames);
    else
        engine_->Run(frames);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Taken from the engine rather than from `frames`, so a run that quit early logs what it
    // really did.
    const engine::Time& time = engine_->GetTime();
    engine::Log::Info(engine::Format("Ran {0} frames ({1} s of game time) in {2} s",
                                     time.frameCount, time.time, seconds));
}

void GameHost::RunManual(int64_t frames) {
    engine::ManualClock& clock = *engine_->Manual();
    const double start = clock.Now();
    // The clock is set to start + i/60 rather than moved by 1/60 each frame, so the frames'
    // deltas sum to whole seconds (3000 frames read exactly 50 s) instead of drifting.
    for (int64_t i = 1; (frames < 0 || i <= frames) && !engine_->App().quitRequested; ++i) {
        // The clock takes a step, not a time, so the target is turned into the distance from now.
        // Rounding in one frame is made good in the next instead of adding up.
        clock.Advance(start + static_cast<double>(i) / 60.0 - clock.Now());
        engine_->Step();
    }
}

void GameHost::WriteScreenshot(const std::string& file, int64_t frames) {
    if (!systems_.renderer)
        throw std::logic_error("A screenshot needs rendered frames, and this run builds none");
    // Zero or a negative number becomes one frame, since there must be a last frame to capture.
    frames = std::max<int64_t>(frames, 1);
    for (int64_t i = 0; i < frames; ++i) {
        // Asked for just before the last step, because the capture is taken while that frame is
        // drawn. With 60 frames the request falls at `i` 59 and the 60th step fulfils it.
        if (i + 1 == frames)
            systems_.renderer->RequestCapture();
        Step(1.0 / 60.0);
    }
    std::optional<engine::Image> image = systems_.renderer->TakeCapture();
    if (!image)
        throw std::runtime_error("No frame was captured for the screenshot");
    image->WritePng(file);
    engine::Log::Info("Screenshot written to " + file);
}

}  // namespace app
