#pragma once

#include "engine/resources/Fields.h"

namespace corvane::configs {

/// The settings asset "Settings/CacheSettings".
struct CacheSettings {
    /// Puts the config cache between the fillers and the remote texts. Default false.
    bool isCacheEnabled = false;

    static constexpr const char* ResourcePath = "Settings/CacheSettings";
    template <typename F>
    static void Describe(F& f) {
        f.Field("isCacheEnabled", &CacheSettings::isCacheEnabled);
    }
};

}  // namespace corvane::configs
