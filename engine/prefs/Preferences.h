#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// The key-value preference store: int, float and string values in one JSON file
/// ("prefs.json" in the data folder). Every change is written through atomically, so a crash
/// never leaves a half-written file. A file that cannot be read is moved aside to
/// "prefs.json.corrupt" and the store starts empty. Reading a key as the wrong type gives the
/// default.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
    double GetFloat(const std::string& key, double fallback = 0.0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int64_t, double, std::string>;
    void Load();
    void Write() const;
    void Set(const std::string& key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
