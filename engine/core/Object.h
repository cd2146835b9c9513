#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct ObjectToken {
    Object* object = nullptr;
};
}  // namespace detail

/// Base of scene objects and components: a name and a liveness token for handles.
class Object {
public:
    Object() : token_(std::make_shared<detail::ObjectToken>(detail::ObjectToken{this})) {}
    virtual ~Object() { token_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<detail::ObjectToken>& Token() const { return token_; }

private:
    std::string name_;
    std::shared_ptr<detail::ObjectToken> token_;
};

/// A reference to an object that can die first. `Get()` is null once the object is destroyed;
/// never dangles.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object) {
        if (object != nullptr)
            token_ = object->Token();
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : token_(other.token_), ptr_(other.ptr_) {}

    T* Get() const { return IsAlive() ? ptr_ : nullptr; }
    bool IsAlive() const { return token_ && token_->object != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U>
    friend class Handle;
    std::shared_ptr<detail::ObjectToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
