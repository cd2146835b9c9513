/*
 * Exercises the dependency injection container through small fake services, checking what it
 * creates, shares, injects, initialises and releases. Bindings go into a fresh `Container`, then
 * an instance is obtained by `Resolve`, `Instantiate` or `Build`, and the test inspects what
 * reached its `Inject` method or constructor. Journals and the static `Counter::created` record
 * creation and teardown, so they must outlive the container or be reset before use. Tests with
 * components add an `Engine` whose world calls the container through an instantiate hook when a
 * tree is attached. The `static_assert` lines check at compile time which `Inject` forms are
 * recognised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

namespace {

using engine::Container;

// An `Inject` the injector cannot take the address of is found anyway, so it is refused at
// compile time instead of being passed over.
struct NoInject {};
struct PlainInject {
    void Inject(int) {}
};
// `&OverloadedInject::Inject` is ambiguous without a target type, so the parameter list cannot be
// deduced although the name exists.
struct OverloadedInject {
    void Inject(int) {}
    void Inject(double) {}
};
// A member template has no single address either, so it behaves like the overloaded case.
struct TemplateInject {
    template <typename T>
    void Inject(T) {}
};
// Declares nothing itself: name lookup must find the overloads in the base, so inheriting them
// cannot hide the problem.
struct InheritedOverloads : OverloadedInject {};
// The two traits are read as a pair. Both false means there is nothing to inject, both true means
// `Inject` can be called, and a name found without a usable address is the case to refuse.
static_assert(!engine::detail::NamesInject<NoInject> && !engine::detail::HasInject<NoInject>);
static_assert(engine::detail::NamesInject<PlainInject> && engine::detail::HasInject<PlainInject>);
static_assert(engine::detail::NamesInject<OverloadedInject> &&
              !engine::detail::HasInject<OverloadedInject>);
static_assert(engine::detail::NamesInject<TemplateInject> &&
              !engine::detail::HasInject<TemplateInject>);
static_assert(engine::detail::NamesInject<InheritedOverloads> &&
              !engine::detail::HasInject<InheritedOverloads>);

struct IClockSource {
    virtual ~IClockSource() = default;
    virtual int Now() const = 0;
};
struct IName {
    virtual ~IName() = default;
    virtual std::string Name() const = 0;
};

// `Interfaces` lists only the two service interfaces, yet the first test also resolves `ITickable`
// from this class, so the lifecycle interfaces need no entry in the list.
struct FixedClock : IClockSource,
                    IName,
                    engine::IInitializable,
                    engine::ITickable,
                    engine::IDisposable {
    using Interfaces = engine::InterfaceList<IClockSource, IName>;
    // Not owned; null keeps the clock silent, which suits the tests that bind it without a
    // journal.
    std::vector<std::string>* journal = nullptr;
    int ticks = 0;
    // The constant reappears in the journal as "init greeter 42", which proves that the greeter
    // reached this clock.
    int Now() const override { return 42; }
    std::string Name() const override { return "fixed"; }
    void Initialize() override {
        if (journal)
            journal->push_back("init clock");
    }
    void Tick() override { ++ticks; }
    void Dispose() override {
        if (journal)
            journal->push_back("dispose clock");
    }
};

struct ContainerJournal {
    std::vector<std::string> lines;
};

// `Initialize` dereferences both fields without a check, so injection has to be finished before
// initialisation starts.
struct Greeter : engine::IInitializable {
    std::shared_ptr<IClockSource> clock;
    ContainerJournal* journal = nullptr;
    // The clock is shared, but the journal arrives by reference and is kept as a plain pointer, so
    // it must outlive the greeter.
    void Inject(std::shared_ptr<IClockSource> c, ContainerJournal& j) {
        clock = std::move(c);
        journal = &j;
    }
    void Initialize() override {
        journal->lines.push_back("init greeter " + std::to_string(clock->Now()));
    }
};

struct Counter {
    // Shared by the whole test process. Tests either compare ids with each other or reset this to
    // 0 first, because the absolute value depends on which tests ran before.
    static inline int created = 0;
    int id = ++created;
};

struct Signal {
    int value = 0;
};

// Keeps the address of the signal rather than a copy, so a test can tell whether the very object
// it supplied was passed on.
struct Command {
    const Signal* signal = nullptr;
    std::shared_ptr<Counter> counter;
    void Inject(const Signal& s, std::shared_ptr<Counter> c) {
        signal = &s;
        counter = std::move(c);
    }
};

TEST(ContainerTest, BindsInterfacesAndSelfAsOneSingleInstance) {
    Container container;
    container.BindInterfacesAndSelfTo<FixedClock>();
    auto self = container.Resolve<FixedClock>();
    // The cast gives the address of the base part inside the object. For a later base such as
    // `ITickable` that differs from the object's own address, so equality here means one shared
    // instance.
    EXPECT_EQ(container.Resolve<IClockSource>().get(), static_cast<IClockSource*>(self.get()));
    EXPECT_EQ(container.Resolve<IName>()->Name(), "fixed");
    EXPECT_EQ(container.Resolve<engine::ITickable>().get(),
              static_cast<engine::ITickable*>(self.get()));
}

TEST(ContainerTest, BindInterfacesToDoesNotBindSelf) {
    Container container;
    container.BindInterfacesTo<FixedClock>();
    EXPECT_NE(container.TryResolve<IClockSource>(), nullptr);
    EXPECT_EQ(container.TryResolve<FixedClock>(), nullptr);
}

TEST(ContainerTest, TransientGivesANewInstanceEveryTime) {
    Container container;
    container.Bind<Counter>().AsTransient();
    // Ids are compared because each construction takes a new number, while the address of a freed
    // object could be used again.
    EXPECT_NE(container.Resolve<Counter>()->id, container.Resolve<Counter>()->id);
    container.Bind<ContainerJournal>().AsSingle();
    EXPECT_EQ(container.Resolve<ContainerJournal>(), container.Resolve<ContainerJournal>());
}

TEST(ContainerTest, MissingBindingNamesTheWantedType) {
    Container container;
    try {
        (void)container.Resolve<IClockSource>();
        FAIL();
    } catch (const engine::ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("IClockSource"), std::string::npos) << e.what();
    }
    // Binds the greeter and its journal so that the clock is the one dependency left unresolved;
    // the error must name the clock, not just the class that was asked for.
    container.Bind<Greeter>().AsSingle();
    container.Bind<ContainerJournal>().AsSingle();
    try {
        (void)container.Resolve<Greeter>();
        FAIL();
    } catch (const engine::ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("IClockSource"), std::string::npos) << e.what();
    }
}

TEST(ContainerTest, BuildInitialisesInBindingOrderAndDisposes) {
    // The journal and the clock are declared outside the inner scope because both are read after
    // the container is destroyed, and the "dispose clock" line is written by that destruction.
    ContainerJournal journal;
    auto clock = std::make_shared<FixedClock>();
    clock->journal = &journal.lines;
    {
        Container container;
        container.Bind<ContainerJournal>().FromInstance(journal);
        container.BindInterfacesTo<FixedClock>().FromInstance(clock);
        // Nothing resolves the greeter explicitly, so its journal line shows that `Build` creates
        // what is bound as `IInitializable`. It is bound after the clock and therefore initialised
        // second.
        container.BindInterfacesTo<Greeter>();
        container.Build();
        container.Tick();
        container.Tick();
    }
    EXPECT_EQ(clock->ticks, 2);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"init clock", "init greeter 42", "dispose clock"}));
}

// A function-local static, so destructors can append to it after the container is gone. It keeps
// its contents between calls, hence the `clear` at the start of the test.
std::vector<std::string>& Released() {
    static std::vector<std::string> released;
    return released;
}

struct Registry {
    int members = 0;
    ~Registry() { Released().push_back("registry"); }
};

// Holds a single instance by reference and still uses it when it goes.
struct Member {
    Registry* registry = nullptr;
    void Inject(Registry& r) {
        registry = &r;
        ++registry->members;
    }
    // Touches the registry while dying, so releasing the registry first would make this a use of a
    // destroyed object.
    ~Member() {
        --registry->members;
        Released().push_back("member");
    }
};

TEST(ContainerTest, InstancesAreReleasedInReverseBindingOrder) {
    Released().clear();
    {
        Container container;
        container.Bind<Registry>().AsSingle();
        // `NonLazy` makes `Build` create the member, since the test itself resolves only the
        // registry. Without it no member would register and the count below would be 0 instead of
        // 1.
        container.Bind<Member>().AsSingle().NonLazy();
        container.Build();
        EXPECT_EQ(container.Resolve<Registry>()->members, 1);
    }
    EXPECT_EQ(Released(), (std::vector<std::string>{"member", "registry"}));
}

TEST(ContainerTest, NonLazyBindingsAreCreatedOnBuild) {
    // Other tests also construct counters, so the count has to start from 0 for the expected 1 to
    // hold.
    Counter::created = 0;
    Container container;
    container.Bind<Counter>().AsSingle().NonLazy();
    container.Bind<ContainerJournal>().AsSingle();
    container.Build();
    EXPECT_EQ(Counter::created, 1);
}

TEST(ContainerTest, IdentifiersSelectBindings) {
    struct Store {
        std::string name;
    };
    struct User {
        std::string local, remote;
        void Inject(engine::Named<"local", Store> l, engine::Named<"remote", Store> r) {
            local = l->name;
            remote = r->name;
        }
    };
    Container container;
    container.Bind<Store>().WithId("local").FromInstance(std::make_shared<Store>(Store{"L"}));
    container.Bind<Store>().WithId("remote").FromInstance(std::make_shared<Store>(Store{"R"}));
    // `User` has no binding: `Instantiate` creates it directly and still fills its `Inject`
    // parameters from the container.
    auto user = container.Instantiate<User>();
    EXPECT_EQ(user->local, "L");
    EXPECT_EQ(user->remote, "R");
    EXPECT_EQ(container.TryResolve<Store>(), nullptr) << "no binding without identifier";
}

TEST(ContainerTest, ExtraArgumentIsMatchedByTypeAndTheRestResolved) {
    Container container;
    container.Bind<Counter>().AsSingle();
    // `Signal` is never bound, so the extra argument is its only source, while `Counter` has to
    // come from the container.
    Signal fired{7};
    engine::ExtraArgs extras;
    extras.Add(fired);
    auto command = container.Instantiate<Command>(&extras);
    EXPECT_EQ(command->signal, &fired);
    EXPECT_NE(command->counter, nullptr);
}

TEST(ContainerTest, ResolveAllKeepsBindingOrderAndChildFallsBackToParent) {
    Container parent;
    parent.Bind<IName>().To<FixedClock>();
    Container child(&parent);
    // The child has no binding of its own yet, so the answer comes from the parent.
    EXPECT_EQ(child.Resolve<IName>()->Name(), "fixed");
    struct Other : IName {
        std::string Name() const override { return "other"; }
    };
    child.Bind<IName>().To<Other>();
    auto all = child.ResolveAll<IName>();
    ASSERT_EQ(all.size(), 2u);
    // Now both containers bind `IName`, and the collected list holds the child's instance first,
    // then the parent's.
    EXPECT_EQ(all[0]->Name(), "other");
    EXPECT_EQ(all[1]->Name(), "fixed");
}

TEST(ContainerTest, CircularDependencyIsAnErrorNotAStackOverflow) {
    // Declared ahead because `A::Inject` names it; a `shared_ptr` parameter may refer to a type
    // that is still incomplete.
    struct B;
    struct A {
        void Inject(std::shared_ptr<B>) {}
    };
    struct B {
        void Inject(std::shared_ptr<A>) {}
    };
    Container container;
    container.Bind<A>().AsSingle();
    container.Bind<B>().AsSingle();
    EXPECT_THROW((void)container.Resolve<A>(), engine::ResolveError);
}

struct Injected : engine::Component {
    std::shared_ptr<Counter> counter;
    // Recorded inside `Awake`, because a check of `counter` afterwards could not tell early
    // injection from late.
    bool injectedBeforeAwake = false;
    void Inject(std::shared_ptr<Counter> c) { counter = std::move(c); }
    void Awake() override { injectedBeforeAwake = counter != nullptr; }
};

TEST(ContainerTest, ComponentsAreInjectedBeforeAwake) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Engine engine(std::move(options));
    Container container;
    container.Bind<Counter>().AsSingle();
    auto* component =
        container.InstantiateComponent<Injected>(*engine.GetWorld().CreateObject("o"));
    EXPECT_TRUE(component->injectedBeforeAwake);

    engine::ComponentRegistry::Global().Register<Injected>("Test.Injected");
    // Second route: the container does not create the component here but is handed the root of a
    // tree that is being attached.
    engine.GetWorld().SetInstantiateHook(
        [&](engine::GameObject& root) { container.InjectGameObject(root); });
    auto detached = engine.GetWorld().CreateDetached("tree");
    // The flag can become true only if `Awake` waits for `Attach` and the hook runs before it.
    auto* inTree = detached->AddComponent<Injected>();
    engine.GetWorld().Attach(std::move(detached), nullptr);
    EXPECT_TRUE(inTree->injectedBeforeAwake);
}

TEST(ContainerTest, NewComponentOnNewObjectSurvivesSceneChanges) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    engine::Engine engine(std::move(options));
    Container container;
    container.Bind<Counter>().AsSingle();
    container.Bind<Injected>().FromNewComponentOnNewGameObject().AsSingle();
    auto component = container.Resolve<Injected>();
    EXPECT_TRUE(component->injectedBeforeAwake);
    EXPECT_EQ(component->GetGameObject().GetScene(), &engine.GetWorld().PersistentScene());
}

// Has a dependency but is deliberately kept out of the registry; registering it anywhere would
// defeat the test that expects an error.
struct Unregistered : engine::Component {
    std::shared_ptr<Counter> counter;
    void Inject(std::shared_ptr<Counter> c) { counter = std::move(c); }
};
struct WithoutDependencies : engine::Component {};

class ComponentInjectionTest : public ::testing::Test {
protected:
    ComponentInjectionTest() {
        // The registry is global and this constructor runs for each test of the fixture, so
        // registering the same type under the same name again must be accepted.
        engine::ComponentRegistry::Global().Register<Injected>("Test.Injected");
        container.Bind<Counter>().AsSingle();
        world.SetInstantiateHook(
            [this](engine::GameObject& root) { container.InjectGameObject(root); });
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        return options;
    }

    // Declaration order matters: `world` is initialised from `engine`, and the container, declared
    // last, is destroyed before the engine.
    engine::Engine engine{Options()};
    engine::World& world = engine.GetWorld();
    Container container;
};

TEST_F(ComponentInjectionTest, RegisteredComponentIsInjectedInTemplateInstancesAndTrees) {
    nlohmann::json tree = {
        {"name", "root"},
        {"components", {{{"type", "Test.Injected"}}}},
        {"children", {{{"name", "child"}, {"components", {{{"type", "Test.Injected"}}}}}}}};
    engine::GameObject* root =
        engine::Template::FromObject(tree, "Templates/Injected.json")->Instantiate(world);
    auto counter = container.Resolve<Counter>();
    auto instances = root->GetComponentsInChildren<Injected>();
    ASSERT_EQ(instances.size(), 2u);
    for (Injected* instance : instances) {
        EXPECT_TRUE(instance->injectedBeforeAwake);
        // Root and child must share the one single `Counter`, not receive one each.
        EXPECT_EQ(instance->counter, counter);
    }

    // Added in code to a live object: injected when its tree is.
    auto* added = world.CreateObject("coded")->AddComponent<Injected>();
    // Adding a component to an object already in the world does not pass through the hook, so it
    // stays without its dependency until injected by hand.
    EXPECT_EQ(added->counter, nullptr);
    container.InjectGameObject(added->GetGameObject());
    EXPECT_EQ(added->counter, counter);
}

TEST_F(ComponentInjectionTest, UnregisteredComponentWithDependenciesIsAnErrorNotSkipped) {
    // Taken before the tree is built, so the final comparison shows that the refused attach leaves
    // no objects behind.
    size_t before = world.ObjectCount();
    auto tree = world.CreateDetached("tree");
    tree->AddComponent<WithoutDependencies>();
    // The offending component sits on a child, next to a harmless unregistered one on the root, so
    // the check has to walk the tree and react only to components that have dependencies.
    world.CreateDetachedChild(*tree, "child")->AddComponent<Unregistered>();
    try {
        world.Attach(std::move(tree), nullptr);
        FAIL() << "an unregistered component with dependencies was attached";
    } catch (const engine::ResolveError& e) {
        std::string message = e.what();
        for (std::string part :
             {engine::TypeName<Unregistered>(), std::string("'child'"),
              std::string("is not registered"), std::string("ComponentRegistry::Register")}) {
            EXPECT_NE(message.find(part), std::string::npos) << part << " in: " << message;
        }
    }
    EXPECT_EQ(world.ObjectCount(), before);
}

struct Base {
    std::shared_ptr<Counter> baseCounter;
    void Inject(std::shared_ptr<Counter> c) { baseCounter = std::move(c); }
};

/// Every parameter kind, in a constructor.
struct Constructed : Base {
    // `Named` and `Optional` are wrappers whose `value` is unwrapped into a plain `shared_ptr`.
    // The journal, signal and container are kept as references, so they must outlive the object.
    Constructed(std::shared_ptr<IClockSource> clock, ContainerJournal& journal,
                const Signal& signal, engine::Named<"second", Counter> second,
                engine::Optional<IName> name, engine::Optional<Greeter> missing,
                std::vector<std::shared_ptr<Counter>> counters, Container& container)
        : clock(std::move(clock)),
          journal(journal),
          signal(signal),
          second(std::move(second.value)),
          name(std::move(name.value)),
          missing(std::move(missing.value)),
          counters(std::move(counters)),
          container(container) {}
    std::shared_ptr<IClockSource> clock;
    ContainerJournal& journal;
    const Signal& signal;
    std::shared_ptr<Counter> second;
    std::shared_ptr<IName> name;
    std::shared_ptr<Greeter> missing;
    std::vector<std::shared_ptr<Counter>> counters;
    Container& container;
};

TEST(ContainerTest, ConstructorTakesEveryParameterKindAndABaseInjectStillRuns) {
    Container container;
    container.BindInterfacesAndSelfTo<FixedClock>().AsSingle();
    container.Bind<ContainerJournal>().AsSingle();
    container.Bind<Counter>().AsSingle();
    // A separate binding of the same type, which yields a second `Counter` distinct from the one
    // without an identifier.
    container.Bind<Counter>().WithId("second").AsSingle();
    container.Bind<Constructed>().AsTransient();
    Signal fired{7};
    engine::ExtraArgs extras;
    extras.Add(fired);

    auto made = container.Instantiate<Constructed>(&extras);
    EXPECT_EQ(made->clock, container.Resolve<IClockSource>());
    EXPECT_EQ(&made->journal, container.Resolve<ContainerJournal>().get());
    EXPECT_EQ(&made->signal, &fired);
    EXPECT_EQ(made->second, container.Resolve<Counter>("second"));
    EXPECT_NE(made->second, container.Resolve<Counter>());
    EXPECT_EQ(made->name, container.Resolve<IName>());
    // `Greeter` is not bound here; `Optional` turns that into null where a plain parameter would
    // throw.
    EXPECT_EQ(made->missing, nullptr);
    // Exactly one element: the counter bound under "second" is not collected into a list requested
    // without an identifier.
    EXPECT_EQ(made->counters, (std::vector{container.Resolve<Counter>()}));
    EXPECT_EQ(&made->container, &container);
    // `Constructed` declares no `Inject` of its own, so this value can only come from the one
    // inherited from `Base`.
    EXPECT_EQ(made->baseCounter, container.Resolve<Counter>());
    // A binding creates it the same way; without the extra argument it is an error.
    EXPECT_THROW((void)container.Resolve<Constructed>(), engine::ResolveError);
}

struct NeedsClock {
    explicit NeedsClock(std::shared_ptr<IClockSource> clock) : clock(std::move(clock)) {}
    std::shared_ptr<IClockSource> clock;
};
// Takes its dependency by reference and so does not keep it alive; the single binding in the
// container does.
struct NeedsNeedsClock {
    explicit NeedsNeedsClock(NeedsClock& inner) : inner(inner) {}
    NeedsClock& inner;
};
struct NeedsLeftCounter {
    explicit NeedsLeftCounter(engine::Named<"left", Counter> counter)
        : counter(std::move(counter.value)) {}
    std::shared_ptr<Counter> counter;
};

TEST(ContainerTest, MissingDependencyNamesItAndEveryClassThatNeededIt) {
    using engine::TypeName;
    struct Case {
        std::string what;
        std::function<void(Container&)> resolve;
        std::string message;
    };
    // Messages start with the missing type and then list the classes that needed it, innermost
    // first. For two levels this gives the clock, then `NeedsClock`, then `NeedsNeedsClock`.
    const std::string clock = "Unable to resolve " + TypeName<IClockSource>();
    std::vector<Case> cases = {
        {"through Inject", [](Container& c) { (void)c.Resolve<Greeter>(); },
         clock + ", needed by " + TypeName<Greeter>()},
        {"through a constructor", [](Container& c) { (void)c.Resolve<NeedsClock>(); },
         clock + ", needed by " + TypeName<NeedsClock>()},
        {"two levels down", [](Container& c) { (void)c.Resolve<NeedsNeedsClock>(); },
         clock + ", needed by " + TypeName<NeedsClock>() + ", needed by " +
             TypeName<NeedsNeedsClock>()},
        {"under an identifier", [](Container& c) { (void)c.Instantiate<NeedsLeftCounter>(); },
         "Unable to resolve " + TypeName<Counter>() + " with identifier 'left', needed by " +
             TypeName<NeedsLeftCounter>()},
    };
    for (const Case& test : cases) {
        // A new container for each case, so a failed resolution cannot influence the next.
        // `Counter` is bound only without an identifier, which is why asking for 'left' still
        // fails.
        Container container;
        container.Bind<ContainerJournal>().AsSingle();
        container.Bind<Counter>().AsSingle();
        container.Bind<Greeter>().AsSingle();
        container.Bind<NeedsClock>().AsSingle();
        container.Bind<NeedsNeedsClock>().AsSingle();
        try {
            test.resolve(container);
            // Records the failure without leaving the function, so the remaining cases still run.
            ADD_FAILURE() << test.what << ": nothing thrown";
        } catch (const engine::ResolveError& e) {
            EXPECT_EQ(e.what(), test.message) << test.what;
        }
    }
}

}  // namespace
