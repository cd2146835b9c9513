/*
 * Stores bindings and turns them into instances on request, then drives those instances through
 * initialise, tick and dispose. A lookup picks a binding by type and identifier, and Instance
 * creates or reuses its object, calling back into the container for dependencies. Build must run
 * before Tick or LateTick has anything to call, since it fills the lists they walk.
 */
#include "engine/di/Container.h"

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
GameObject& NewPersistentObject(const std::string& name) {
    World& world = Engine::Get().GetWorld();
    GameObject* object = world.CreateObject(name);
    // CreateObject places the object in the active scene, so without this move it would go when
    // that scene is removed.
    world.DontDestroyOnLoad(object);
    return *object;
}
}  // namespace detail

Container::~Container() {
    // Expires the lifetime token first, so that work testing it during the disposal below already
    // sees the container as gone.
    lifetime_.reset();
    Dispose();
    // Later bindings go first: they may hold references to earlier ones up to their end.
    while (!bindings_.empty())
        bindings_.pop_back();
}

detail::Binding& Container::AddBinding(std::vector<std::type_index> contracts) {
    auto binding = std::make_unique<detail::Binding>();
    binding->contracts = std::move(contracts);
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

// The first active match wins, so a later duplicate does not override it. The index also selects
// the cast: for Bind<IA, IB>().To<Foo>(), asking for IB gives 1, and casts[1] turns the stored Foo
// pointer into an IB pointer.
std::pair<detail::Binding*, size_t> Container::Find(std::type_index type, std::string_view id) {
    for (auto& binding : bindings_) {
        if (!binding->active || binding->id != id)
            continue;
        for (size_t i = 0; i < binding->contracts.size(); ++i) {
            if (binding->contracts[i] == type)
                return {binding.get(), i};
        }
    }
    return {nullptr, 0};
}

std::vector<std::pair<detail::Binding*, size_t>> Container::FindAll(std::type_index type,
                                                                    std::string_view id) {
    std::vector<std::pair<detail::Binding*, size_t>> out;
    for (auto& binding : bindings_) {
        if (!binding->active || binding->id != id)
            continue;
        for (size_t i = 0; i < binding->contracts.size(); ++i) {
            if (binding->contracts[i] == type)
                out.emplace_back(binding.get(), i);
        }
    }
    return out;
}

bool Container::HasBinding(std::type_index type, std::string_view id) const {
    for (const Container* c = this; c != nullptr; c = c->parent_) {
        if (const_cast<Container*>(c)->Find(type, id).first != nullptr)
            return true;
    }
    return false;
}

std::string Container::Describe(std::type_index type, std::string_view id) {
    std::string text = TypeName(type);
    if (!id.empty())
        text += " with identifier '" + std::string(id) + "'";
    return text;
}

std::shared_ptr<void> Container::Instance(detail::Binding& binding) {
    if (!binding.transient && binding.instance)
        return binding.instance;
    std::string wanted = Describe(binding.contracts.front(), binding.id);
    if (!binding.create) {
        throw ResolveError("Unable to resolve " + wanted + ": its binding has no way to create " +
                           TypeName(binding.implType));
    }
    // If A needs B and B needs A, the nested request for A arrives here with the flag still set
    // and throws instead of recursing without end.
    if (binding.creating)
        throw ResolveError("Circular dependency while creating " + wanted);
    binding.creating = true;
    std::shared_ptr<void> created;
    try {
        created = binding.create(*this);
    } catch (...) {
        // Cleared on failure too, else a later attempt would be reported as a circular dependency.
        binding.creating = false;
        throw;
    }
    binding.creating = false;
    if (!binding.transient)
        binding.instance = created;
    return created;
}

void Container::InjectGameObject(GameObject& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        const Component::Injector* slot = component->InjectorSlot();
        if (slot == nullptr)
            continue;
        // A null slot pointer above means there is nothing to inject; a slot holding null means
        // the injector was never registered. Components earlier in the list have already been
        // injected when this throws.
        if (*slot == nullptr) {
            std::string type = TypeName(typeid(*component));
            throw ResolveError("Component " + type + " on '" +
                               component->GetGameObject().GetName() +
                               "' has dependencies but its type is not registered, so it cannot "
                               "be injected; register it with ComponentRegistry::Register<" +
                               type + ">");
        }
        (*slot)(*component, *this);
    }
}

void Container::Build() {
    if (built_)
        throw std::logic_error("Container built twice");
    built_ = true;
    // Indexed because a factory may add bindings and reallocate the vector; the size is reread, so
    // those additions are visited too.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        detail::Binding& binding = *bindings_[i];
        if (binding.active && binding.nonLazy)
            Instance(binding);
    }
    // ResolveOwn skips parent containers and bindings with an identifier, and it creates lazy
    // bindings of these interfaces now.
    for (auto& initializable : ResolveOwn<IInitializable>())
        initializable->Initialize();
    tickables_ = ResolveOwn<ITickable>();
    lateTickables_ = ResolveOwn<ILateTickable>();
    disposables_ = ResolveOwn<IDisposable>();
}

void Container::Tick() {
    for (auto& tickable : tickables_)
        tickable->Tick();
}

void Container::LateTick() {
    for (auto& tickable : lateTickables_)
        tickable->LateTick();
}

void Container::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    // With the flag set and the list moved out, a nested Dispose call returns at once and leaves
    // this loop undisturbed.
    auto disposables = std::move(disposables_);
    for (auto& disposable : disposables)
        disposable->Dispose();
    tickables_.clear();
    lateTickables_.clear();
}

}  // namespace engine
