#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/corvane/core/Module.h"

namespace corvane::core {

/// The classes marked for automatic installation, in registration order (which stands for the
/// order in which the program lists its types). Filled by explicit calls at start-up.
class ModuleRegistry {
public:
    /// Marks T for automatic installation. A T that is not an `IModuleInstaller` is kept in the
    /// list but never found.
    template <typename T>
    void RegisterAutoInstalled() {
        entries_.push_back({engine::TypeName<T>(), []() -> std::unique_ptr<IModuleInstaller> {
                                if constexpr (std::is_base_of_v<IModuleInstaller, T>) {
                                    return std::make_unique<T>();
                                } else {
                                    return nullptr;
                                }
                            }});
    }

    /// One new instance of every registered module installer, in registration order.
    std::vector<std::unique_ptr<IModuleInstaller>> CreateAll() const;
    size_t Size() const { return entries_.size(); }

    /// The registry of the running program.
    static ModuleRegistry& Program();

private:
    struct Entry {
        std::string typeName;
        std::function<std::unique_ptr<IModuleInstaller>()> create;
    };
    std::vector<Entry> entries_;
};

}  // namespace corvane::core
