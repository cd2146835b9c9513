#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace game::levelbased {

/// Holds the one instance of T that registered last (scene components register themselves
/// before their first frame). An instance that is a scene object or component is watched:
/// `Instance()` reads null once it was destroyed, so a dead registrant never dangles.
template <typename T>
class Provider {
public:
    /// Null until something registered, or once the registered object is gone.
    T* Instance() const {
        if (watched_ && token_->object == nullptr)
            return nullptr;
        return instance_;
    }
    /// The last call wins.
    void Registry(T& instance) {
        instance_ = &instance;
        token_.reset();
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<engine::Object*>(&instance))
                token_ = object->Token();
        }
        watched_ = token_ != nullptr;
    }

private:
    T* instance_ = nullptr;
    std::shared_ptr<engine::detail::ObjectToken> token_;
    bool watched_ = false;
};

}  // namespace game::levelbased
