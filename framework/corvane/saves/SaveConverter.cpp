/*
 * Keeps the upgrade steps sorted by goal version and runs them over one JSON document, each step
 * working on what the earlier ones left.
 */
#include "framework/corvane/saves/SaveConverter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

namespace corvane::saves {

void SaveConverter::AddConverter(std::unique_ptr<const IncrementalSaveConverter> converter) {
    // The search lands after equal goals: with goals 1, 2, 2, 3 stored, a new 2 goes in just
    // before the 3.
    auto after = std::upper_bound(converters_.begin(), converters_.end(), converter->GoalVersion(),
                                  [](int goal, const auto& c) { return goal < c->GoalVersion(); });
    converters_.insert(after, std::move(converter));
}

void SaveConverter::ConvertToLatest(SaveJson& json) const {
    if (json.is_null())
        return;
    for (const auto& converter : converters_) {
        // Asked only when the step's turn comes, so the answer reflects the changes made by
        // earlier steps.
        if (!converter->CanConvert(json))
            continue;
        engine::Log::Info(engine::Format(
            "Using <color=yellow>{0}</color> to convert save into <color=green>{1}</color> version",
            engine::TypeName(engine::DynamicType(converter)), converter->GoalVersion()));
        converter->Convert(json);
    }
}

}  // namespace corvane::saves
