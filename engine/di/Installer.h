#pragma once

#include <stdexcept>

namespace engine {

class Container;

/// A plain installer: an object whose binding method is called once, with the container it
/// binds into injected first.
class Installer {
public:
    virtual ~Installer() = default;
    void Inject(Container& container) { container_ = &container; }
    virtual void InstallBindings() = 0;

protected:
    Container& GetContainer() const {
        if (container_ == nullptr)
            throw std::logic_error("Installer used before the container was injected");
        return *container_;
    }

private:
    Container* container_ = nullptr;
};

}  // namespace engine
