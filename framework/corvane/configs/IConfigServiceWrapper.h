#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace corvane::configs {

/// A config text, optionally produced from a raw text by a preprocessing function applied once.
class IConfigValueWrapper {
public:
    virtual ~IConfigValueWrapper() = default;
    virtual const std::string& StringValue() const = 0;
};

class SimpleValueWrapper : public IConfigValueWrapper {
public:
    explicit SimpleValueWrapper(std::string text) : text_(std::move(text)) {}
    SimpleValueWrapper(const std::string& raw,
                       const std::function<std::string(const std::string&)>& preprocess)
        : text_(preprocess(raw)) {}
    const std::string& StringValue() const override { return text_; }

private:
    std::string text_;
};

/// A config value of the remote service.
class ConfigValueWrapper : public SimpleValueWrapper {
public:
    using SimpleValueWrapper::SimpleValueWrapper;
};

/// One source of config texts. This system always passes an empty namespace.
class IConfigServiceWrapper {
public:
    virtual ~IConfigServiceWrapper() = default;
    /// Completes on the main thread.
    virtual engine::Task<void> FetchAsync() = 0;
    virtual bool ApplyFetched() = 0;
    virtual std::vector<std::string> GetKeys(const std::string& configNamespace) = 0;
    virtual std::unique_ptr<IConfigValueWrapper> GetValue(const std::string& key,
                                                          const std::string& configNamespace) = 0;
    virtual void LogExceptionDetails(std::exception_ptr error) = 0;
};

/// Creates the wrapper of one config source.
class IConfigServiceProvider {
public:
    virtual ~IConfigServiceProvider() = default;
    virtual std::string Name() const = 0;
    virtual int Priority() const = 0;
    virtual std::shared_ptr<IConfigServiceWrapper> CreateWrapper() = 0;
};

/// "<NEWLINE>" becomes a carriage return and line feed.
std::string ReplaceNewlineMarkers(const std::string& text);

}  // namespace corvane::configs
