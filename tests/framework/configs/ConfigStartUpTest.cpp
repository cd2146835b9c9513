/*
 * Runs the whole config start-up against a local test server and temporary folders, and checks
 * which source ends up in the wallet. A harness writes the shipped texts and any kept files,
 * installs the module, then starts it or pumps its frames by hand; remote, cached and shipped
 * texts carry different coin amounts, so the amount reveals the winner. The tests cover late,
 * failed and malformed answers, nesting and number limits, and damaged cache files. The last two
 * drive the remote service directly, for freshness across runs and for shutdown during a transfer.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/corvane/configs/CacheSaver.h"
#include "framework/corvane/configs/Registration.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "tests/framework/configs/ConfigsFixture.h"

namespace {

using namespace corvane::configs;
using configstest::ConfigsHarness;
using configstest::TestServer;

// The 150 coins mark the shipped text; remote answers mostly use 999, and a wallet that could not
// be filled has 0.
const char* kLocalWallet = R"({"SaveBehaviour":"AlwaysSave","Currencies":{"Coin":150}})";

// Wraps the wallet text as a JSON string inside the answer, turning {"a":1} into "{\"a\":1}". Only
// quotes are escaped, so the text must not contain backslashes or control characters. The
// additional key lets a test recognise a remote answer in the saved cache.
std::string RemoteBody(const std::string& walletText) {
    std::string escaped;
    for (char c : walletText)
        escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "{\"wallet_defaults\": \"" + escaped + "\", \"extra_key\": \"[]\"}";
}

class ConfigStartUpTest : public ::testing::Test {
protected:
    // Runs before each test, so registration has to tolerate being repeated within one process.
    void SetUp() override { RegisterFrameworkConfigs(); }

    int Coins(ConfigsHarness& harness) {
        return harness.Container().Resolve<WalletConfig>()->Defaults.Currencies["Coin"];
    }
    std::shared_ptr<IConfigFetcher> Remote(ConfigsHarness& harness) {
        return harness.Container().Resolve<IConfigFetcher>("Remote");
    }

    engine::ScopedLogCapture log;
};

TEST_F(ConfigStartUpTest, RemoteTextWinsWhenTheServiceAnswersInTime) {
    for (bool cacheEnabled : {false, true}) {
        TestServer server(RemoteBody(R"({"SaveBehaviour":"DoNotSave","Currencies":{"Coin":999}})"));
        ConfigsHarness harness(server.Url(), cacheEnabled);
        harness.WriteConfig("wallet_defaults", kLocalWallet);
        harness.Install();
        harness.StartUp();
        // Finishing below the limit shows that the answer ended the wait early.
        EXPECT_LT(harness.RealTime(), ApplyFetchedConfigsCommand::RemoteWaitSeconds);
        EXPECT_EQ(Coins(harness), 999) << "cache enabled " << cacheEnabled;
        EXPECT_EQ(harness.Container().Resolve<WalletConfig>()->Defaults.SaveBehaviour,
                  WalletSaveBehaviour::DoNotSave);
        EXPECT_TRUE(Remote(harness)->IsLoaded());
        // The file is expected with the cache setting off as well as on.
        EXPECT_TRUE(std::filesystem::exists(harness.DataFolder() / "cache.dat"));
    }
}

TEST_F(ConfigStartUpTest, LocalTextsFillEverythingAfterTheWaitAndALateAnswerChangesNothing) {
    // In this mode the server holds back its answer until Release is called.
    TestServer server(RemoteBody(R"({"Currencies":{"Coin":999}})"), TestServer::Mode::Hang);
    ConfigsHarness harness(server.Url(), true);
    harness.WriteConfig("wallet_defaults", kLocalWallet);
    harness.Install();
    ASSERT_TRUE(harness.InitFetching().IsDone());
    engine::Task<void> apply = harness.ApplyFetched();
    // Up to 100 steps of 0.1 s allow 10 s, twice the expected wait of about 5 s, so running out of
    // steps means that the wait never ended.
    ASSERT_TRUE(harness.PumpUntil([&] { return apply.IsDone(); }, 100, 0.1));
    // The bounds leave room for rounding when many 0.1 s steps are added up, and for a frame or
    // two after the timeout.
    EXPECT_GE(harness.RealTime(), 4.999);
    EXPECT_LT(harness.RealTime(), 5.2);
    EXPECT_EQ(Coins(harness), 150);
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Warning, "Configs fetching timeout reached."));

    // The answer arrives only now, after the objects were filled. It must change neither the
    // wallet nor the texts the remote fetcher serves, which stay at the local defaults.
    server.Release();
    auto remote = Remote(harness);
    ASSERT_TRUE(harness.PumpUntil([&] { return remote->WaitFetching().IsDone(); }, 2000, 0.01, 2));
    EXPECT_EQ(Coins(harness), 150);
    EXPECT_EQ(remote->GetConfigOf("wallet_defaults"), kLocalWallet);
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Error,
        "Remote config loading error: canceled = False, faulted = False, timedOut = True"));
    // The condition can never hold, so this simply runs three more frames for follow-up work, and
    // its result is ignored.
    harness.PumpUntil([] { return false; }, 3, 0.01);
    EXPECT_TRUE(std::filesystem::exists(harness.DataFolder() / "cache.dat"));
}

TEST_F(ConfigStartUpTest, ALateAnswerGoesThroughTheCacheRulesForTheNextRun) {
    // Carries the cache text out of the first run, whose server and harness are destroyed at the
    // end of the block.
    std::string savedCache;
    {
        // Priority 1 in the meta matters in the second run, where the cached text has to beat a
        // shipped text that has no meta.
        TestServer server(RemoteBody(R"(_meta:{"priority":1}{"Currencies":{"Coin":999}})"),
                          TestServer::Mode::Hang);
        ConfigsHarness harness(server.Url(), true);
        harness.WriteConfig("wallet_defaults", kLocalWallet);
        harness.Install();
        ASSERT_TRUE(harness.InitFetching().IsDone());
        engine::Task<void> apply = harness.ApplyFetched();
        ASSERT_TRUE(harness.PumpUntil([&] { return apply.IsDone(); }, 100, 0.1));
        server.Release();
        auto remote = Remote(harness);
        ASSERT_TRUE(
            harness.PumpUntil([&] { return remote->WaitFetching().IsDone(); }, 2000, 0.01, 2));
        harness.PumpUntil([] { return false; }, 3, 0.01);
        // The late answer leaves this run untouched, although the same answer is already on its
        // way into the cache file.
        EXPECT_EQ(Coins(harness), 150);
        EXPECT_EQ(remote->GetConfigOf("wallet_defaults"), kLocalWallet);
        savedCache =
            CacheSaver::DecodeUtf16Le(configstest::ReadText(harness.DataFolder() / "cache.dat"));
    }
    // Finding both the additional key and the amount shows that the remote answer itself was
    // saved, including a key for which no local text was written.
    EXPECT_NE(savedCache.find("extra_key"), std::string::npos) << savedCache;
    EXPECT_NE(savedCache.find("999"), std::string::npos) << savedCache;

    // Without a service address and with 150 in the shipped text, 999 can come only from the
    // restored cache file. That file has to be in place before the start-up reads it.
    ConfigsHarness next({}, true);
    next.WriteConfig("wallet_defaults", kLocalWallet);
    configstest::WriteText(next.DataFolder() / "cache.dat", CacheSaver::EncodeUtf16Le(savedCache));
    next.Install();
    next.StartUp();
    EXPECT_EQ(Coins(next), 999);
}

TEST_F(ConfigStartUpTest, FailedFetchesFallBackToTheLocalTextsAtOnce) {
    struct Case {
        const char* name;
        std::string body;
        TestServer::Mode mode;
        const char* logged;
    };
    // In the nested case the text before the brackets takes bytes 0 to 5 and its object is level
    // 1. The bracket at byte 6 opens level 2 and the one at byte 68 level 64, so byte 69 is the
    // first one too deep. The huge body holds 5 << 20, or 5242880, characters.
    const Case cases[] = {
        {"garbage", "<html>oops</html>", TestServer::Mode::Answer, "response is not JSON"},
        {"huge body", "{\"k\": \"" + std::string(5u << 20, 'x') + "\"}", TestServer::Mode::Answer,
         "exceeds"},
        {"wrong shape", "{\"wallet_defaults\": 5}", TestServer::Mode::Answer, "is not a string"},
        {"array", "[1,2]", TestServer::Mode::Answer, "is not a JSON object"},
        {"server error", "{}", TestServer::Mode::Status500, "server answered 500"},
        {"deeply nested", "{\"k\": " + std::string(100000, '['), TestServer::Mode::Answer,
         "Remote config response is nested deeper than 64 levels at byte 69"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message from an earlier one cannot satisfy the checks
        // below.
        log.Sink().Clear();
        TestServer server(c.body, c.mode);
        ConfigsHarness harness(server.Url());
        harness.WriteConfig("wallet_defaults", kLocalWallet);
        harness.Install();
        harness.StartUp();
        // A failure ends the wait at once; only a silent server uses up the full 5 s.
        EXPECT_LT(harness.RealTime(), 5.0) << c.name;
        EXPECT_EQ(Coins(harness), 150) << c.name;
        EXPECT_TRUE(log.Sink().Contains(
            engine::LogLevel::Error,
            "Remote config loading error: canceled = False, faulted = True, timedOut = False"))
            << c.name;
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.logged)) << c.name;
    }
}

TEST_F(ConfigStartUpTest, BadInputGivesTheLoggedMessageAndASafeDefault) {
    struct Case {
        const char* name;
        std::string remoteWallet;
        std::string localWallet;
        int coins;
        const char* logged;
    };
    // A remote text that parses but breaks a rule is refused as a whole, and the shipped one is
    // used. When the shipped text is broken too, nothing is left and the wallet keeps its default
    // of 0 coins.
    const Case cases[] = {
        {"invalid remote text falls back to the local one", R"({"Currencies":{"Coin":-5}})",
         kLocalWallet, 150,
         "Exception while applying primary config values for key wallet_defaults"},
        {"unknown enum value falls back to the local text", R"({"SaveBehaviour":9})", kLocalWallet,
         150, "unknown save behaviour"},
        {"invalid shipped text leaves the default", R"({"Currencies":)", R"({"Currencies": [)", 0,
         "Failed to fill property with key \"wallet_defaults\". The property will be unassigned."},
    };
    for (const Case& c : cases) {
        log.Sink().Clear();
        TestServer server(RemoteBody(c.remoteWallet));
        ConfigsHarness harness(server.Url());
        harness.WriteConfig("wallet_defaults", c.localWallet);
        harness.Install();
        harness.StartUp();
        EXPECT_EQ(Coins(harness), c.coins) << c.name;
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.logged)) << c.name;
    }
}

TEST_F(ConfigStartUpTest, BadOutsideInputIsRefusedWithItsMessage) {
    // Far deeper than the limit of 64. Alone in a text, bytes 0 to 63 open levels 1 to 64, so the
    // error names byte 64.
    const std::string deep(40000, '[');
    const std::string remoteWallet = R"({"Currencies":{"Coin":999}})";
    // 1e10 is a whole number but exceeds 2147483647, so it must be refused, not cut down to fit.
    const std::string priority1e10 = R"(_meta:{"priority":1e10})";
    const char* priorityMessage =
        "\"priority\" must be a whole number from -2147483648 to 2147483647, got 10000000000.0";
    // The meta goes in as raw JSON and the value between quotes without escaping, so a value must
    // not contain quotes. Brackets inside the value are plain characters to the cache file's own
    // parser and count as nesting only when the text is applied.
    auto cacheDat = [](const std::string& meta, const std::string& value) {
        return "{\"configs\": {\"wallet_defaults\": {\"meta\": " + meta + ", \"value\": \"" +
               value + "\"}}}";
    };
    struct Case {
        const char* name;
        std::optional<std::string> remote;  // the remote wallet text; none: no service
        std::string shipped;
        std::string cache;           // cache.dat as UTF-8; empty: none
        double keptFetchedAt = 0.0;  // a kept remote answer (999 coins) fetched then; 0: none
        int coins;
        engine::LogLevel level;
        std::string logged;
    };
    // The byte offsets depend on what precedes the brackets. In the deep cache.dat, 12 bytes open
    // level 1, so 63 more brackets reach level 64 at byte 74 and byte 75 fails. For the deep meta,
    // counting starts at the brace after "_meta:", where 5 bytes open level 1, which gives 68. A
    // refused shipped text leaves 0 coins, as nothing stands behind it, while refused remote or
    // cached texts leave the shipped 150.
    const Case cases[] = {
        {"deep remote text",
         deep,
         kLocalWallet,
         {},
         0.0,
         150,
         engine::LogLevel::Error,
         "Config text is nested deeper than 64 levels at byte 64"},
        {"deep shipped text",
         std::nullopt,
         deep,
         {},
         0.0,
         0,
         engine::LogLevel::Error,
         "Config text is nested deeper than 64 levels at byte 64"},
        {"deep text kept in cache.dat", std::nullopt, kLocalWallet, cacheDat("{}", deep), 0.0, 150,
         engine::LogLevel::Error, "Config text is nested deeper than 64 levels at byte 64"},
        {"deep cache.dat", std::nullopt, kLocalWallet, "{\"configs\": " + deep, 0.0, 150,
         engine::LogLevel::Error, "cache.dat is nested deeper than 64 levels at byte 75"},
        {"deep meta in a remote text",
         "_meta:{\"x\":" + deep + "}" + remoteWallet,
         kLocalWallet,
         {},
         0.0,
         150,
         engine::LogLevel::Error,
         "Could not read meta: nested deeper than 64 levels at byte 68"},
        {"priority 1e10 in a remote text",
         priority1e10 + remoteWallet,
         kLocalWallet,
         {},
         0.0,
         150,
         engine::LogLevel::Error,
         priorityMessage},
        {"priority 1e10 in a shipped text",
         std::nullopt,
         priority1e10 + kLocalWallet,
         {},
         0.0,
         0,
         engine::LogLevel::Error,
         priorityMessage},
        {"priority 1e10 in cache.dat", std::nullopt, kLocalWallet,
         cacheDat("{\"priority\": 1e10}", "{}"), 0.0, 150, engine::LogLevel::Error,
         std::string("cache.dat: meta of wallet_defaults: ") + priorityMessage},
        {"kept remote answer fetched in the future",
         R"({"Currencies":{"Coin":777}})",
         kLocalWallet,
         {},
         1e12,
         777,
         engine::LogLevel::Warning,
         "RC: the kept remote configs have a fetch time in the future; they count as expired"},
    };
    for (const Case& c : cases) {
        log.Sink().Clear();
        std::optional<TestServer> server;
        // Without a remote text no server is started, and the harness gets an empty address, which
        // means no service.
        if (c.remote)
            server.emplace(RemoteBody(*c.remote));
        ConfigsHarness harness(server ? server->Url() : std::string(), true);
        harness.WriteConfig("wallet_defaults", c.shipped);
        if (!c.cache.empty()) {
            configstest::WriteText(harness.DataFolder() / "cache.dat",
                                   CacheSaver::EncodeUtf16Le(c.cache));
        }
        // A case with a kept answer must also set a remote text, because the address is read from
        // the server. The kept answer holds 999 and the server 777, so 777 proves that the future
        // fetch time did not make the kept one count as fresh.
        if (c.keptFetchedAt > 0.0) {
            configstest::WriteText(harness.DataFolder() / "remote_configs.json",
                                   "{\"url\": \"" + server->Url() +
                                       "\", \"fetchedAt\": " + std::to_string(c.keptFetchedAt) +
                                       ", \"values\": " + RemoteBody(remoteWallet) + "}");
        }
        harness.Install();
        harness.StartUp();
        EXPECT_EQ(Coins(harness), c.coins) << c.name;
        EXPECT_TRUE(log.Sink().Contains(c.level, c.logged)) << c.name << ": " << c.logged;
    }
}

TEST_F(ConfigStartUpTest, CorruptCacheFileDoesNotStopTheStartUp) {
    // The broken file is renamed, not deleted, and a new cache.dat with the wallet text is written
    // in the frames that follow.
    ConfigsHarness harness;
    harness.WriteConfig("wallet_defaults", kLocalWallet);
    configstest::WriteText(harness.DataFolder() / "cache.dat", "definitely not UTF-16 JSON!");
    harness.Install();
    harness.StartUp();
    EXPECT_EQ(Coins(harness), 150);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "moved aside"));
    EXPECT_TRUE(std::filesystem::exists(harness.DataFolder() / "cache.dat.corrupt"));
    harness.PumpUntil([] { return false; }, 2, 0.01);
    std::string saved = configstest::ReadText(harness.DataFolder() / "cache.dat");
    EXPECT_NE(CacheSaver::DecodeUtf16Le(saved).find("wallet_defaults"), std::string::npos);
}

TEST_F(ConfigStartUpTest, WithoutAServiceAddressTheLocalTextsApplyAtOnce) {
    ConfigsHarness harness;
    harness.WriteConfig("wallet_defaults", kLocalWallet);
    harness.Install();
    harness.StartUp();
    EXPECT_EQ(Coins(harness), 150);
    // An exact comparison works because the start-up finishes without the clock moving at all.
    EXPECT_EQ(harness.RealTime(), 0.0);
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Info,
        "RC: Using Remote Config Service as main configs provider, Resources Configs as backup."));
}

TEST_F(ConfigStartUpTest, SelfCheckReportsAMissingCacheSettingsAsset) {
    ConfigsHarness harness;
    // The harness has set the resource root. Deleting the asset is not enough, since an already
    // loaded copy could still be served until the resource cache is cleared.
    std::filesystem::remove(std::filesystem::path(engine::Resources::Root()) /
                            "Settings/CacheSettings.json");
    engine::Resources::ClearCache();
    ConfigsModuleInstaller installer;
    auto result = installer.Verify();
    EXPECT_FALSE(result.Verified);
    EXPECT_EQ(result.Errors, (std::vector<std::string>{
                                 "Please, add CacheSettings asset to Resources/Settings via Create "
                                 "menu (Corvane/Configs/Cache/Settings)"}));
}

TEST(RemoteConfigServiceTest, FetchedValuesStayFreshForTheExpirationAcrossRuns) {
    engine::ScopedLogCapture log;
    configstest::TempFolder folder;
    TestServer server("{\"a\": \"1\"}");
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Engine engine(std::move(options));
    RemoteConfigOptions remote;
    remote.url = server.Url();
    remote.cacheFile = (folder.Path() / "remote_configs.json").string();
    // Each round builds a new service on the same file, as a new run would. The first sends a
    // request, the second finds the kept values younger than 3600 s, and the third with 0 must ask
    // again, which makes two requests.
    for (double expiration : {3600.0, 3600.0, 0.0}) {
        RemoteConfigService service(remote);
        engine::Task<void> fetch = service.FetchAsync(expiration);
        // Engine time and real time both have to pass: Advance lets the engine handle results, and
        // the sleep gives the transfer time. At most 2 s of engine time go by per round, far less
        // than the 3600 s of freshness.
        for (int i = 0; i < 2000 && !fetch.IsDone(); ++i) {
            engine.Advance(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(fetch.IsDone());
        // Rethrows a failure of the fetch, so it must follow the check that the task is done.
        fetch.Result();
        EXPECT_TRUE(service.Activate());
        EXPECT_EQ(service.GetString("a"), "1");
    }
    EXPECT_EQ(server.Requests(), 2);
}

TEST(RemoteConfigServiceTest, ShutdownCancelsATransferThatNeverAnswers) {
    engine::ScopedLogCapture log;
    TestServer server("{}", TestServer::Mode::Hang);
    // Held by pointer so that the engine can be destroyed at a chosen moment, while the service
    // and the task still exist.
    auto engine = std::make_unique<engine::Engine>([] {
        engine::EngineOptions o;
        o.clock = std::make_unique<engine::ManualClock>();
        o.poolThreads = 1;
        return o;
    }());
    RemoteConfigOptions remote;
    remote.url = server.Url();
    // The program's container, and with it the service, outlives the engine's thread pool.
    RemoteConfigService service(remote);
    engine::Task<void> fetch = service.FetchAsync(0.0);
    // Waits up to about 3 s until the request has reached the server; otherwise the shutdown might
    // happen before there is a transfer to cancel.
    for (int i = 0; i < 3000 && server.Requests() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(server.Requests(), 1);

    // Measured with the real clock, because the engine's manual clock does not move by itself.
    auto shutdownStart = std::chrono::steady_clock::now();
    engine.reset();
    std::chrono::duration<double> shutdown = std::chrono::steady_clock::now() - shutdownStart;
    EXPECT_LT(shutdown.count(), 3.0) << "well before the 5 s connect and 15 s transfer timeouts";
    // Cancelling through shutdown does not complete the task, so code waiting for it does not
    // continue after the engine is gone.
    EXPECT_FALSE(fetch.IsDone());
}

}  // namespace
