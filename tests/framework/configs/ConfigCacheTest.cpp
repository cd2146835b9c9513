/*
 * Tests the path of a config text from the remote source into the local cache and its file. The
 * extractor splits a text into value and meta, the rule chain compares the fresh meta with the
 * kept one, and the cache returns whichever text wins. The saver then writes the cache to
 * cache.dat and reads it back. The fixture wires a cache to an in-memory remote and a temporary
 * folder, so a test changes the remote texts or the file bytes and looks at what the cache returns
 * or logs.
 */
#include <gtest/gtest.h>

#include "framework/corvane/configs/CacheSaver.h"
#include "framework/corvane/configs/ConfigCache.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/ConfigRules.h"
#include "framework/corvane/configs/MetaExtractor.h"
#include "framework/corvane/configs/VersionProvider.h"
#include "tests/framework/configs/ConfigsFixture.h"

namespace {

using namespace corvane::configs;

/// A version provider with a fixed running version and new-version flag.
class FixedVersions : public IVersionProvider {
public:
    FixedVersions(AppVersion current, bool isNew) : current_(current), isNew_(isNew) {}
    AppVersion CurrentVersion() const override { return current_; }
    bool IsNewVersion() const override { return isNew_; }
    // Parsing is left to the real provider, so the version texts in the rule cases are read as
    // they are in production; only the running version and the flag are fixed.
    AppVersion ParseVersionString(const std::string& text) const override {
        return VersionProvider().ParseVersionString(text);
    }

private:
    AppVersion current_;
    bool isNew_;
};

// Sets just the three fields on which the rule cases differ; the others keep the defaults of
// ConfigMeta.
ConfigMeta Meta(const char* type, int priority, const char* version = "") {
    ConfigMeta meta;
    meta.type = type;
    meta.priority = priority;
    meta.appVersion = version;
    return meta;
}

TEST(ConfigRulesTest, ChainDecidesWhetherAFreshConfigReplacesTheKeptOne) {
    struct Case {
        const char* name;
        ConfigMeta kept;
        ConfigMeta fresh;
        AppVersion running;
        bool newVersion;
        bool replaces;
    };
    const AppVersion v140{1, 4, 0};
    const Case cases[] = {
        {"forever vs forever, same priority", Meta("forever", 0), Meta("forever", 0), v140, true,
         false},
        {"higher priority", Meta("forever", 0), Meta("forever", 1), v140, false, true},
        {"higher type rank", Meta("forever", 0), Meta("single_version", 0), v140, false, true},
        {"lower priority never, every_time", Meta("forever", 5), Meta("every_time", 4), v140, true,
         false},
        {"lower priority never, concrete", Meta("forever", 5), Meta("concrete_version", 4, "1.4"),
         v140, true, false},
        {"concrete for running 1.4.0", Meta("every_time", 0), Meta("concrete_version", 0, "1.4"),
         v140, false, true},
        {"concrete for 1.4 while running 1.4.1", Meta("forever", 0),
         Meta("concrete_version", 0, "1.4"), AppVersion{1, 4, 1}, false, false},
        {"single_version after an update", Meta("single_version", 0), Meta("single_version", 0),
         v140, true, true},
        {"single_version, same version again", Meta("single_version", 0), Meta("single_version", 0),
         v140, false, false},
        {"every_time", Meta("every_time", 0), Meta("every_time", 0), v140, false, true},
        {"unknown type ranks 0", Meta("forever", 0), Meta("sometimes", 0), v140, false, false},
    };
    for (const Case& c : cases) {
        // Declared before the chain, so the provider outlives the chain that was built from it.
        FixedVersions versions(c.running, c.newVersion);
        auto chain = BuildRuleChain(versions);
        EXPECT_EQ(chain->ShouldReplace(c.kept, c.fresh), c.replaces) << c.name;
    }
}

// The meta object is cut out up to its matching brace, so the nested object in {"x":{"y":1}} does
// not end it early. The colon after the marker may be missing, and the meta may also follow the
// value, in which case the space before it stays in the value. Absent or null fields keep their
// defaults, "forever" and 0.
TEST(MetaExtractorTest, SplitsTheMetaObjectOffTheText) {
    struct Case {
        const char* text;
        std::string value;
        std::string type;
        int priority;
        std::string abTest;
    };
    const Case cases[] = {
        {"[1,2]", "[1,2]", "forever", 0, ""},
        {"_meta:{\"type\":\"every_time\",\"priority\":3,\"abTestName\":\"t\"}[1,{\"a\":2}]",
         "[1,{\"a\":2}]", "every_time", 3, "t"},
        {"_meta{\"x\":{\"y\":1}}{\"k\":1}", "{\"k\":1}", "forever", 0, ""},
        {"{\"a\":1} _meta:{\"priority\":2}", "{\"a\":1} ", "forever", 2, ""},
        {"_meta:{\"type\":null,\"appVersion\":null}[]", "[]", "forever", 0, ""},
    };
    MetaExtractor extractor;
    for (const Case& c : cases) {
        Config config = extractor.SplitConfig(c.text);
        EXPECT_EQ(config.value, c.value) << c.text;
        EXPECT_EQ(config.meta.type, c.type) << c.text;
        EXPECT_EQ(config.meta.priority, c.priority) << c.text;
        EXPECT_EQ(config.meta.abTestName, c.abTest) << c.text;
    }
}

// In the nesting case the brackets start at offset 5 of the meta object, after {"x": which is
// already level 1. Level 65 is therefore the 64th bracket, at offset 5 + 63 = 68, the number in
// the message. The closing brace is needed there, since without it the failure would be the one
// for a meta that cannot be extracted.
TEST(MetaExtractorTest, BrokenMetaFailsWithItsMessage) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"_meta: none", "Could not extract meta. \n_meta: none"},
        {"_meta:{\"type\":\"forever\"", "Could not extract meta. \n_meta:{\"type\":\"forever\""},
        {"_meta:{oops}[1]", "Could not read meta: [json.exception.parse_error.101]"},
        {"_meta:{\"priority\":\"high\"}[1]",
         "Could not read meta: \"priority\" must be a whole number from -2147483648 to "
         "2147483647, got \"high\""},
        {"_meta:{\"priority\":1e10}[1]",
         "Could not read meta: \"priority\" must be a whole number from -2147483648 to "
         "2147483647, got 10000000000.0"},
        {"_meta:{\"priority\":-2147483649}[1]", "got -2147483649"},
        {"_meta:{\"priority\":18446744073709551615}[1]", "got 18446744073709551615"},
        {"_meta:{\"priority\":2.5}[1]", "got 2.5"},
        {"_meta:{\"abTestName\":7}[1]",
         "Could not read meta: \"abTestName\" must be a text, got 7"},
        {"_meta:{\"x\":" + std::string(100000, '[') + "}",
         "Could not read meta: nested deeper than 64 levels at byte 68"},
    };
    MetaExtractor extractor;
    for (const Case& c : cases) {
        try {
            extractor.SplitConfig(c.text);
            // Shortened because one of the texts holds 100000 brackets.
            ADD_FAILURE() << "no error for " << c.text.substr(0, 80);
        } catch (const ConfigParseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << "\n  expected: " << c.message;
        }
    }
}

TEST(MetaExtractorTest, PrioritiesAtTheEdgesOfTheIntRangeAreRead) {
    MetaExtractor extractor;
    EXPECT_EQ(extractor.SplitConfig("_meta:{\"priority\":2147483647}[]").meta.priority, 2147483647);
    // The lowest int is written as a subtraction because 2147483648 by itself does not fit an int,
    // and the minus sign is applied to it only afterwards.
    EXPECT_EQ(extractor.SplitConfig("_meta:{\"priority\":-2147483648}[]").meta.priority,
              -2147483647 - 1);
    // A number written with a fraction is accepted as long as its value is whole; 2.5 is refused
    // above.
    EXPECT_EQ(extractor.SplitConfig("_meta:{\"priority\":3.0}[]").meta.priority, 3);
}

// The preferences object is shared by the runs while each run gets a new provider, as in separate
// launches of the application. With nothing stored, the first run counts as new.
TEST(VersionProviderTest, FirstRunAndUpdatesCountAsNewVersions) {
    configstest::TempFolder folder;
    auto prefs = std::make_shared<engine::Preferences>(folder.Path() / "prefs.json");
    struct Step {
        const char* running;
        bool isNew;
    };
    // Going from 1.3 back to 1.2.9 is not a new version, yet 1.2.9 is still stored, so the next
    // comparison would start from it.
    const Step runs[] = {{"1.2.0", true}, {"1.2.0", false}, {"1.3", true}, {"1.2.9", false}};
    for (const Step& run : runs) {
        VersionProvider versions;
        versions.Inject(engine::Optional<engine::Preferences>{prefs});
        versions.InitializeWith(run.running);
        EXPECT_EQ(versions.IsNewVersion(), run.isNew) << run.running;
        EXPECT_EQ(prefs->GetString("_version"), run.running);
    }
    VersionProvider parser;
    // A part that is not a number becomes 0 and parts after the third are dropped, so "2.x.7.9"
    // gives 2, 0, 7.
    EXPECT_EQ(parser.ParseVersionString("2.x.7.9"), (AppVersion{2, 0, 7}));
    EXPECT_EQ(parser.ParseVersionString(""), (AppVersion{0, 0, 0}));
}

/// A provider of fixed texts standing for the remote fetcher.
class CacheTextProvider : public IConfigProvider {
public:
    std::map<std::string, std::string> texts;
    std::string GetConfigOf(const std::string& key) override {
        auto found = texts.find(key);
        if (found == texts.end())
            throw ConfigKeyNotFoundError("missing " + key);
        return found->second;
    }
    // Looks up the exact key instead of joining several texts, as the cache tests ask for single
    // configs.
    std::string GetMultiConfigOf(const std::string& key) override { return GetConfigOf(key); }
};

class ConfigCacheTest : public ::testing::Test {
protected:
    // The cache gets its extractor and versions before Initialize, and the saver is then tied to
    // that same cache. The new-version flag is false, so a kept single_version config would not be
    // replaced on account of an update.
    void SetUp() override {
        cache->Inject(std::make_shared<MetaExtractor>(),
                      std::make_shared<FixedVersions>(AppVersion{1, 0, 0}, false));
        cache->Initialize();
        saver.Inject(cache, std::make_shared<CacheIoWorker>(folder.Path()));
    }
    std::filesystem::path File() const { return folder.Path() / "cache.dat"; }

    engine::ScopedLogCapture log;
    configstest::TempFolder folder;
    // Must stay above the cache, whose initialiser uses it; members are initialised in the order
    // of their declaration.
    std::shared_ptr<CacheTextProvider> remote = std::make_shared<CacheTextProvider>();
    std::shared_ptr<ConfigCache> cache = std::make_shared<ConfigCache>(remote);
    CacheSaver saver;
};

// The first two texts have no meta and so count as "forever" with priority 0, which is why v 2
// does not replace v 1. The third raises the priority to 1 and wins, and its meta is no longer
// part of the returned text.
TEST_F(ConfigCacheTest, KeptTextWinsUnlessTheRulesAcceptTheFreshOne) {
    remote->texts["shop"] = "{\"v\":1}";
    EXPECT_EQ(cache->GetConfigOf("shop"), "{\"v\":1}");
    remote->texts["shop"] = "{\"v\":2}";
    EXPECT_EQ(cache->GetConfigOf("shop"), "{\"v\":1}");
    remote->texts["shop"] = "_meta:{\"priority\":1}{\"v\":3}";
    EXPECT_EQ(cache->GetConfigOf("shop"), "{\"v\":3}");
    // A failed fetch is both logged and passed on to the caller when nothing is kept for the key.
    EXPECT_THROW(cache->GetConfigOf("absent"), ConfigKeyNotFoundError);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "Failed to fetch config from provider: absent"));
}

// Unlike a direct call of the extractor, the cache does not throw on a broken meta: it logs the
// error and hands out the text uncut.
TEST_F(ConfigCacheTest, BrokenMetaKeepsTheWholeTextWithADefaultMeta) {
    remote->texts["shop"] = "_meta:{broken}[1]";
    EXPECT_EQ(cache->GetConfigOf("shop"), "_meta:{broken}[1]");
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "Failed to parse config with key: shop. Please check that "
                                    "config has valid meta or no meta at all.\n_meta:{broken}[1]"));
}

TEST_F(ConfigCacheTest, SavedCacheIsUtf16LittleEndianJsonAndReadsBack) {
    // The bow lies outside the 16-bit range and needs a surrogate pair, so the round trip covers
    // characters of one and of two UTF-16 units.
    remote->texts["shop"] =
        "_meta:{\"type\":\"every_time\",\"abTestName\":\"t1\"}{\"name\":\"Ærø ✓ 🏹\"}";
    cache->GetConfigOf("shop");
    ASSERT_TRUE(saver.Save());
    std::string bytes = configstest::ReadText(File());
    ASSERT_GE(bytes.size(), 4u);
    // The length is given because the text contains zero bytes. The file starts directly with the
    // brace, with no byte order mark before it.
    EXPECT_EQ(bytes.substr(0, 4), std::string("{\0\"\0", 4));
    std::string json = CacheSaver::DecodeUtf16Le(bytes);
    EXPECT_NE(json.find("\"abVariant\":null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"configs\""), std::string::npos);

    auto other = std::make_shared<ConfigCache>(remote);
    CacheSaver reader;
    reader.Inject(other, std::make_shared<CacheIoWorker>(folder.Path()));
    reader.Load();
    // Deserialize is used rather than GetConfigOf, which could take the text from the remote and
    // hide a failed load.
    CacheSave loaded = other->Deserialize();
    ASSERT_EQ(loaded.configs.count("shop"), 1u);
    EXPECT_EQ(loaded.configs["shop"].value, "{\"name\":\"Ærø ✓ 🏹\"}");
    EXPECT_EQ(loaded.configs["shop"].meta.type, "every_time");
    EXPECT_EQ(loaded.configs["shop"].meta.abTestName, "t1");
}

// Load throws on a file it cannot read, while LoadOrStartEmpty turns the same failure into an
// empty cache and a log entry. In the nesting case {"configs": {"shop": takes 21 characters and
// two levels, so level 65 is the 63rd bracket, at 21 + 62 = 83 in the decoded text. The lone
// surrogate case is the unit D800 followed by 0041, which cannot complete a pair.
TEST_F(ConfigCacheTest, UnreadableCacheFileIsMovedAsideAndTheCacheStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // Wraps a meta in an otherwise valid file, so that only the meta can cause the failure.
    auto entry = [](const std::string& meta) {
        return CacheSaver::EncodeUtf16Le("{\"configs\": {\"shop\": {\"meta\": " + meta +
                                         ", \"value\": \"[]\"}}}");
    };
    const Case corrupt[] = {
        {"odd length", std::string("{\0", 2) + "x", "cache.dat is not UTF-16: odd length"},
        {"not JSON", CacheSaver::EncodeUtf16Le("not json"),
         "cache.dat does not hold a JSON object"},
        {"configs not an object", CacheSaver::EncodeUtf16Le("{\"configs\": 5}"),
         "cache.dat: \"configs\" is not an object"},
        {"lone surrogate", std::string("\x00\xD8\x41\x00", 4),
         "cache.dat is not UTF-16: broken surrogate pair"},
        {"nested too deep",
         CacheSaver::EncodeUtf16Le("{\"configs\": {\"shop\": " + std::string(100000, '[')),
         "cache.dat is nested deeper than 64 levels at byte 83"},
        {"priority out of range", entry("{\"priority\": 1e10}"),
         "cache.dat: meta of shop: \"priority\" must be a whole number from -2147483648 to "
         "2147483647, got 10000000000.0"},
        {"priority not whole", entry("{\"priority\": 0.5}"), "got 0.5"},
    };
    for (const Case& c : corrupt) {
        configstest::WriteText(File(), c.bytes);
        // Serialize puts a save into the cache. The stale entry proves that the cache is really
        // emptied, since otherwise an untouched empty cache would pass too.
        cache->Serialize(CacheSave{{{"stale", Config{}}}});
        try {
            saver.Load();
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const ConfigParseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << "\n  expected: " << c.message;
        }
        // Load has left the file in place, so this call meets the same bytes again and moves them.
        saver.LoadOrStartEmpty();
        EXPECT_TRUE(cache->Deserialize().configs.empty()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(File())) << c.name;
        // The moved copy keeps its exact bytes, and each round replaces the copy of the round
        // before.
        EXPECT_EQ(configstest::ReadText(folder.Path() / "cache.dat.corrupt"), c.bytes) << c.name;
    }
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "moved aside"));

    // Drops the errors of the rounds above, so that the check for an empty log concerns just the
    // call without a file.
    log.Sink().Clear();
    saver.LoadOrStartEmpty();
    EXPECT_TRUE(cache->Deserialize().configs.empty()) << "no file at all: the cache starts empty";
    EXPECT_TRUE(log.Sink().Entries().empty()) << "and nothing to report";
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
