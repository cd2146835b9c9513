#pragma once

#include <memory>

namespace corvane::saves {

/// The settings asset "Settings/SerializationVersion".
struct SerializationVersion {
    /// Written into every new save header. Default 8.
    int currentVersion = 8;
    /// Oldest version still read; older saves are dropped. Default 8.
    int minimumVersion = 8;

    template <typename F>
    static void Describe(F& f) {
        f.Field("currentVersion", &SerializationVersion::currentVersion);
        f.Field("minimumVersion", &SerializationVersion::minimumVersion);
    }

    static constexpr const char* ResourcePath = "Settings/SerializationVersion";
    /// The asset, or null when it is missing or unreadable.
    static std::shared_ptr<const SerializationVersion> TryLoad();
};

/// The versions of the running program, read from the asset once, on first use (the
/// defaults when the asset is missing). Thread-safe.
class Serialization {
public:
    static int CurrentVersion();
    static int MinimumVersion();
};

}  // namespace corvane::saves
