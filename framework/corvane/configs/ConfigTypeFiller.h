#pragma once

#include <memory>

#include "framework/corvane/configs/AutoConfigurable.h"
#include "framework/corvane/configs/ConfigPropertyFillerFactory.h"

namespace corvane::configs {

/// Fills whole config objects: every config property in declaration order (a failure is
/// logged and the next one is filled), then the post-processors by descending priority, then
/// `PostProcess()`.
class ConfigTypeFiller {
public:
    ConfigTypeFiller(std::unique_ptr<ConfigPropertyFillerFactory> fillers,
                     std::shared_ptr<PostProcessorsFactory> postProcessors)
        : fillers_(std::move(fillers)), postProcessors_(std::move(postProcessors)) {}

    /// Throws for a missing object ("classToBeFilled").
    void Fill(const Configurable* classToBeFilled) const;

private:
    void FillPropertyOf(const Configurable& target, const PropertyInfo& property) const;
    void RunPostProcessors(const Configurable& target,
                           const std::vector<const PropertyInfo*>& properties) const;

    std::unique_ptr<ConfigPropertyFillerFactory> fillers_;
    std::shared_ptr<PostProcessorsFactory> postProcessors_;
};

}  // namespace corvane::configs
