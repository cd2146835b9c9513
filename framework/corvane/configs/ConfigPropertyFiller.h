#pragma once

#include <functional>
#include <string>

#include "framework/corvane/configs/ConfigProperty.h"

namespace corvane::configs {

class BackedUpConfigApplier;
class Parser;

/// Fills one property of one object through the applier.
class ConfigPropertyFiller {
public:
    ConfigPropertyFiller(const Parser* parser, BackedUpConfigApplier* applier)
        : parser_(parser), applier_(applier) {}
    virtual ~ConfigPropertyFiller() = default;

    /// Throws `ConfigFillError` ("No such key in ConfigFetcher: ..." or "Failed to fill
    /// property with key ..."); the property then keeps its value.
    void Fill(void* obj, const PropertyInfo* propertyInfo, const std::string& propertyKey,
              bool useMultiConfig);
    virtual void ThrowIfTypeOfPropertyIsNotCorrect(const PropertyInfo& propertyInfo) const = 0;
    /// The operation that parses a text into the property's type and assigns it.
    virtual std::function<void(void*, const std::string&)> GetParserMethodForTypeOf(
        const PropertyInfo& propertyInfo) const = 0;

protected:
    const Parser* parser_;
    BackedUpConfigApplier* applier_;
};

/// Accepts any property type; parses with `Parser::ParseJson` for it.
class JsonConfigPropertyFiller : public ConfigPropertyFiller {
public:
    using ConfigPropertyFiller::ConfigPropertyFiller;
    void ThrowIfTypeOfPropertyIsNotCorrect(const PropertyInfo&) const override {}
    std::function<void(void*, const std::string&)> GetParserMethodForTypeOf(
        const PropertyInfo& propertyInfo) const override;
};

}  // namespace corvane::configs
