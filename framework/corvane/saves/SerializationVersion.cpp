/*
 * Loads the version asset and keeps one copy for the process. TryLoad reports a missing asset and
 * a ResourceError alike as null, and Versions replaces that null with the struct defaults.
 */
#include "framework/corvane/saves/SerializationVersion.h"

#include "engine/resources/Resources.h"

namespace corvane::saves {

std::shared_ptr<const SerializationVersion> SerializationVersion::TryLoad() {
    if (!engine::Resources::Exists(ResourcePath))
        return nullptr;
    try {
        return engine::Resources::LoadSettings<SerializationVersion>(ResourcePath);
    } catch (const engine::ResourceError&) {
        return nullptr;
    }
}

namespace {
const SerializationVersion& Versions() {
    // Initialized once even under concurrent first calls; later changes to the asset go unnoticed.
    static const SerializationVersion versions = [] {
        auto loaded = SerializationVersion::TryLoad();
        return loaded ? *loaded : SerializationVersion{};
    }();
    return versions;
}
}  // namespace

int Serialization::CurrentVersion() {
    return Versions().currentVersion;
}

int Serialization::MinimumVersion() {
    return Versions().minimumVersion;
}

}  // namespace corvane::saves
