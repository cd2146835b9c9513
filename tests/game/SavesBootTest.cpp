/*
 * Starts the whole game host twice on one data folder and checks that a value saved by the first
 * run is loaded by the second. A small saveable component stands in for a game service: it is
 * built and injected from a before-frame hook as soon as the application container is ready, and
 * records which loading callbacks reached it. The first run has to be destroyed before the second
 * starts, as both use the same save file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include "app/GameHost.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "framework/corvane/saves/SaveableComponent.h"

namespace {

namespace saves = corvane::saves;
using namespace std::chrono_literals;

// The record stored for the counter. Describe names the field and ties it to its member and to the
// NonNegative rule; the type must be registered before a host loads or saves it.
struct BootCounterSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "BootCounter";
    int Count = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("Count", &BootCounterSave::Count, saves::NonNegative{});
    }
};

// A saveable that notes how it was started: PrepareInitial sets `initial`, while Deserialize takes
// over the stored count.
class BootCounter : public saves::SaveableComponent<BootCounterSave> {
public:
    // Starts at -1, which is neither the record's default of 0 nor the 7 the test saves, so a
    // count that was never loaded is easy to tell.
    int count = -1;
    bool initial = false;
    bool postLoaded = false;

    std::shared_ptr<const BootCounterSave> Serialize() override {
        auto save = std::make_shared<BootCounterSave>();
        save->Count = count;
        return save;
    }
    void Deserialize(const BootCounterSave& save, saves::DateTime) override { count = save.Count; }
    void PrepareInitial() override {
        initial = true;
        // The base class must still do its own part of a fresh start.
        SaveableComponent::PrepareInitial();
    }
    void OnPostLoad(saves::TimeSpan, saves::DateTime) override { postLoaded = true; }
    void Set(int value) {
        count = value;
        // Changing the value alone writes nothing; this call is what asks for a save.
        ScheduleSave();
    }
};

/// One start of the program in `folder`: a saveable joins the application container as soon
/// as it is built, as a game service would.
class ProgramRun {
public:
    explicit ProgramRun(const std::filesystem::path& folder) {
        app::HostOptions options;
        options.manualClock = true;
        options.dataFolder = folder.string();
        host_ = std::make_unique<app::GameHost>(options);
        hook_ = host_->Engine().beforeFrame.Subscribe([this] { Join(); });
    }
    app::GameHost& Host() { return *host_; }
    BootCounter& Counter() { return *counter_; }
    bool Boot() {
        return host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600);
    }
    // Steps frames until `done` holds, at most 3000 of them, which is 50 seconds of game time. The
    // 1 ms sleep gives work on other threads real time to finish between frames. Returns the final
    // answer of `done`, so false means the limit was reached.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            host_->Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

private:
    // Runs before each frame and does nothing until the container exists and is built. Once the
    // counter is made, later calls return at once, so there is one counter per run.
    void Join() {
        engine::Container* container = host_->AppContainer();
        if (counter_ || container == nullptr || !container->IsBuilt())
            return;
        counter_ = std::make_shared<BootCounter>();
        container->Inject(*counter_);
        counter_->Initialize();
    }

    // Members are destroyed in reverse order: the counter, then the subscription whose callback
    // uses `this`, and the host last.
    std::unique_ptr<app::GameHost> host_;
    engine::Subscription hook_;
    std::shared_ptr<BootCounter> counter_;
};

class SavesBootTest : public ::testing::Test {
protected:
    SavesBootTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        // The fixture is constructed anew for each test, but the record type is registered once
        // per process.
        static bool registered = false;
        if (!registered) {
            saves::RegisterSaveRecord<BootCounterSave>();
            registered = true;
        }
        folder_ = std::filesystem::temp_directory_path() /
                  ("bowhold-saves-boot-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, as a stale save would
        // spoil the fresh start.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SavesBootTest() override { std::filesystem::remove_all(folder_); }

    engine::ScopedLogCapture log_;
    std::filesystem::path folder_;
};

TEST_F(SavesBootTest, StartUpReadsAndAppliesTheSaveAndThenAllowsSaving) {
    const auto file = folder_ / "save.dat";
    {
        ProgramRun first(folder_);
        ASSERT_TRUE(first.Boot());
        EXPECT_TRUE(first.Counter().initial) << "no save file: a fresh start";
        auto context = first.Host().AppContainer()->Resolve<saves::ISaveContext>();
        EXPECT_FALSE(context->IsBlocked()) << "saving is allowed once the game scene is up";
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written unasked";
        first.Counter().Set(7);
        ASSERT_TRUE(first.FramesUntil([&] { return std::filesystem::exists(file); }));
        // The condition never holds, so this runs all 3000 frames and gives the save time to
        // settle before the host is torn down.
        first.FramesUntil([] { return false; });
    }
    ProgramRun second(folder_);
    ASSERT_TRUE(second.Boot());
    EXPECT_FALSE(second.Counter().initial);
    EXPECT_EQ(second.Counter().count, 7);
    EXPECT_TRUE(second.Counter().postLoaded);
    // The log capture spans both runs, so an error in either one fails the test.
    for (const auto& entry : log_.Sink().Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

}  // namespace
