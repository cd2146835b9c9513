/*
 * Checks how Saver moves records between saveables and save data, and what happens when one
 * saveable fails. The fixture fills the type table, lets the injector build itself from it, gives
 * the saver the registry and injector, and then adds three saveables. CreateSave collects their
 * records and throws on a failure, while LoadFromSave carries on, lists the failures in a
 * LoadReport and gives the affected saveable its initial state. Tests read the outcome from each
 * saveable's state and log.
 */
#include <gtest/gtest.h>

#include "SaveTestRecords.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveInjector.h"
#include "framework/corvane/saves/SaveablesRegistry.h"
#include "framework/corvane/saves/Saver.h"

namespace {

using namespace savetest;
using namespace std::chrono_literals;
using corvane::saves::LoadReport;

/// A saver over the game-like record table with a fixed clock, and saveables registered by hand.
class SaverTest : public ::testing::Test {
protected:
    // The type table must be filled before AutoRegisterSaves, which makes injectors from what it
    // finds there. The order of the Add calls becomes the registry order, and tests rely on it:
    // level, wallet, ads.
    SaverTest() {
        RegisterGameLikeRecords(types_);
        injector_->AutoRegisterSaves();
        saver_.Inject(registry_, injector_);
        saver_.SetClock([this] { return now_; });
        Add(level_);
        Add(wallet_);
        Add(ads_);
    }
    // Puts a saveable into the registry through its own Inject and Initialize, as opposed to
    // calling Register on the registry.
    template <typename T>
    void Add(TestSaveable<T>& saveable) {
        saveable.Inject(nullptr, registry_);
        saveable.Initialize();
    }
    std::shared_ptr<const saves::SaveData> Saved() { return saver_.CreateSave(); }
    // Wraps the records as a local save whose header time is the given one, which is the time
    // LoadFromSave measures from.
    static std::shared_ptr<saves::LocalSaveData> Data(saves::SaveComponents records,
                                                      saves::DateTime at) {
        return std::make_shared<saves::LocalSaveData>(std::make_shared<saves::SaveModel>(
            saves::SaveModel{saves::SerializationHeader(at, 8), std::move(records), nullptr}));
    }
    template <typename T>
    static std::shared_ptr<const T> Record(T value) {
        return std::make_shared<const T>(std::move(value));
    }
    // Requires a SaveError with exactly this message. Returning normally is a failure, and an
    // exception of another type passes through and fails the test as well.
    void ExpectFailure(const std::function<void()>& action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "no error, expected: " << message;
        } catch (const saves::SaveError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }

    // Declared first so that it already captures while the constructor body registers the types
    // and saveables.
    engine::ScopedLogCapture log_;
    // The injector keeps a pointer to this table, so it is declared before the injector and
    // outlives it.
    saves::SaveRecordTypes types_;
    std::shared_ptr<saves::SaveablesRegistry> registry_ =
        std::make_shared<saves::SaveablesRegistry>();
    std::shared_ptr<saves::SaveInjector> injector_ = std::make_shared<saves::SaveInjector>(&types_);
    saves::Saver saver_;
    // The saver's clock reads this member at each call, so time stands still unless a test assigns
    // it.
    saves::DateTime now_ = saves::DateTime(1'700'000'000'000ms);
    TestSaveable<LevelSave> level_;
    TestSaveable<WalletSave> wallet_;
    TestSaveable<AdDisableSaveData> ads_;
};

TEST_F(SaverTest, CreateSaveTakesEveryRecordInRegistryOrderWithTheHeaderTime) {
    level_.state.Level = 4;
    auto save = Saved();
    ASSERT_TRUE(save->IsLocalSave());
    ASSERT_EQ(save->Result->Components.size(), 3u);
    EXPECT_EQ(save->Result->Header.SaveTimestamp, now_);
    // The cast to a reference throws if the first record is of another type, so this line checks
    // both order and content.
    EXPECT_EQ(dynamic_cast<const LevelSave&>(*save->Result->Components[0]).Level, 4);
    EXPECT_NE(dynamic_cast<const WalletSave*>(save->Result->Components[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const AdDisableSaveData*>(save->Result->Components[2].get()), nullptr);
}

TEST_F(SaverTest, MissingRecordTypeGivesThatSaveableItsInitialStateAndTheOthersTheirRecords) {
    LevelSave level;
    level.Level = 9;
    // Gives the wallet a recognisable starting balance, so that 50 coins afterwards prove its own
    // initial record was used and not just an empty one.
    wallet_.initial = WalletSave{};
    wallet_.initial->accounts = {{"Coin", 50, 0}};
    // The save holds only a level record. Absent wallet and ads records are not errors, so the
    // report stays clean.
    LoadReport report = saver_.LoadFromSave(*Data({Record(level)}, now_ - 1h));
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(level_.state.Level, 9);
    EXPECT_EQ(level_.log.initials, 0);
    EXPECT_EQ(wallet_.log.initials, 1);
    ASSERT_EQ(wallet_.state.accounts.size(), 1u);
    EXPECT_EQ(wallet_.state.accounts[0].amount, 50);
    EXPECT_EQ(ads_.log.initials, 1);
    EXPECT_EQ(level_.log.lastSaveTime, now_ - 1h);
}

TEST_F(SaverTest, InitialSaveCallsPrepareInitialOnEverySaveableAndNeverOnPostLoad) {
    LoadReport report = saver_.LoadFromSave(saves::InitialSaveData());
    EXPECT_TRUE(report.Clean());
    for (const SaveableLog* log : {&level_.log, &wallet_.log, &ads_.log}) {
        EXPECT_EQ(log->initials, 1);
        EXPECT_EQ(log->postLoads, 0);
    }
    EXPECT_EQ(level_.state.Level, 1);
}

TEST_F(SaverTest, OnPostLoadGetsTheTimeSinceTheHeaderEvenWhenTheClockWentBack) {
    // A since of -5min puts the header five minutes ahead of the clock, and the negative span must
    // arrive unclamped. The level log is reset each round so that postLoads is 1 both times.
    for (auto since : {90min, -5min}) {
        level_.log = {};
        saver_.LoadFromSave(*Data({Record(LevelSave{})}, now_ - since));
        EXPECT_EQ(level_.log.postLoads, 1);
        EXPECT_EQ(level_.log.timeSinceSave, since);
        // The wallet has no record in this save but still gets its post-load call.
        EXPECT_EQ(wallet_.log.timeSinceSave, since);
    }
}

TEST_F(SaverTest, SaveableGivingNoRecordFailsTheSave) {
    wallet_.serializeGivesNull = true;
    // One null record fails the whole save instead of being left out, and the message names the
    // saveable's full type.
    ExpectFailure([&] { Saved(); }, "Null came from savetest::TestSaveable<savetest::WalletSave>");
}

TEST_F(SaverTest, UnregisteredRecordTypeFailsBothOnSaveAndOnLoad) {
    TestSaveable<UnregisteredSave> stray;
    Add(stray);
    const std::string message =
        "No save injector found for type savetest::TestSaveable<savetest::UnregisteredSave> - "
        "probably, you forget to register type";
    // The same missing injector throws when saving but is only listed in the report when loading.
    ExpectFailure([&] { Saved(); }, message);
    LoadReport report = saver_.LoadFromSave(*Data({Record(LevelSave{})}, now_));
    ASSERT_EQ(report.errors, std::vector<std::string>{message});
    EXPECT_EQ(stray.log.initials, 1) << "a saveable that cannot load starts fresh";
}

// One record that cannot be applied must not keep the other saveables from loading.
TEST_F(SaverTest, FailingRecordIsReportedAndOnlyThatSaveableStartsFresh) {
    LevelSave level;
    level.Level = 6;
    AdDisableSaveData ads;
    ads.ShouldDisable = true;
    // The wallet stands between level and ads in the registry, so the test covers saveables on
    // both sides of the failure.
    wallet_.deserializeThrows = true;
    WalletSave wallet;
    wallet.accounts = {{"Coin", 10, 0}};
    LoadReport report =
        saver_.LoadFromSave(*Data({Record(level), Record(wallet), Record(ads)}, now_));
    ASSERT_EQ(report.errors.size(), 1u);
    // The report names the saveable that failed, while the cause, "bad record", goes to the log.
    EXPECT_EQ(report.errors[0],
              "Could not insert into savetest::TestSaveable<savetest::WalletSave>");
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Error, "Error during deserializing: bad record"));
    EXPECT_EQ(level_.state.Level, 6);
    EXPECT_TRUE(ads_.state.ShouldDisable) << "saveables after the failing one still load";
    EXPECT_EQ(ads_.log.postLoads, 1);
    // The fallback works although deserializeThrows is still set, because that switch is ignored
    // during PrepareInitial.
    EXPECT_EQ(wallet_.log.initials, 1);
    EXPECT_TRUE(wallet_.state.accounts.empty()) << "the failed saveable holds its initial state";
}

class FailingPostLoad : public TestSaveable<LevelSave> {
public:
    void OnPostLoad(saves::TimeSpan timeSinceSave, saves::DateTime utcNow) override {
        // The base call comes first, so the step is logged before the exception is thrown.
        TestSaveable<LevelSave>::OnPostLoad(timeSinceSave, utcNow);
        throw std::runtime_error("post-load failed");
    }
};

TEST_F(SaverTest, FailingPostLoadIsReportedAndTheLaterSaveablesStillGetTheirs) {
    // A separate registry is needed to put the failing saveable ahead of the other; the fixture's
    // registry already holds three. The fixture's injector is reused because it covers both record
    // types.
    auto registry = std::make_shared<saves::SaveablesRegistry>();
    saves::Saver saver;
    saver.Inject(registry, injector_);
    saver.SetClock([this] { return now_; });
    FailingPostLoad failing;
    TestSaveable<WalletSave> later;
    // The casts give both pointers one type, without which the braced list has no element type to
    // deduce.
    for (saves::ISaveable<>* saveable :
         {static_cast<saves::ISaveable<>*>(&failing), static_cast<saves::ISaveable<>*>(&later)})
        registry->Register(*saveable);
    LoadReport report;
    ASSERT_NO_THROW(report = saver.LoadFromSave(*Data({Record(LevelSave{})}, now_ - 1min)));
    EXPECT_EQ(report.errors, std::vector<std::string>{"post-load failed"});
    EXPECT_EQ(later.log.postLoads, 1);
    EXPECT_EQ(later.log.timeSinceSave, 1min);
}

TEST_F(SaverTest, DuplicateRecordTypeGetsOneInjector) {
    // LevelSave is now in the table twice, giving eight entries for seven types.
    saves::RegisterSaveRecord<LevelSave>(types_);
    saves::SaveInjector injector(&types_);
    // The fixture's own injector has already logged its registrations, so without clearing, the
    // text checked below could come from there.
    log_.Sink().Clear();
    injector.AutoRegisterSaves();
    EXPECT_EQ(injector.InjectorCount(), 7u);
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Error,
                             "trying to add duplicate injector: savetest::LevelSave, ignoring"));
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Info,
                                     "Register saves:\nsavetest::LastAttemptSave save are "
                                     "successfully registed\nsavetest::LevelSave save"));
}

}  // namespace
