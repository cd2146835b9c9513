#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveIo.h"

namespace savestest {

/// The warning logged for a save stored as plain text instead of encrypted.
inline constexpr const char* kTextWarning =
    "Can not decrypt save. May be, raw data is a text string";

/// A save document of the game's seven records, as the saver writes it.
inline corvane::saves::SaveJson GameSave(int64_t saveDateMs = 1703329980123, int level = 12) {
    using corvane::saves::SaveJson;
    // An explicit array, so each pushed pair list is appended as one object with Type and Amount.
    SaveJson boosters = SaveJson::array();
    for (const char* type :
         {"Melee", "Mine", "Barricade", "FireworkArrows", "IceArrows", "FireArrows"})
        boosters.push_back({{"Type", type}, {"Amount", 3}});
    SaveJson doc = SaveJson::object();
    doc["header"] = {{"saveDate", {{"$date", saveDateMs}}}, {"serializationVersion", 2}};
    doc["LastAttemptSave"] = {{"OverallStartedLevels", 40}, {"Attempt", 2}};
    doc["LevelSave"] = {{"Level", level}};
    doc["Boosters"] = {{"BoosterDatas", boosters}};
    doc["CastlesSectionsUpgrades"] = {{"CurrentLevel", 4}};
    doc["CastlesUnitsUpgrades"] = {{"CurrentLevel", 3}};
    doc["Ads"] = {{"ShouldDisable", false}};
    doc["Wallet"] = {
        {"accounts",
         SaveJson::array({{{"currency", "Coin"}, {"amount", 1250.5}, {"spent", 300.0}}})}};
    return doc;
}

}  // namespace savestest
