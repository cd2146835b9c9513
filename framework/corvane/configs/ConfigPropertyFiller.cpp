/*
 * Fills one property of a config object. `Fill` checks its arguments, gets an assign function from
 * `GetParserMethodForTypeOf` and passes it to the applier as a callback that receives the text.
 * Null arguments surface as `ConfigUsageError` before the applier runs, while standard exceptions
 * thrown during applying become `ConfigFillError` with the original text inside.
 */
#include "framework/corvane/configs/ConfigPropertyFiller.h"

#include "framework/corvane/configs/BackedUpConfigApplier.h"
#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {

void ConfigPropertyFiller::Fill(void* obj, const PropertyInfo* propertyInfo,
                                const std::string& propertyKey, bool useMultiConfig) {
    if (obj == nullptr)
        throw ConfigUsageError("Value cannot be null. (Parameter 'obj')");
    if (propertyInfo == nullptr)
        throw ConfigUsageError("Value cannot be null. (Parameter 'propertyInfo')");
    ThrowIfTypeOfPropertyIsNotCorrect(*propertyInfo);
    auto assign = GetParserMethodForTypeOf(*propertyInfo);
    try {
        // The callback captures `obj` and `assign` by reference, so it is valid only while this
        // call lasts.
        applier_->ApplyConfigOf(
            propertyKey, [&](const std::string& text) { assign(obj, text); }, useMultiConfig);
    } catch (const ConfigKeyNotFoundError& e) {
        // Handled ahead of `std::exception`, its base, so that a missing key gets its own message.
        throw ConfigFillError(
            "No such key in ConfigFetcher: " + propertyKey + ". The property will be unassigned.",
            e.what());
    } catch (const std::exception& e) {
        throw ConfigFillError("Failed to fill property with key \"" + propertyKey +
                                  "\". The property will be unassigned.",
                              e.what());
    }
}

std::function<void(void*, const std::string&)> JsonConfigPropertyFiller::GetParserMethodForTypeOf(
    const PropertyInfo& propertyInfo) const {
    if (parser_ == nullptr)
        throw ConfigUsageError("Parser is null. Property filler wasn't initialized properly");
    if (!propertyInfo.Assign)
        throw ConfigUsageError("No Parser.ParseJson() method found");
    // The lambda captures copies of `parser_` and `Assign`, so the returned function does not
    // refer back to `propertyInfo`.
    return [parser = parser_, assign = propertyInfo.Assign](void* obj, const std::string& text) {
        assign(obj, *parser, text);
    };
}

}  // namespace corvane::configs
