#pragma once

#include <memory>

#include "framework/corvane/configs/ConfigPropertyFiller.h"

namespace corvane::configs {

/// Creates the filler for a property from its attribute.
class ConfigPropertyFillerFactory {
public:
    ConfigPropertyFillerFactory(std::shared_ptr<BackedUpConfigApplier> applier,
                                std::shared_ptr<Parser> parser)
        : applier_(std::move(applier)), parser_(std::move(parser)) {}

    /// Throws "{0} property doesn't have attribute ConfigProperty" without an attribute and
    /// "Property info is of unknown type" for an attribute that is not a JSON one.
    std::unique_ptr<ConfigPropertyFiller> CreateFillerFor(const PropertyInfo& propertyInfo) const;

private:
    std::shared_ptr<BackedUpConfigApplier> applier_;
    std::shared_ptr<Parser> parser_;
};

/// Creates per-property post-processors.
class PostProcessorsFactory {
public:
    /// Throws "Argument should be a subtype of IConfigPostProcessor" for other types.
    std::unique_ptr<IConfigPostProcessor> Create(const PostProcessorType& postProcessorType) const;
};

}  // namespace corvane::configs
