/*
 * Exercises a config fetcher that serves texts by key, and a wrapper that reads texts from
 * resource files, without any network. A fetcher needs a fixed order of calls: defaults are set,
 * fetching is started once, and then texts may be read or waited for. The tests check lookup and
 * the joining of several texts, the errors raised when that order is broken, and the wrapper's
 * file name and newline rules.
 */
#include <gtest/gtest.h>

#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/ConfigFetcher.h"
#include "framework/corvane/configs/RemoteConfigServiceWrapper.h"
#include "framework/corvane/configs/ResourcesConfigs.h"
#include "tests/framework/configs/ConfigsFixture.h"

namespace {

using namespace corvane::configs;
using Pairs = std::vector<std::pair<std::string, std::string>>;

/// A remote fetcher without a service instance: its fetch completes at once, so it ends up
/// holding exactly the defaults it was given.
class FetcherTest : public ::testing::Test {
protected:
    // Defaults go in before the start, because a started fetcher refuses new ones.
    ConfigFetcher& Loaded(const Pairs& defaults) {
        fetcher.SetDefault(defaults);
        fetcher.StartFetching();
        EXPECT_TRUE(fetcher.IsLoaded());
        return fetcher;
    }

    // Members are destroyed in reverse order, so the fetcher goes before the engine, and the log
    // capture spans both.
    engine::ScopedLogCapture log;
    engine::Engine engine{[] {
        engine::EngineOptions o;
        o.clock = std::make_unique<engine::ManualClock>();
        o.poolThreads = 1;
        return o;
    }()};
    ConfigFetcher fetcher{std::make_shared<RemoteConfigServiceWrapper>(nullptr)};
};

TEST_F(FetcherTest, MultiKeyJoinsArraysInOrderAndSkipsEmptyTexts) {
    struct Case {
        const char* name;
        Pairs entries;
        std::string expected;
    };
    // Each text loses its outer blanks and brackets, and the rest is joined with a bare comma, so
    // the inner space of "[2, 3]" survives. Blank texts and "[]" leave no stray comma.
    // "levels_order" misses the prefix at its sixth character, "s" instead of "_".
    const Case cases[] = {
        {"two arrays", {{"level_1", "[1]"}, {"level_2", " [2, 3] \n"}}, "[1,2, 3]"},
        {"empty and blank skipped",
         {{"level_a", ""}, {"level_b", "[{\"a\":1}]"}, {"level_c", "  \n"}, {"level_d", "[]"}},
         "[{\"a\":1}]"},
        {"other keys ignored", {{"levels_order", "{}"}, {"level_x", "[7]"}}, "[7]"},
        {"nothing", {{"boosters", "{}"}}, "[]"},
    };
    for (const Case& c : cases) {
        // A fetcher can be started only once, so each case needs its own.
        ConfigFetcher f(std::make_shared<RemoteConfigServiceWrapper>(nullptr));
        f.SetDefault(c.entries);
        f.StartFetching();
        EXPECT_EQ(f.GetMultiConfigOf("level_"), c.expected) << c.name;
    }
}

TEST_F(FetcherTest, KeysMatchWithoutRegardToCaseAndLaterPairsWin) {
    Loaded({{"Boosters", "first"}, {"BOOSTERS", "second"}, {"Shop", "s"}});
    EXPECT_EQ(fetcher.GetConfigOf("boosters"), "second");
    EXPECT_EQ(fetcher.GetConfigOf("sHoP"), "s");
    EXPECT_EQ(fetcher.GetAllConfigPairs().size(), 2u);
}

TEST_F(FetcherTest, MissingKeyListsTheAvailableKeysInOrder) {
    Loaded({{"shop", "{}"}, {"boosters", "{}"}});
    try {
        fetcher.GetConfigOf("wallet");
        FAIL() << "expected a missing key";
    } catch (const ConfigKeyNotFoundError& e) {
        // The keys went in as shop, boosters; the message lists them sorted.
        EXPECT_STREQ(e.what(),
                     "Config of wallet wasn't found. Available configs are: boosters, shop");
    }
}

TEST_F(FetcherTest, MisuseFailsWithItsMessage) {
    EXPECT_THROW(
        {
            try {
                fetcher.GetConfigOf("shop");
            } catch (const ConfigUsageError& e) {
                EXPECT_NE(std::string(e.what()).find("until the end of the fetching process"),
                          std::string::npos);
                // Rethrown so that the surrounding EXPECT_THROW can check the type once the text
                // has been checked.
                throw;
            }
        },
        ConfigUsageError);
    EXPECT_THROW((void)fetcher.WaitFor(engine::CompletedTask()), ConfigUsageError);
    EXPECT_THROW((void)fetcher.Wait(), ConfigUsageError);

    fetcher.StartFetching();
    // The unary plus turns each lambda into a plain function pointer; as two distinct closure
    // types they could not share one initializer list.
    for (auto again : {+[](ConfigFetcher& f) { f.StartFetching(); },
                       +[](ConfigFetcher& f) {
                           f.SetDefault({{"a", "b"}});
                       }}) {
        try {
            again(fetcher);
            FAIL() << "expected the start-once error";
        } catch (const ConfigUsageError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("One instance of ConfigFetcher should only be "
                                                  "started once!",
                                                  0),
                      0u);
        }
    }
    EXPECT_THROW(fetcher.GetProvider(), ConfigUsageError);
}

TEST_F(FetcherTest, LoadedFetcherDoesNotWait) {
    Loaded({{"shop", "{}"}});
    // This source is never completed, so a finished wait proves that the fetcher did not depend on
    // it.
    engine::CompletionSource<void> never;
    engine::Task<void> wait = fetcher.WaitFor(never.GetTask());
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Info, "Configs are already loaded, not waiting."));
}

TEST(ResourcesConfigWrapperTest, ReadsEveryTextByFileNameAndReplacesNewlineMarkers) {
    engine::ScopedLogCapture log;
    configstest::TempFolder folder;
    // The resource root is shared by the whole process, so it is remembered here and put back at
    // the end.
    std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path().string());
    configstest::WriteText(folder.Path() / "Configs/Greeting.json", "\"a<NEWLINE>b<NEWLINE>\"");
    configstest::WriteText(folder.Path() / "Configs/shop.json", "{}");
    configstest::WriteText(folder.Path() / "Configs/notes.md", "ignored");

    ResourcesConfigWrapper wrapper;
    EXPECT_TRUE(wrapper.FetchAsync().IsDone());
    EXPECT_EQ(wrapper.GetKeys({}), (std::vector<std::string>{"Greeting", "shop"}));
    EXPECT_EQ(wrapper.GetValue("Greeting", {})->StringValue(), "\"a\r\nb\r\n\"");
    EXPECT_THROW(wrapper.GetValue("notes", {}), ConfigKeyNotFoundError);
    engine::Resources::SetRoot(previous);
}

}  // namespace
