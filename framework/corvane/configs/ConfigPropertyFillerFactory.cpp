/*
 * Picks the concrete objects that fill and post-process a config property, judging by the
 * property's attribute and the post-processor type. Unsuitable input ends in `ConfigUsageError`,
 * so callers get a usable object or an exception.
 */
#include "framework/corvane/configs/ConfigPropertyFillerFactory.h"

#include "engine/log/Log.h"
#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {

std::unique_ptr<ConfigPropertyFiller> ConfigPropertyFillerFactory::CreateFillerFor(
    const PropertyInfo& propertyInfo) const {
    if (!propertyInfo.Attribute) {
        throw ConfigUsageError(engine::Format("{0} property doesn't have attribute ConfigProperty",
                                              propertyInfo.Name));
    }
    if (propertyInfo.Attribute->kind != ConfigPropertyAttribute::Kind::Json)
        throw ConfigUsageError("Property info is of unknown type");
    // The filler receives raw pointers, while this factory shares ownership of both objects, so a
    // filler must not be used after the factory's shares are gone.
    return std::make_unique<JsonConfigPropertyFiller>(parser_.get(), applier_.get());
}

std::unique_ptr<IConfigPostProcessor> PostProcessorsFactory::Create(
    const PostProcessorType& postProcessorType) const {
    if (!postProcessorType.create) {
        throw ConfigUsageError(
            "Argument should be a subtype of IConfigPostProcessor (Parameter "
            "'postProcessorType')");
    }
    return postProcessorType.create();
}

}  // namespace corvane::configs
