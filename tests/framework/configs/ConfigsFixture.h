/*
 * Test support that builds a throwaway program set-up on disk, can serve configs from a local HTTP
 * server, and drives the two start-up commands on a manual clock. A test writes its config texts,
 * calls Install to create the engine, preferences and container, then StartUp to fetch and apply.
 * The server answers on threads of its own while the test thread advances the engine's frames, so
 * waiting for an answer takes real time as well as frames. The resource root is shared by the
 * whole process; the harness replaces it and puts the former one back at the end.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/configs/ApplyFetchedConfigsCommand.h"
#include "framework/corvane/configs/AutoConfigurable.h"
#include "framework/corvane/configs/ConfigsModuleInstaller.h"
#include "framework/corvane/configs/InitConfigsFetchingCommand.h"
#include "framework/corvane/configs/RemoteConfigService.h"

namespace configstest {

/// A fresh folder under the system temp folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id separates test programs that run at the same time, the counter separates
        // folders within one program: process 4242 gets bowhold-configs-4242-1, then
        // bowhold-configs-4242-2.
        path_ = std::filesystem::temp_directory_path() /
                ("bowhold-configs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids are reused, so a folder left by an earlier run could otherwise bring its old
        // files into this test.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code reports a failure instead of throwing; an exception
        // leaving a destructor would end the test program.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the text can be read as soon
    // as the function returns.
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty text, just like an empty file.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// A config server on 127.0.0.1 with a chosen behaviour. A hanging answer waits until
/// `Release()` (or the end of the server).
class TestServer {
public:
    enum class Mode { Answer, Hang, Status500 };

    explicit TestServer(std::string body, Mode mode = Mode::Answer)
        : body_(std::move(body)), mode_(mode) {
        server_.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so a test can see that a hanging request has arrived.
            ++requests_;
            if (mode_ == Mode::Hang) {
                std::unique_lock lock(mutex_);
                // The condition is checked before sleeping, so a request that comes after
                // Release() passes straight through.
                released_.wait(lock, [this] { return isReleased_; });
            }
            // The body is sent with status 500 too, so a client that looked only at the body would
            // take it for a good answer.
            if (mode_ == Mode::Status500)
                response.status = 500;
            response.set_content(body_, "application/json");
        });
        // Binding here, before the thread starts, means the port chosen by the system is known
        // when Url() is first called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The constructor returns only when the server reports that it runs, so the destructor's
        // stop() meets a started server.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        // Waiting handlers must be let go first: one still blocked would keep the server's thread
        // from finishing, and join() would never return.
        Release();
        server_.stop();
        thread_.join();
    }
    void Release() {
        // Setting the flag under the mutex keeps a handler from missing the notification between
        // its check and its sleep.
        std::lock_guard lock(mutex_);
        isReleased_ = true;
        released_.notify_all();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Requests() const { return requests_; }

private:
    httplib::Server server_;
    std::string body_;
    Mode mode_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    // Raised on the server's threads and read on the test's thread, hence atomic.
    std::atomic<int> requests_{0};
};

/// A program's config set-up on a manual clock: assets and data folder of its own, the real
/// module installer, the two start-up commands.
class ConfigsHarness {
public:
    explicit ConfigsHarness(std::string remoteUrl = {}, bool cacheEnabled = false)
        : previousRoot_(engine::Resources::Root()), remoteUrl_(std::move(remoteUrl)) {
        engine::Resources::SetRoot((folder_.Path() / "assets").string());
        WriteText(folder_.Path() / "assets/Settings/CacheSettings.json",
                  std::string("{\"isCacheEnabled\": ") + (cacheEnabled ? "true" : "false") + "}");
    }
    ~ConfigsHarness() {
        // Taken down in the reverse of the order in which Install() builds them, before the
        // resource root changes back.
        container_.reset();
        engine_.reset();
        engine::Resources::SetRoot(previousRoot_);
    }

    void WriteConfig(const std::string& key, const std::string& text) {
        WriteText(folder_.Path() / "assets/Configs" / (key + ".json"), text);
    }
    std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }

    /// Creates the engine and installs the module (after the texts and files are in place).
    void Install(const std::string& version = "1.0.0") {
        // Texts cached under an earlier root or before a rewrite would otherwise hide the files
        // this test has just written.
        engine::Resources::ClearCache();
        std::filesystem::create_directories(DataFolder());
        engine::EngineOptions options;
        // Engine time moves only through Advance(), so timeouts do not depend on the speed of the
        // machine.
        options.clock = std::make_unique<engine::ManualClock>();
        options.poolThreads = 2;
        options.version = version;
        options.persistentDataPath = DataFolder().string();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        corvane::configs::RemoteConfigService::SetDefaultUrl(*engine_, remoteUrl_);
        container_ = std::make_unique<engine::Container>();
        preferences_ = std::make_shared<engine::Preferences>(DataFolder() / "prefs.json");
        // Bound before the module's own bindings and before Build(); the initializer afterwards
        // takes its dependencies from the finished container.
        container_->Bind<engine::Preferences>().FromInstance(preferences_);
        installer_.Inject(*container_);
        installer_.InstallBindings();
        container_->Build();
        auto initializer = installer_.ModuleInitializer();
        initializer->InjectFrom(*container_);
        initializer->Prepare();
    }

    engine::Task<void> InitFetching() {
        // The member keeps the command alive after this method returns, while its task may still
        // be in progress. A second call replaces it.
        init_ = container_->Instantiate<corvane::configs::InitConfigsFetchingCommand>();
        return init_->Execute();
    }
    engine::Task<void> ApplyFetched() {
        apply_ = container_->Instantiate<corvane::configs::ApplyFetchedConfigsCommand>();
        return apply_->Execute();
    }

    /// Runs frames of `dt` seconds (manual clock), sleeping `sleepMs` of real time between
    /// them, until `done()` or `maxFrames`.
    template <typename F>
    bool PumpUntil(F done, int maxFrames, double dt, int sleepMs = 0) {
        // The condition is checked before each frame, so nothing runs if it already holds; the
        // check after the loop takes in the last frame.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine_->Advance(dt);
            // The manual clock does not wait for the network, so this pause gives the server's
            // thread real time to answer.
            if (sleepMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
        return done();
    }
    /// Starts up through both commands, letting a remote answer come in during the wait.
    void StartUp() {
        engine::Task<void> init = InitFetching();
        // The first command has to finish without a single frame. A failed ASSERT leaves only
        // StartUp(), and the calling test goes on.
        ASSERT_TRUE(init.IsDone());
        init.Result();
        engine::Task<void> apply = ApplyFetched();
        // At most 2000 frames of 0.001 s: 2 s on the engine's clock, but at least 4 s of real
        // time.
        ASSERT_TRUE(PumpUntil([&] { return apply.IsDone(); }, 2000, 0.001, 2));
        apply.Result();
    }
    double RealTime() { return engine_->GetScheduler().RealTime(); }

    engine::Engine& Engine() { return *engine_; }
    engine::Container& Container() { return *container_; }

private:
    // Declared first and therefore destroyed last, after the preferences whose file lies inside
    // it.
    TempFolder folder_;
    std::string previousRoot_;
    std::string remoteUrl_;
    corvane::configs::ConfigsModuleInstaller installer_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::Preferences> preferences_;
    std::unique_ptr<engine::Container> container_;
    std::shared_ptr<corvane::configs::InitConfigsFetchingCommand> init_;
    std::shared_ptr<corvane::configs::ApplyFetchedConfigsCommand> apply_;
};

}  // namespace configstest
