#pragma once

#include <memory>

#include "framework/corvane/saves/SaveComponent.h"

namespace corvane::saves {

template <typename T = void>
class ISaveable;

/// The untyped view of a saveable service.
template <>
class ISaveable<void> {
public:
    virtual ~ISaveable() = default;
    /// Puts the saveable into its first-run state.
    virtual void PrepareInitial() = 0;
    /// Called once after every saveable received its record; `timeSinceSave` is negative when
    /// the clock went back.
    virtual void OnPostLoad(TimeSpan timeSinceSave, DateTime utcNow) = 0;
};

/// The typed view: T is the saveable's record type.
template <typename T>
class ISaveable : public virtual ISaveable<> {
public:
    /// A new record on every call, never changed afterwards (a worker thread reads it); null
    /// is an error of the saveable.
    virtual std::shared_ptr<const T> Serialize() = 0;
    /// `lastSaveTime`: UTC time at which `save` was made.
    virtual void Deserialize(const T& save, DateTime lastSaveTime) = 0;
};

}  // namespace corvane::saves
