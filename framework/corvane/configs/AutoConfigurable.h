#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/Container.h"
#include "framework/corvane/configs/ConfigProperty.h"
#include "framework/corvane/configs/Parser.h"

namespace corvane::configs {

/// One object to fill: the config instance with its type's property list.
struct Configurable {
    std::type_index type = typeid(void);
    std::string typeName;
    std::shared_ptr<void> object;
    std::shared_ptr<const std::vector<PropertyInfo>> properties;
    IPostProcessable* postProcessable = nullptr;
    /// Calls the object's `Inject(...)`, if it has one.
    std::function<void(engine::Container&)> inject;

    template <typename T>
    static Configurable Of(std::shared_ptr<T> instance);
};

namespace detail {
template <typename T>
concept DescribesConfig = requires(ConfigProperties<T>& p) {
    T::DescribeConfig(p);
};
}  // namespace detail

/// The config classes of the program (classes marked auto-configurable), in registration
/// order. Filled by explicit calls at start-up instead of discovery by reflection.
class AutoConfigurableRegistry {
public:
    struct Entry {
        std::type_index type;
        std::string typeName;
        /// Creates the one instance, binds it under its type (and `T::Interfaces`), returns it.
        std::function<Configurable(engine::Container&)> createAndBind;
    };

    /// T: default-constructible with `static void DescribeConfig(ConfigProperties<T>&)`.
    /// Registering a type twice keeps the first registration.
    template <typename T>
    void Register();
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    /// The registry of the running program.
    static AutoConfigurableRegistry& Program();

private:
    std::vector<Entry> entries_;
};

template <typename T>
template <typename M>
void ConfigProperties<T>::Property(std::string name, M T::*member,
                                   ConfigPropertyAttribute attribute) {
    PropertyInfo info;
    std::string key = attribute.Key.empty() ? name : attribute.Key;
    info.Name = std::move(name);
    info.Attribute = std::make_shared<const ConfigPropertyAttribute>(std::move(attribute));
    info.PropertyType = typeid(M);
    info.Assign = [member, key = std::move(key)](void* object, const Parser& parser,
                                                 const std::string& text) {
        static_cast<T*>(object)->*member = parser.ParseJson<M>(text, key);
    };
    properties_.push_back(std::move(info));
}

template <typename T>
template <typename M>
void ConfigProperties<T>::Unmarked(std::string name, M T::*) {
    PropertyInfo info;
    info.Name = std::move(name);
    info.PropertyType = typeid(M);
    properties_.push_back(std::move(info));
}

template <typename T>
Configurable Configurable::Of(std::shared_ptr<T> instance) {
    static_assert(detail::DescribesConfig<T>, "a config class has a static DescribeConfig");
    static const auto properties = [] {
        ConfigProperties<T> list;
        T::DescribeConfig(list);
        return std::make_shared<const std::vector<PropertyInfo>>(list.Take());
    }();
    Configurable c;
    c.type = typeid(T);
    c.typeName = engine::ShortTypeName(typeid(T));
    c.properties = properties;
    if constexpr (std::is_base_of_v<IPostProcessable, T>)
        c.postProcessable = instance.get();
    c.inject = [raw = instance.get()](engine::Container& container) { container.Inject(*raw); };
    c.object = std::move(instance);
    return c;
}

template <typename T>
void AutoConfigurableRegistry::Register() {
    static_assert(std::is_default_constructible_v<T>, "a config class has a default constructor");
    for (const auto& entry : entries_) {
        if (entry.type == typeid(T))
            return;
    }
    entries_.push_back({typeid(T), engine::ShortTypeName(typeid(T)), [](engine::Container& c) {
                            auto instance = std::make_shared<T>();
                            c.BindInterfacesAndSelfTo<T>().FromInstance(instance);
                            return Configurable::Of(instance);
                        }});
}

}  // namespace corvane::configs
