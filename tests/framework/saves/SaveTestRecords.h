/*
 * Supplies what the save tests share: record structs that list their fields through a templated
 * Describe, a saveable that holds one such record, and a store and packer that work purely in
 * memory. RegisterGameLikeRecords enters the record types in a SaveRecordTypes table, from which a
 * test builds its injectors. A TestSaveable hands its state out as a record in Serialize and takes
 * one back in Deserialize. Its SaveableLog counts the steps it went through, and its switches make
 * chosen steps give null or throw, so a test can see how the other saveables fare.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Fields.h"
#include "framework/corvane/saves/SaveIo.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "framework/corvane/saves/SaveRecordTypes.h"
#include "framework/corvane/saves/SaveableComponent.h"

// Records shaped like the game's seven save records, and saveables that hold them.
namespace savetest {

namespace saves = corvane::saves;

struct LevelSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "LevelSave";
    int Level = 1;
    template <typename F>
    static void Describe(F& f) {
        // The default Level of 1 is also the lowest value this rule admits, so a fresh record
        // satisfies its own rule.
        f.Field("Level", &LevelSave::Level, saves::AtLeast{1});
    }
};

struct LastAttemptSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "LastAttemptSave";
    int OverallStartedLevels = 0;
    int Attempt = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("OverallStartedLevels", &LastAttemptSave::OverallStartedLevels);
        f.Field("Attempt", &LastAttemptSave::Attempt);
    }
};

enum class BoosterType { Melee, Mine, Barricade, FireworkArrows, IceArrows, FireArrows };
// The argument has no name because its value is not read; its type alone selects this overload for
// BoosterType.
inline std::span<const engine::EnumName<BoosterType>> EnumNames(BoosterType) {
    // Static storage keeps the returned span valid after the function ends. The size must match
    // the list, so a new enumerator needs both a new entry and a larger count.
    static constexpr std::array<engine::EnumName<BoosterType>, 6> names{{
        {"Melee", BoosterType::Melee},
        {"Mine", BoosterType::Mine},
        {"Barricade", BoosterType::Barricade},
        {"FireworkArrows", BoosterType::FireworkArrows},
        {"IceArrows", BoosterType::IceArrows},
        {"FireArrows", BoosterType::FireArrows},
    }};
    return names;
}

// An element of BoostersSaveData rather than a record: it has no ISaveComponent base and no
// SaveComponent text, and is not registered itself.
struct BoosterData {
    BoosterType Type = BoosterType::Melee;
    int Amount = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("Type", &BoosterData::Type);
        f.Field("Amount", &BoosterData::Amount, saves::NonNegative{});
    }
};

struct BoostersSaveData : saves::ISaveComponent {
    // This text differs from the struct's name, as it does for the castle, ads and wallet records,
    // so neither can be derived from the other.
    static constexpr std::string_view SaveComponent = "Boosters";
    std::vector<BoosterData> BoosterDatas;
    template <typename F>
    static void Describe(F& f) {
        f.Field("BoosterDatas", &BoostersSaveData::BoosterDatas);
    }
};

struct CastleSectionsUpgradesSaveData : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "CastlesSectionsUpgrades";
    int CurrentLevel = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("CurrentLevel", &CastleSectionsUpgradesSaveData::CurrentLevel,
                saves::NonNegative{});
    }
};

struct CastleUnitsUpgradesSaveData : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "CastlesUnitsUpgrades";
    int CurrentLevel = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("CurrentLevel", &CastleUnitsUpgradesSaveData::CurrentLevel, saves::NonNegative{});
    }
};

struct AdDisableSaveData : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "Ads";
    bool ShouldDisable = false;
    template <typename F>
    static void Describe(F& f) {
        f.Field("ShouldDisable", &AdDisableSaveData::ShouldDisable);
    }
};

// Tests fill this by position, as in {"Coin", 50, 0} for currency, amount and spent, so reordering
// the fields would silently swap the two numbers.
struct Account {
    std::string currency;
    double amount = 0.0;
    double spent = 0.0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("currency", &Account::currency);
        f.Field("amount", &Account::amount, saves::NonNegative{});
        f.Field("spent", &Account::spent, saves::NonNegative{});
    }
};

struct WalletSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "Wallet";
    std::vector<Account> accounts;
    template <typename F>
    static void Describe(F& f) {
        f.Field("accounts", &WalletSave::accounts);
    }
};

/// A record type nobody registers.
struct UnregisteredSave : saves::ISaveComponent {
    // Unlike the seven game-like records, this one has no SaveComponent text.
    int Value = 0;
    template <typename F>
    static void Describe(F& f) {
        f.Field("Value", &UnregisteredSave::Value);
    }
};

/// The seven records, in the game's order.
inline void RegisterGameLikeRecords(saves::SaveRecordTypes& types) {
    // The order shows in the injector's "Register saves" log text, which a test compares from
    // LastAttemptSave to LevelSave.
    saves::RegisterSaveRecord<LastAttemptSave>(types);
    saves::RegisterSaveRecord<LevelSave>(types);
    saves::RegisterSaveRecord<BoostersSaveData>(types);
    saves::RegisterSaveRecord<CastleSectionsUpgradesSaveData>(types);
    saves::RegisterSaveRecord<CastleUnitsUpgradesSaveData>(types);
    saves::RegisterSaveRecord<AdDisableSaveData>(types);
    saves::RegisterSaveRecord<WalletSave>(types);
}

/// Notes what the saves module did to a saveable.
struct SaveableLog {
    int initials = 0;
    int loads = 0;
    int postLoads = 0;
    saves::TimeSpan timeSinceSave{};
    saves::DateTime lastSaveTime{};
};

/// A saveable holding one record of type T as its whole state.
template <typename T>
class TestSaveable : public saves::SaveableComponent<T> {
public:
    T state;
    SaveableLog log;
    // Makes Serialize return null in place of a record.
    bool serializeGivesNull = false;
    // Makes Deserialize throw for a loaded record, but not for the initial one, so the fallback to
    // a fresh state still succeeds.
    bool deserializeThrows = false;
    /// Called with "Deserialize" (outside `PrepareInitial`) and "OnPostLoad" as each starts;
    /// throws to make that step fail.
    std::function<void(std::string_view step)> fail;
    // When set, replaces the base class's initial record; when empty, the base class supplies it.
    std::optional<T> initial;

    std::shared_ptr<const T> Serialize() override {
        if (serializeGivesNull)
            return nullptr;
        // The record is a copy, so later changes to state do not reach a save already created.
        return std::make_shared<const T>(state);
    }
    void Deserialize(const T& save, saves::DateTime lastSaveTime) override {
        // Both failure hooks run before anything is assigned, so a failed load leaves state,
        // lastSaveTime and the loads count as they were.
        if (deserializeThrows && !preparing_)
            throw std::runtime_error("bad record");
        if (fail && !preparing_)
            fail("Deserialize");
        state = save;
        log.lastSaveTime = lastSaveTime;
        ++log.loads;
    }
    // The base class delivers the initial record through Deserialize, which would count as a load.
    // The flag mutes the failure hooks during that call, and the decrement afterwards takes the
    // extra load back, so loads counts stored records only.
    void PrepareInitial() override {
        ++log.initials;
        preparing_ = true;
        saves::SaveableComponent<T>::PrepareInitial();
        preparing_ = false;
        --log.loads;
    }
    void OnPostLoad(saves::TimeSpan timeSinceSave, saves::DateTime) override {
        // A throw here leaves postLoads unchanged, so the count covers only the calls that got
        // past the hook.
        if (fail)
            fail("OnPostLoad");
        ++log.postLoads;
        log.timeSinceSave = timeSinceSave;
    }
    // Lets a test ask for a save as a real component would after a change.
    void Change() { this->ScheduleSave(); }

protected:
    std::shared_ptr<const T> PrepareInitialSave() override {
        return initial ? std::make_shared<const T>(*initial)
                       : saves::SaveableComponent<T>::PrepareInitialSave();
    }

private:
    bool preparing_ = false;
};

/// An in-memory store: bytes by slot, completes at once; counts the writes.
class MemoryStore : public saves::ISaveIoWorker {
public:
    // Empty until the first write, which a read reports as nothing stored. The slot name is
    // ignored by both calls, so a write to one slot is what a read of another returns.
    std::optional<saves::Bytes> bytes;
    int writes = 0;
    /// Called by each read; throws to make it fail.
    std::function<void()> failRead;

    // This is a plain function and not a coroutine, so an exception from failRead leaves the call
    // itself instead of being carried by the task.
    engine::Task<std::optional<saves::Bytes>> Read(std::string_view) override {
        if (failRead)
            failRead();
        return engine::FromResult(bytes);
    }
    engine::Task<bool> Write(saves::Bytes data, std::string_view) override {
        bytes = std::move(data);
        ++writes;
        return engine::FromResult(true);
    }
};

/// A packer that stores the document's JSON text as bytes (no encryption).
class TextPacker : public saves::ISavePacker {
public:
    saves::Bytes Pack(const saves::SaveJson& json) override {
        std::string text = json.dump();
        return saves::Bytes(text.begin(), text.end());
    }
    // Parses with SaveJson directly, so malformed bytes raise the JSON library's own exception and
    // the checks ParseSaveText adds are not run.
    saves::SaveJson Unpack(const saves::Bytes& raw) override {
        return saves::SaveJson::parse(std::string(raw.begin(), raw.end()));
    }
};

}  // namespace savetest
