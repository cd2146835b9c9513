/*
 * Fills a config object in passes over the properties that carry an attribute. `Fill` collects
 * them once, sends each through a filler from the factory, then lets the post-processors run and
 * finally calls the object's own hook. Errors are caught per property, so one bad config text does
 * not stop the others.
 */
#include "framework/corvane/configs/ConfigTypeFiller.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {
namespace {

// A `ConfigFillError` keeps its cause apart from `what()`, so both texts are logged.
void LogException(const std::exception& e) {
    if (const auto* fill = dynamic_cast<const ConfigFillError*>(&e)) {
        engine::Log::Error(std::string(fill->what()) + "\n" + fill->Inner());
    } else {
        engine::Log::Error(e.what());
    }
}

}  // namespace

void ConfigTypeFiller::Fill(const Configurable* classToBeFilled) const {
    if (classToBeFilled == nullptr || !classToBeFilled->object)
        throw ConfigUsageError("Value cannot be null. (Parameter 'classToBeFilled')");
    // These pointers refer to elements of the object's property list, which must stay unchanged
    // until `Fill` returns.
    std::vector<const PropertyInfo*> marked;
    for (const PropertyInfo& property : *classToBeFilled->properties) {
        if (property.Attribute)
            marked.push_back(&property);
    }
    for (const PropertyInfo* property : marked) {
        try {
            FillPropertyOf(*classToBeFilled, *property);
        } catch (const std::exception& e) {
            LogException(e);
        }
    }
    // Properties whose filling failed are still in this list, so a post-processor may meet a value
    // that no config text supplied.
    RunPostProcessors(*classToBeFilled, marked);
    if (classToBeFilled->postProcessable != nullptr)
        classToBeFilled->postProcessable->PostProcess();
}

void ConfigTypeFiller::FillPropertyOf(const Configurable& target,
                                      const PropertyInfo& property) const {
    auto filler = fillers_->CreateFillerFor(property);
    const std::string& key =
        property.Attribute->Key.empty() ? property.Name : property.Attribute->Key;
    filler->Fill(target.object.get(), &property, key, property.Attribute->IsMultiConfig);
}

void ConfigTypeFiller::RunPostProcessors(const Configurable& target,
                                         const std::vector<const PropertyInfo*>& properties) const {
    std::vector<const PropertyInfo*> ordered = properties;
    // The stable sort keeps declaration order for equal priorities: priorities 0, 5, 0 run as the
    // second property, then the first, then the third.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->Attribute->Priority > b->Attribute->Priority;
    });
    for (const PropertyInfo* property : ordered) {
        try {
            postProcessors_->Create(property->Attribute->PostProcessor)
                ->Process(target.object.get(), *property);
        } catch (const std::exception& e) {
            LogException(e);
        }
    }
}

}  // namespace corvane::configs
