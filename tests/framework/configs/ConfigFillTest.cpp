/*
 * Tests how config texts end up in the properties of an object. A type describes its properties
 * with keys and priorities, the filler asks the primary provider for each text and then the
 * secondary one if the first cannot be used, and the property processors run before the object's
 * own PostProcess. One bad property must not stop the others. Processors write to a shared journal
 * from which the tests read the order of calls. The last tests cover the list of objects to
 * configure, misuse errors and the analytics event for applied configs.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/log/Log.h"

#include "framework/corvane/configs/AnalyticsWrapper.h"
#include "framework/corvane/configs/BackedUpConfigApplier.h"
#include "framework/corvane/configs/ConfigAnalyticsRouter.h"
#include "framework/corvane/configs/ConfigCache.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/ConfigTypeFiller.h"
#include "framework/corvane/configs/ConfigurableProvider.h"
#include "framework/corvane/configs/MetaExtractor.h"
#include "framework/corvane/configs/VersionProvider.h"
#include "framework/corvane/configs/WalletConfig.h"

namespace {

using namespace corvane::configs;

enum class Colour { Red = 0, Green = 1 };
std::span<const engine::EnumName<Colour>> EnumNames(Colour) {
    // Static because the returned span only points at the array, which has to outlive the call.
    static constexpr engine::EnumName<Colour> names[] = {{"Red", Colour::Red},
                                                         {"Green", Colour::Green}};
    return names;
}

// The defaults differ from the values used in the texts, so a test can tell a field that was never
// assigned from one that was read.
struct Item {
    std::string id = "none";
    int count = 7;
    Colour colour = Colour::Red;
    template <typename F>
    static void Describe(F& f) {
        // The extra argument is a check on the value read: the id check refuses "../../etc", and
        // the one on count refuses -4. A refused value makes the whole text unusable.
        f.Field("id", &Item::id, engine::SafeId{});
        f.Field("count", &Item::count, engine::NonNegative{});
        f.Field("colour", &Item::colour);
    }
};

// Processors are named by type and created by the factory, so a test has no instance to inspect;
// they all write to this one list instead. It lives as long as the program, which is why the
// fixture clears it before each test.
std::vector<std::string>& FillJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// The number is part of the type, so that two properties can name different processors and be told
// apart in the journal.
template <int N>
struct Recorder : IConfigPostProcessor {
    void Process(void*, const PropertyInfo& property) override {
        FillJournal().push_back("post " + std::to_string(N) + " " + property.Name);
    }
};

// Covers the kinds of property the filler meets: two with a key, a priority and a processor, one
// without a key, one list gathered from several configs, and one without an attribute.
struct ThreeProperties : IPostProcessable {
    Item First;
    Item Middle;
    Item Last;
    std::vector<Item> Items;
    int postProcessed = 0;

    static void DescribeConfig(ConfigProperties<ThreeProperties>& p) {
        auto low = ConfigJsonProperty("alpha", false, 1);
        low.PostProcessor = PostProcessorType::Of<Recorder<1>>();
        auto high = ConfigJsonProperty("beta", false, 9);
        // Middle is declared after First but has the larger priority, 9 against 1, so its
        // processor is expected first.
        high.PostProcessor = PostProcessorType::Of<Recorder<9>>();
        p.Property("First", &ThreeProperties::First, low);
        p.Property("Middle", &ThreeProperties::Middle, high);
        // Without a key the property name is used, so this one is read from "Last".
        p.Property("Last", &ThreeProperties::Last, ConfigJsonProperty());
        // The key serves as a prefix here: texts under "item_1" and "item_2" both go into the
        // list.
        p.Property("Items", &ThreeProperties::Items, ConfigJsonProperty("item_", true));
        p.Unmarked("postProcessed", &ThreeProperties::postProcessed);
    }
    // Records the id of Middle at the time of the call, which shows in which state the object was
    // when the fill finished.
    void PostProcess() override {
        ++postProcessed;
        FillJournal().push_back("PostProcess middle=" + Middle.id);
    }
};

class TextProvider : public IConfigProvider {
public:
    std::map<std::string, std::string> texts;
    std::string GetConfigOf(const std::string& key) override {
        auto found = texts.find(key);
        if (found == texts.end())
            throw ConfigKeyNotFoundError("Config of " + key + " wasn't found.");
        return found->second;
    }
    // Joins the arrays of every key that starts with the given one, in key order as the map is
    // sorted. Each text loses its outer brackets first: [{"id":"x"}] and [{"id":"y"},{"id":"z"}]
    // become [{"id":"x"},{"id":"y"},{"id":"z"}]. With no matching key the result is the empty
    // array, not an error.
    std::string GetMultiConfigOf(const std::string& key) override {
        std::string joined;
        for (const auto& [k, text] : texts) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (k.rfind(key, 0) == 0)
                joined += (joined.empty() ? "" : ",") + text.substr(1, text.size() - 2);
        }
        return "[" + joined + "]";
    }
};

class ConfigFillTest : public ::testing::Test {
protected:
    void SetUp() override { FillJournal().clear(); }
    // Builds the whole chain anew for each call, so nothing is carried over between cases except
    // the providers' texts and the log.
    void Fill(std::shared_ptr<ThreeProperties> target) {
        auto applier = std::make_shared<BackedUpConfigApplier>(primary, secondary, nullptr);
        ConfigTypeFiller filler(
            std::make_unique<ConfigPropertyFillerFactory>(applier, std::make_shared<Parser>()),
            std::make_shared<PostProcessorsFactory>());
        Configurable configurable = Configurable::Of(target);
        filler.Fill(&configurable);
    }

    engine::ScopedLogCapture log;
    std::shared_ptr<TextProvider> primary = std::make_shared<TextProvider>();
    std::shared_ptr<TextProvider> secondary = std::make_shared<TextProvider>();
};

// The text for "beta" breaks off after a comma, so Middle keeps its default id "none". Its
// processor runs all the same, and PostProcess follows once both processors are done.
TEST_F(ConfigFillTest, OneInvalidPropertyLeavesTheOthersFilledAndPostProcessingRuns) {
    secondary->texts = {{"alpha", R"({"id":"a1","count":1})"},
                        {"beta", R"({"id": "b1",)"},
                        {"Last", R"({"id":"c1","colour":"Green"})"},
                        {"item_1", R"([{"id":"x"}])"},
                        {"item_2", R"([{"id":"y"},{"id":"z"}])"}};
    // Both providers get the same texts, so the broken one cannot be rescued by the fallback.
    primary->texts = secondary->texts;
    auto target = std::make_shared<ThreeProperties>();
    Fill(target);
    EXPECT_EQ(target->First.id, "a1");
    EXPECT_EQ(target->Middle.id, "none");
    EXPECT_EQ(target->Last.id, "c1");
    EXPECT_EQ(target->Last.colour, Colour::Green);
    ASSERT_EQ(target->Items.size(), 3u);
    EXPECT_EQ(target->Items[2].id, "z");
    EXPECT_EQ(target->postProcessed, 1);
    EXPECT_EQ(FillJournal(), (std::vector<std::string>{"post 9 Middle", "post 1 First",
                                                       "PostProcess middle=none"}));
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Error,
        "Failed to fill property with key \"beta\". The property will be unassigned."));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "Exception while applying secondary (!!!) config values for "
                                    "key beta, mc: False:\r\n"));
}

// A text is taken whole or not at all. For {"id":"remote","count":-4} the id would be fine, but
// the result is "local" and 1, both from the secondary text, not a mix of the two.
TEST_F(ConfigFillTest, ABadPrimaryTextFallsBackToTheSecondaryOne) {
    struct Case {
        const char* name;
        std::string primaryText;
        std::string expectedId;
        int expectedCount;
    };
    const Case cases[] = {
        {"valid primary wins", R"({"id":"remote","count":3})", "remote", 3},
        {"invalid JSON", R"({"id":)", "local", 1},
        {"negative count", R"({"id":"remote","count":-4})", "local", 1},
        {"unsafe id", R"({"id":"../../etc"})", "local", 1},
        {"unknown enum name", R"({"id":"remote","colour":"Blue"})", "local", 1},
        {"wrong type", R"({"id":5})", "local", 1},
        {"type annotation ignored, null keeps the default",
         R"({"$type":"Evil.Type, Evil","id":"remote","count":null})", "remote", 7},
    };
    for (const Case& c : cases) {
        primary->texts = {{"alpha", c.primaryText}};
        secondary->texts = {{"alpha", R"({"id":"local","count":1})"}};
        // A new target for each case, so that no value from the previous one can pass for a
        // result.
        auto target = std::make_shared<ThreeProperties>();
        Fill(target);
        EXPECT_EQ(target->First.id, c.expectedId) << c.name;
        EXPECT_EQ(target->First.count, c.expectedCount) << c.name;
    }
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "Exception while applying primary config values for key "
                                    "alpha, mc: False:\r\n"));
}

// A key that neither provider knows is logged and leaves its property as it was, while the other
// properties are still filled.
TEST_F(ConfigFillTest, MissingKeysAreReportedAndTheKeyDefaultsToThePropertyName) {
    secondary->texts = {{"Last", R"({"id":"by-name"})"}};
    auto target = std::make_shared<ThreeProperties>();
    Fill(target);
    EXPECT_EQ(target->Last.id, "by-name");
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Error,
        "No such key in ConfigFetcher: alpha. The property will be unassigned."));
    EXPECT_TRUE(target->Items.empty());
}

// The second ThreeProperties is dropped without an error, and the pointer comparison shows that it
// did not take the place of the first.
TEST(ConfigurableProviderTest, KeepsTheFirstObjectOfEachType) {
    ConfigurableProvider provider;
    auto first = std::make_shared<ThreeProperties>();
    provider.AddObjectToConfigure(Configurable::Of(first));
    provider.AddObjectToConfigure(Configurable::Of(std::make_shared<ThreeProperties>()));
    provider.AddObjectToConfigure(Configurable::Of(std::make_shared<WalletConfig>()));
    auto list = provider.Configurables();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].object.get(), first.get());
}

// The collaborators are null throughout: each misuse is expected to be reported before any of them
// is needed.
TEST(ConfigFillerErrorsTest, FillerAndPostProcessorMisuseFailWithTheirMessages) {
    ConfigPropertyFillerFactory factory(nullptr, nullptr);
    PropertyInfo unmarked;
    unmarked.Name = "Loose";
    EXPECT_THROW(
        {
            try {
                factory.CreateFillerFor(unmarked);
            } catch (const ConfigUsageError& e) {
                EXPECT_STREQ(e.what(), "Loose property doesn't have attribute ConfigProperty");
                // Thrown again so that the surrounding check still sees the exception type after
                // the message has been compared.
                throw;
            }
        },
        ConfigUsageError);
    PropertyInfo plain = unmarked;
    plain.Attribute = std::make_shared<ConfigPropertyAttribute>();
    // The attribute is now present but is the plain base kind, for which the factory has no
    // filler.
    EXPECT_THROW(factory.CreateFillerFor(plain), ConfigUsageError);
    JsonConfigPropertyFiller filler(nullptr, nullptr);
    EXPECT_THROW(filler.GetParserMethodForTypeOf(plain), ConfigUsageError);
    // Item is not a post processor. Naming it compiles, and the mistake shows up only when the
    // factory has to create one.
    EXPECT_THROW(PostProcessorsFactory().Create(PostProcessorType::Of<Item>()), ConfigUsageError);
    ConfigTypeFiller typeFiller(nullptr, nullptr);
    EXPECT_THROW(typeFiller.Fill(nullptr), ConfigUsageError);
}

// The applied text passed for "shop" has no meta of its own; the test name and variant reach the
// event through the cache, from the remote text.
TEST(ConfigAnalyticsRouterTest, ReportsAppliedConfigsOfAnAbTest) {
    engine::ScopedLogCapture log;
    auto remote = std::make_shared<TextProvider>();
    remote->texts = {{"shop", R"(_meta:{"abTestName":"prices","abVariant":"B"}{"a":1})"},
                     {"plain", "{}"}};
    auto cache = std::make_shared<ConfigCache>(remote);
    auto versions = std::make_shared<VersionProvider>();
    cache->Inject(std::make_shared<MetaExtractor>(), versions);
    cache->Initialize();
    ConfigAnalyticsRouter router;
    router.Inject(std::make_shared<MetaExtractor>(), cache, std::make_shared<AnalyticsWrapper>());
    router.SendEventAboutAppliedConfig("shop", false, "{\"a\":1}");
    router.SendEventAboutAppliedConfig("plain", false, "{}");
    // Broken text and an unknown key together: both problems are logged and nothing is thrown, so
    // analytics cannot disturb the caller.
    router.SendEventAboutAppliedConfig("gone", false, "_meta:{broken");
    auto events = 0;
    for (const auto& entry : log.Sink().Entries())
        events += entry.message.find("ab_test_config_applied") != std::string::npos;
    // Just "shop" belongs to a test; "plain" has no test name and "gone" has no meta to report.
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Info,
        "ab_test_config_applied: ab_test_name=prices config_name=shop variant=B"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "Failed to parse config for analytics: _meta:{broken"));
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Error, "Failed to get meta for config: gone\n"));
}

}  // namespace
