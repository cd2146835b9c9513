#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace corvane::sound {

/// A stored value of a type the store cannot read back.
class StoredValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text forms of the stored types.
inline std::string StoredText(bool value) {
    return value ? "True" : "False";
}
inline bool ParseStored(const std::string& text, bool*) {
    if (text == "True")
        return true;
    if (text == "False")
        return false;
    throw std::invalid_argument("'" + text + "' is neither True nor False");
}
inline const char* StoredTypeName(bool*) {
    return "bool";
}

/// A player setting kept in the preference store under "local:" + key as text. The store's
/// value wins over the default, which is written on first use. Without a store (tests, tools)
/// the value lives in memory only.
template <typename T>
class LocalStoredValue {
public:
    LocalStoredValue(engine::Preferences* store, std::string key,
                     std::function<void(T)> onValueChanged, T fallback)
        : store_(store),
          key_("local:" + std::move(key)),
          onValueChanged_(onValueChanged ? std::move(onValueChanged) : [](T) {}),
          value_(Restore(fallback)) {
        onValueChanged_(value_);
    }

    const std::string& Key() const { return key_; }
    T Value() const { return value_; }
    void SetValue(T value) {
        value_ = value;
        if (store_ != nullptr)
            store_->SetString(key_, StoredText(value_));
        onValueChanged_(value_);
    }

private:
    T Restore(T fallback) {
        if (store_ == nullptr)
            return fallback;
        if (!store_->HasKey(key_)) {
            store_->SetString(key_, StoredText(fallback));
            return fallback;
        }
        try {
            return ParseStored(store_->GetString(key_), static_cast<T*>(nullptr));
        } catch (const std::exception& e) {
            const char* type = StoredTypeName(static_cast<T*>(nullptr));
            engine::Log::Error(std::string("Failed to convert type ") + type + " to string");
            engine::Log::Error(e.what());
            throw StoredValueError("stored value '" + key_ + "': type " + type +
                                   " is not supported by the stored value: " + e.what());
        }
    }

    engine::Preferences* store_;
    std::string key_;
    std::function<void(T)> onValueChanged_;
    T value_;
};

}  // namespace corvane::sound
