#pragma once

#include <vector>

#include "framework/corvane/configs/AutoConfigurable.h"

namespace corvane::configs {

/// The objects to fill, in the order they were added.
class IConfigurableProvider {
public:
    virtual ~IConfigurableProvider() = default;
    /// Appends `object` unless one of exactly the same type is already listed (the first stays).
    virtual void AddObjectToConfigure(Configurable object) = 0;
    /// A snapshot copy.
    virtual std::vector<Configurable> Configurables() const = 0;
};

class ConfigurableProvider : public IConfigurableProvider {
public:
    using Interfaces = engine::InterfaceList<IConfigurableProvider>;
    void AddObjectToConfigure(Configurable object) override;
    std::vector<Configurable> Configurables() const override { return objects_; }

private:
    std::vector<Configurable> objects_;
};

}  // namespace corvane::configs
