#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/corvane/saves/SaveComponent.h"

namespace corvane::saves {

class SaveMeta;

struct CompareResult {
    bool AreEqual = false;
    std::shared_ptr<const SaveMeta> BestOne;
};

/// Optional comparison data of a save; no meta type exists in this game.
class SaveMeta : public std::enable_shared_from_this<SaveMeta> {
public:
    virtual ~SaveMeta() = default;
    virtual bool IsEqualTo(const SaveMeta& other) const = 0;
    /// Nothing when `other` is of another meta type.
    virtual std::optional<CompareResult> CompareTo(const SaveMeta& other) const = 0;
};

/// A meta type T: comparisons with metas of other types give false and nothing.
template <typename T>
class TypedSaveMeta : public SaveMeta {
public:
    bool IsEqualTo(const SaveMeta& other) const final {
        const T* typed = dynamic_cast<const T*>(&other);
        return typed != nullptr && IsEqualToInternal(*typed);
    }
    std::optional<CompareResult> CompareTo(const SaveMeta& other) const final {
        const T* typed = dynamic_cast<const T*>(&other);
        if (typed == nullptr)
            return std::nullopt;
        return CompareToInternal(*typed);
    }

protected:
    virtual bool IsEqualToInternal(const T& other) const = 0;
    virtual CompareResult CompareToInternal(const T& other) const = 0;
};

struct SerializationHeader {
    /// Needs the version explicitly; `Serialization::CurrentVersion()` for new saves.
    SerializationHeader(DateTime timestamp, int version)
        : SaveTimestamp(timestamp), Version(version) {}
    /// UTC, when the save was made.
    DateTime SaveTimestamp;
    int Version;
};

/// Records are shared and never changed after they were built: the worker thread reads them
/// while the game goes on.
using SaveComponents = std::vector<std::shared_ptr<const ISaveComponent>>;

struct SaveModel {
    SerializationHeader Header;
    /// In registry order when built by `Saver`, in document order when read.
    SaveComponents Components;
    std::shared_ptr<const SaveMeta> Meta;
};

/// A save as it travels between stores, the holder and the saver.
class SaveData {
public:
    virtual ~SaveData() = default;
    /// Absent when nothing usable was read.
    std::shared_ptr<const SaveModel> Result;
    /// The stored bytes failed to decode into a model.
    bool HasErrors = false;

    virtual bool IsLocalSave() const { return false; }
    virtual bool IsInitial() const { return false; }
    bool IsEmpty() const { return Result == nullptr || Result->Components.empty(); }

protected:
    SaveData(std::shared_ptr<const SaveModel> result, bool hasErrors)
        : Result(std::move(result)), HasErrors(hasErrors) {}
};

class LocalSaveData : public SaveData {
public:
    explicit LocalSaveData(std::shared_ptr<const SaveModel> result, bool hasErrors = false)
        : SaveData(std::move(result), hasErrors) {}
    bool IsLocalSave() const override { return true; }
};

class RemoteSaveData : public SaveData {
public:
    explicit RemoteSaveData(std::shared_ptr<const SaveModel> result, bool hasErrors = false)
        : SaveData(std::move(result), hasErrors) {}
};

/// No usable save: start fresh.
class InitialSaveData : public SaveData {
public:
    InitialSaveData() : SaveData(nullptr, false) {}
    bool IsInitial() const override { return true; }
};

}  // namespace corvane::saves
