#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/corvane/configs/AutoConfigurable.h"
#include "framework/corvane/configs/BackedUpConfigApplier.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/ConfigTypeFiller.h"

namespace configtest {

/// Texts by key; a multi key joins the arrays of every key it prefixes (none is a missing key).
class ConfigTexts : public corvane::configs::IConfigProvider {
public:
    explicit ConfigTexts(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    std::string GetConfigOf(const std::string& key) override {
        auto found = texts_.find(key);
        if (found == texts_.end())
            throw corvane::configs::ConfigKeyNotFoundError("Config of " + key + " wasn't found.");
        return found->second;
    }
    std::string GetMultiConfigOf(const std::string& key) override {
        std::string joined;
        for (const auto& [k, text] : texts_) {
            if (k.starts_with(key))
                joined += (joined.empty() ? "" : ",") + text.substr(1, text.size() - 2);
        }
        if (joined.empty())
            throw corvane::configs::ConfigKeyNotFoundError("No config starts with " + key + ".");
        return "[" + joined + "]";
    }

private:
    std::map<std::string, std::string> texts_;
};

/// Fills `configs` from the `remote` texts with the `shipped` ones behind them, as the config
/// apply step does.
template <typename T>
void FillFromTexts(const std::shared_ptr<T>& configs,
                   std::shared_ptr<corvane::configs::IConfigProvider> remote,
                   std::shared_ptr<corvane::configs::IConfigProvider> shipped) {
    using namespace corvane::configs;
    auto applier =
        std::make_shared<BackedUpConfigApplier>(std::move(remote), std::move(shipped), nullptr);
    ConfigTypeFiller filler(
        std::make_unique<ConfigPropertyFillerFactory>(applier, std::make_shared<Parser>()),
        std::make_shared<PostProcessorsFactory>());
    Configurable configurable = Configurable::Of(configs);
    filler.Fill(&configurable);
}

}  // namespace configtest
