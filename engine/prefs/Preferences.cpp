/*
 * Keeps typed settings in an in-memory map backed by one JSON file. The constructor fills the map
 * from disk once; after that the getters answer from memory alone, while each setter stores its
 * value and rewrites the whole file. The JSON type of a value decides which variant alternative it
 * loads as, and so which getter returns it.
 */
#include "engine/prefs/Preferences.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/TextDepth.h"
#include "engine/log/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    std::optional<std::string> text = ReadFile(file_);
    if (!text)
        return;
    try {
        // Runs before the parser, so text nested too deeply ends in the same handler as a syntax
        // error.
        if (std::optional<std::string> deep = JsonTooDeep(*text))
            throw std::runtime_error(*deep);
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object())
            throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : json.items()) {
            // Converting to int64_t would change a larger unsigned value, so 9223372036854775808
            // rejects the whole file, while 9223372036854775807 still loads.
            if (value.is_number_unsigned() &&
                value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
                throw std::runtime_error("the value of \"" + key +
                                         "\" is beyond the range of a 64-bit integer");
            }
            // Integers are tested first because is_number() also accepts them: 3 loads as int64_t,
            // 3.0 as double. Booleans, nulls, arrays and objects match no branch, so the next
            // write leaves them out.
            if (value.is_number_integer()) {
                values_[key] = value.get<int64_t>();
            } else if (value.is_number()) {
                values_[key] = value.get<double>();
            } else if (value.is_string()) {
                values_[key] = value.get<std::string>();
            }
        }
    } catch (const std::exception& e) {
        // Entries read before the failure go too: a file loads whole or not at all.
        values_.clear();
        auto aside = file_;
        aside += ".corrupt";
        std::error_code error;
        std::filesystem::rename(file_, aside, error);
        Log::Warning("Preferences file '" + file_.string() + "' is unreadable (" + e.what() +
                     "); moved aside, starting empty");
    }
}

void Preferences::Write() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // Each alternative keeps its JSON type: a double 2.0 is dumped as 2.0, not 2, and loads as
        // a double again.
        std::visit([&, k = key](const auto& v) { json[k] = v; }, value);
    }
    WriteFileAtomic(file_, json.dump(1));
}

void Preferences::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    Write();
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

int64_t Preferences::GetInt(const std::string& key, int64_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto* v = std::get_if<int64_t>(&it->second);
    return v != nullptr ? *v : fallback;
}

double Preferences::GetFloat(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (const auto* d = std::get_if<double>(&it->second))
        return *d;
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : fallback;
}

void Preferences::SetInt(const std::string& key, int64_t value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, double value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    // erase returns the number of entries removed, so an absent key causes no file write.
    if (values_.erase(key) > 0)
        Write();
}

void Preferences::DeleteAll() {
    values_.clear();
    Write();
}

}  // namespace engine
