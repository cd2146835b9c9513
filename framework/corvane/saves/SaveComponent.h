#pragma once

#include <chrono>

namespace corvane::saves {

/// UTC time point, kept to milliseconds in a save document.
using DateTime = std::chrono::system_clock::time_point;
using TimeSpan = std::chrono::system_clock::duration;

inline DateTime UtcNow() {
    return std::chrono::system_clock::now();
}

/// Marker base of every save record. A record is a plain struct with a default constructor,
/// a `static void Describe(F&)` listing its fields and a `SaveComponent` name; it becomes known
/// to the saves module through `RegisterSaveRecord<T>()`.
class ISaveComponent {
public:
    virtual ~ISaveComponent() = default;
};

}  // namespace corvane::saves
