#pragma once

#include <string>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/configs/ConfigMeta.h"

namespace corvane::configs {

class IMetaExtractor {
public:
    virtual ~IMetaExtractor() = default;
    /// Splits "_meta" [":"] {object} off a text; throws `ConfigParseError` for a broken meta.
    virtual Config SplitConfig(const std::string& text) const = 0;
};

class MetaExtractor : public IMetaExtractor {
public:
    using Interfaces = engine::InterfaceList<IMetaExtractor>;
    static constexpr const char* Marker = "_meta";
    Config SplitConfig(const std::string& text) const override;
};

}  // namespace corvane::configs
