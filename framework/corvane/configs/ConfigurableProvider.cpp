/*
 * Collects the objects the module initializer injects, scanning the list on each add to keep types
 * unique.
 */
#include "framework/corvane/configs/ConfigurableProvider.h"

namespace corvane::configs {

void ConfigurableProvider::AddObjectToConfigure(Configurable object) {
    for (const auto& existing : objects_) {
        if (existing.type == object.type)
            return;
    }
    objects_.push_back(std::move(object));
}

}  // namespace corvane::configs
