#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace corvane::configs {

class Parser;

/// Derives values of a config class after all its properties were filled; called once, last.
class IPostProcessable {
public:
    virtual ~IPostProcessable() = default;
    virtual void PostProcess() = 0;
};

struct PropertyInfo;

/// Runs on a config object after all its properties were filled.
class IConfigPostProcessor {
public:
    virtual ~IConfigPostProcessor() = default;
    virtual void Process(void* container, const PropertyInfo& property) = 0;
};

class EmptyPostProcessor : public IConfigPostProcessor {
public:
    void Process(void*, const PropertyInfo&) override {}
};

/// Creates a post-processor; null means the type is not an `IConfigPostProcessor`.
struct PostProcessorType {
    std::type_index type = typeid(EmptyPostProcessor);
    std::function<std::unique_ptr<IConfigPostProcessor>()> create = [] {
        return std::make_unique<EmptyPostProcessor>();
    };

    template <typename T>
    static PostProcessorType Of() {
        PostProcessorType t;
        t.type = typeid(T);
        if constexpr (std::is_base_of_v<IConfigPostProcessor, T>) {
            t.create = [] { return std::make_unique<T>(); };
        } else {
            t.create = nullptr;
        }
        return t;
    }
};

/// Declaration of a config property.
struct ConfigPropertyAttribute {
    static constexpr int DefaultPriority = 1;
    enum class Kind { Plain, Json };

    /// Empty: the property's own name is the key.
    std::string Key;
    /// The key is a prefix; the value joins every entry whose key starts with it.
    bool IsMultiConfig = false;
    /// Orders post-processing, highest first.
    int Priority = DefaultPriority;
    PostProcessorType PostProcessor;
    Kind kind = Kind::Plain;
};

/// The attribute of properties whose text is JSON parsed into the property's type; the only
/// kind this system fills.
inline ConfigPropertyAttribute ConfigJsonProperty(
    std::string key = {}, bool isMultiConfig = false,
    int priority = ConfigPropertyAttribute::DefaultPriority) {
    ConfigPropertyAttribute attribute;
    attribute.Key = std::move(key);
    attribute.IsMultiConfig = isMultiConfig;
    attribute.Priority = priority;
    attribute.kind = ConfigPropertyAttribute::Kind::Json;
    return attribute;
}

/// One public property of a config class: its name, attribute (absent when not a config
/// property) and how a text is parsed and assigned to it.
struct PropertyInfo {
    std::string Name;
    std::shared_ptr<const ConfigPropertyAttribute> Attribute;
    std::type_index PropertyType = typeid(void);
    /// Parses `text` into the property's type and assigns it on `object`; throws on failure
    /// and then leaves the property unchanged.
    std::function<void(void* object, const Parser& parser, const std::string& text)> Assign;
};

/// The property list a config class states in `static void DescribeConfig(ConfigProperties<T>&)`.
template <typename T>
class ConfigProperties {
public:
    template <typename M>
    void Property(std::string name, M T::*member, ConfigPropertyAttribute attribute);
    /// A public property that carries no config attribute (ignored by filling).
    template <typename M>
    void Unmarked(std::string name, M T::*member);

    std::vector<PropertyInfo> Take() { return std::move(properties_); }

private:
    std::vector<PropertyInfo> properties_;
};

}  // namespace corvane::configs
