/*
 * Checks how single records are written to JSON and read back through the functions stored in the
 * type table. Three outcomes are kept apart: missing or unknown keys pass without an error, values
 * of the right type that break a rule fall back to defaults with a warning, and values of the
 * wrong type fail the whole record with an error that names the field. The record types defined
 * here are registered only in the tests that need them, on top of those the fixture registers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "SaveTestRecords.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveError.h"

namespace {

using namespace savetest;
using corvane::saves::SaveJson;

// Uses a record name the fixture has already registered, to show which of two types a lookup by
// name then gives.
struct OtherLevel : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "LevelSave";
    int Level = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("Level", &OtherLevel::Level);
    }
};

/// Levels by section id; `selected` is a 1-based position among them.
struct Upgrades : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "Upgrades";
    std::map<std::string, int> levels;
    int selected = 1;
    float rate = 1.0f;
    // The order of these calls is the order of the keys in the written JSON. The rules given to a
    // field judge one value, or each key and value of a map, while the check at the end sees the
    // whole record.
    template <typename F>
    static void Describe(F& f) {
        f.Field("rate", &Upgrades::rate, saves::NonNegative{});
        f.Field("levels", &Upgrades::levels, engine::Keys{engine::SafeId{}}, saves::NonNegative{});
        f.Field("selected", &Upgrades::selected, saves::AtLeast{1});
        // An empty map is let through because it has no valid position, and the default of 1 would
        // be refused. With two levels, 1 and 2 pass and 3 does not.
        f.Check("selected", [](const Upgrades& u) {
            return u.levels.empty() ? std::nullopt
                                    : engine::OneBasedIndex(u.selected, u.levels.size());
        });
    }
};

class SaveRecordsTest : public ::testing::Test {
protected:
    SaveRecordsTest() { RegisterGameLikeRecords(types_); }
    // The result of the lookup is dereferenced directly, so the name must be registered.
    const saves::SaveRecordType& Type(std::string_view name) { return *types_.FindByName(name); }
    template <typename T>
    const T& Read(const SaveJson& json) {
        // The member keeps the record alive for the returned reference. The next call replaces it,
        // so a reference from an earlier call must not be used after that.
        record_ = Type(T::SaveComponent).read(json);
        return dynamic_cast<const T&>(*record_);
    }

    engine::ScopedLogCapture log_;
    saves::SaveRecordTypes types_;
    std::shared_ptr<const saves::ISaveComponent> record_;
};

TEST_F(SaveRecordsTest, RecordsWriteTheirFieldsUnderTheirNamesAndReadBack) {
    WalletSave wallet;
    wallet.accounts = {{"Coin", 120.5, 30.0}};
    BoostersSaveData boosters;
    boosters.BoosterDatas = {{BoosterType::IceArrows, 3}, {BoosterType::Mine, 1}};

    SaveJson walletJson = Type("Wallet").write(wallet);
    SaveJson boostersJson = Type("Boosters").write(boosters);
    EXPECT_EQ(walletJson.dump(),
              R"({"accounts":[{"currency":"Coin","amount":120.5,"spent":30.0}]})");
    EXPECT_EQ(boostersJson.dump(),
              R"({"BoosterDatas":[{"Type":"IceArrows","Amount":3},{"Type":"Mine","Amount":1}]})")
        << "enums are written by name";

    const auto& readWallet = Read<WalletSave>(walletJson);
    ASSERT_EQ(readWallet.accounts.size(), 1u);
    EXPECT_EQ(readWallet.accounts[0].currency, "Coin");
    EXPECT_EQ(readWallet.accounts[0].amount, 120.5);
    // Replaces the wallet read above, which is why its checks come first.
    const auto& readBoosters = Read<BoostersSaveData>(boostersJson);
    ASSERT_EQ(readBoosters.BoosterDatas.size(), 2u);
    EXPECT_EQ(readBoosters.BoosterDatas[0].Type, BoosterType::IceArrows);
    EXPECT_TRUE(log_.Sink().Entries().empty());
}

TEST_F(SaveRecordsTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    const auto& attempt = Read<LastAttemptSave>(SaveJson::parse(R"({"Attempt": 4, "Extra": 1})"));
    EXPECT_EQ(attempt.Attempt, 4);
    EXPECT_EQ(attempt.OverallStartedLevels, 0);
}

// Saves are outside input: out-of-range values fall back to the record's defaults.
TEST_F(SaveRecordsTest, InvalidValuesAreReplacedByTheInitialValueWithAWarning) {
    struct Case {
        const char* name;
        const char* json;
        int level;
    };
    // JSON text has no way to write infinity or NaN, so the accounts below are built as values and
    // not parsed.
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"valid values are kept", R"({"Level": 7})", 7},
        {"level 0", R"({"Level": 0})", 1},
        {"negative level", R"({"Level": -3})", 1},
    };
    for (const auto& c : cases) {
        log_.Sink().Clear();
        EXPECT_EQ(Read<LevelSave>(SaveJson::parse(c.json)).Level, c.level) << c.name;
        // Level 7 is the one valid case, so a warning is expected exactly when the level read is
        // not 7.
        EXPECT_EQ(log_.Sink().Contains(engine::LogLevel::Warning, "LevelSave.Level"), c.level != 7)
            << c.name;
    }
    struct Amounts {
        const char* name;
        SaveJson account;
        double amount;
        double spent;
        bool warns;
    };
    const Amounts amounts[] = {
        {"valid", {{"currency", "Coin"}, {"amount", 5.5}, {"spent", 2.0}}, 5.5, 2.0, false},
        {"negative amount", {{"currency", "Coin"}, {"amount", -1.0}, {"spent", 2.0}}, 0, 2.0, true},
        {"infinite spent", {{"currency", "Coin"}, {"amount", 1.0}, {"spent", inf}}, 1.0, 0, true},
        {"NaN amount", {{"currency", "Coin"}, {"amount", std::nan("")}}, 0, 0, true},
    };
    for (const auto& c : amounts) {
        log_.Sink().Clear();
        SaveJson json = {{"accounts", SaveJson::array({c.account})}};
        const auto& wallet = Read<WalletSave>(json);
        ASSERT_EQ(wallet.accounts.size(), 1u) << c.name;
        // Each field falls back on its own: a negative amount becomes 0 while the 2.0 spent in the
        // same account is kept. The NaN case has no spent key, so its 0 is simply the default.
        EXPECT_EQ(wallet.accounts[0].amount, c.amount) << c.name;
        EXPECT_EQ(wallet.accounts[0].spent, c.spent) << c.name;
        EXPECT_EQ(wallet.accounts[0].currency, "Coin") << c.name;
        EXPECT_EQ(log_.Sink().Contains(engine::LogLevel::Warning, "Wallet.accounts[0]"), c.warns)
            << c.name;
    }
}

// The checks of the shared field description: maps, their keys and record checks.
TEST_F(SaveRecordsTest, MapsAndRecordChecksFallBackToDefaultsWithTheProblemInTheWarning) {
    saves::RegisterSaveRecord<Upgrades>(types_);
    // Both values lie on the edge of what is valid: a level of 0 is not negative, and 2 is the
    // last position among two levels.
    Upgrades stored;
    stored.levels = {{"gate", 2}, {"wall", 0}};
    stored.selected = 2;
    SaveJson json = Type("Upgrades").write(stored);
    EXPECT_EQ(json.dump(), R"({"rate":1.0,"levels":{"gate":2,"wall":0},"selected":2})");
    EXPECT_EQ(Read<Upgrades>(json).levels, stored.levels);
    EXPECT_TRUE(log_.Sink().Entries().empty());
    struct Case {
        const char* name;
        const char* json;
        size_t levels;
        int selected;
        const char* warning;
    };
    // The size of the fallback depends on the rule that failed. One bad entry empties the whole
    // map, so the good gate is lost together with wall, but a failed record check resets every
    // field, including a map that was valid. The rate of -1e300 is finite as a double but not as a
    // float, and the warning gives that reason and not the sign.
    const Case cases[] = {
        {"negative level", R"({"levels": {"gate": 1, "wall": -1}, "selected": 1})", 0, 1,
         "Save value Upgrades.levels.wall = -1 is not valid (must not be negative, got -1), "
         "using {}"},
        {"dot id", R"({"levels": {"..": 1}})", 0, 1, "('..' is not a valid id)"},
        {"rate beyond float", R"({"rate": -1e300})", 0, 1,
         "Save value Upgrades.rate = -1e+300 is not valid (not a finite number), using 1.0"},
        {"position past the levels", R"({"levels": {"gate": 1}, "selected": 3})", 0, 1,
         "Save value Upgrades.selected is not valid (position 3 is outside 1..1), using the "
         "defaults of Upgrades"},
    };
    for (const Case& c : cases) {
        log_.Sink().Clear();
        const auto& read = Read<Upgrades>(SaveJson::parse(c.json));
        EXPECT_EQ(read.levels.size(), c.levels) << c.name;
        EXPECT_EQ(read.selected, c.selected) << c.name;
        EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Warning, c.warning)) << c.name;
    }  // A large stored value is cut in the warning, not copied into the log whole.
    SaveJson many = {{"levels", SaveJson::object()}};
    // Only the last of the 1000 entries is bad, so the map is refused as a whole and one short
    // warning must be enough.
    for (int i = 0; i < 1000; ++i)
        many["levels"]["level" + std::to_string(i)] = i == 999 ? -1 : 1;
    log_.Sink().Clear();
    EXPECT_TRUE(Read<Upgrades>(many).levels.empty());
    const std::vector<engine::LogEntry> entries = log_.Sink().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_LT(entries[0].message.size(), 300u) << entries[0].message.substr(0, 300);
}

TEST_F(SaveRecordsTest, ValuesOfTheWrongShapeFailTheRecordNamingTheField) {
    struct Case {
        const char* record;
        const char* json;
        const char* field;
    };
    // The number 4294967296 is 2^32 and would become 0 if cut to 32 bits. Nothing is converted to
    // fit: 1.5 is not rounded, 1 is not taken as true and an empty object is not an empty list.
    const Case cases[] = {
        {"LevelSave", R"({"Level": "seven"})", "LevelSave.Level"},
        {"LevelSave", R"({"Level": 1.5})", "LevelSave.Level"},
        {"LevelSave", R"({"Level": 4294967296})", "LevelSave.Level"},
        {"Boosters", R"({"BoosterDatas": [{"Type": "Laser"}]})", "Boosters.BoosterDatas[0].Type"},
        {"Boosters", R"({"BoosterDatas": {}})", "Boosters.BoosterDatas"},
        {"Ads", R"({"ShouldDisable": 1})", "Ads.ShouldDisable"},
    };
    for (const auto& c : cases) {
        try {
            Type(c.record).read(SaveJson::parse(c.json));
            // Reached only if the read did not throw. It records the failure and lets the loop go
            // on to the other cases.
            ADD_FAILURE() << c.json << " was read";
        } catch (const saves::SaveError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST_F(SaveRecordsTest, TableFindsTypesInOrderAndTheLaterOfTwoNames) {
    ASSERT_EQ(types_.All().size(), 7u);
    EXPECT_EQ(types_.All()[0].name, "LastAttemptSave");
    EXPECT_EQ(types_.FindByType(typeid(UnregisteredSave)), nullptr);
    saves::RegisterSaveRecord<OtherLevel>(types_);
    // The fixture's LevelSave came first under this name, so the lookup must now give the type
    // registered last.
    EXPECT_EQ(types_.FindByName("LevelSave")->type, std::type_index(typeid(OtherLevel)));
}

}  // namespace
