/*
 * Builds tweens out of a driver, a duration and an optional target, and finds them again by target
 * or id. The typed factories wrap a getter and setter in a `ToDriver` or a callback in a
 * `ValueDriver`; `Start` then hands the tween to the runner and returns a handle, so the caller
 * can still change settings before the first step. Searches pass a predicate to the same runner,
 * which `Runner()` creates when none is alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/IOpacityTarget.h"
#include "engine/tween/TweenError.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// The start value is read in `Begin`, so changes made during the delay count. From 2 to 10, an
// eased 0.5 sets 6 and an overshooting 1.1 sets 10.8.
template <typename T>
class ToDriver : public TweenDriver {
public:
    ToDriver(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Begin() override { start_ = get_(); }
    void Apply(float eased) override { set_(start_ + (end_ - start_) * eased); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

template <typename T>
class ValueDriver : public TweenDriver {
public:
    ValueDriver(T from, T to, std::function<void(T)> onValue)
        : from_(from), to_(to), onValue_(std::move(onValue)) {}
    void Apply(float eased) override {
        // Calling an empty `std::function` throws, so a tween without a callback just runs out its
        // time.
        if (onValue_)
            onValue_(from_ + (to_ - from_) * eased);
    }

private:
    T from_;
    T to_;
    std::function<void(T)> onValue_;
};

class NoDriver : public TweenDriver {
public:
    void Apply(float) override {}
};

TweenHandle Start(float duration, std::unique_ptr<TweenDriver> driver,
                  const Object* target = nullptr) {
    auto tween = std::make_unique<Tween>(duration, std::move(driver));
    tween->SetTarget(target);
    // The runner keeps each tween in its own heap allocation, so the address given to the handle
    // stays valid while the runner's lists grow.
    return TweenHandle(&Tweens::Runner().Add(std::move(tween)));
}

// Callers name `T` explicitly: a lambda converts to `std::function`, but `T` cannot be deduced
// from it.
template <typename T>
TweenHandle StartTo(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                    const Object* target = nullptr) {
    return Start(duration, std::make_unique<ToDriver<T>>(std::move(get), std::move(set), end),
                 target);
}

// An id matches only within its own type: a tween with the integer id 7 is not found by "7", and
// one without an id matches neither overload.
bool HasId(const Tween& tween, std::string_view id) {
    const auto* own = std::get_if<std::string>(&tween.id);
    return own != nullptr && *own == id;
}

bool HasId(const Tween& tween, int64_t id) {
    const auto* own = std::get_if<int64_t>(&tween.id);
    return own != nullptr && *own == id;
}

}  // namespace

TweenRunner& Tweens::Runner() {
    // The handle empties when the runner is destroyed with its world, so the next call builds a
    // new one in the current world.
    static Handle<TweenRunner> runner;
    if (TweenRunner* alive = runner.Get())
        return *alive;
    Engine* engine = Engine::TryGet();
    if (engine == nullptr)
        throw TweenError("Tweens need a running engine");
    World& world = engine->GetWorld();
    GameObject* holder = world.CreateObject("[Tweens]");
    // Without this a scene load would destroy the holder and the tweens it owns.
    world.DontDestroyOnLoad(holder);
    runner = holder->AddComponent<TweenRunner>();
    return *runner;
}

TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
    return StartTo<float>(std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                       float duration) {
    return StartTo<Vec3>(std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::To(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                       float duration) {
    return StartTo<Vec4>(std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::Value(float from, float to, float duration,
                          std::function<void(float)> onValue) {
    return Start(duration, std::make_unique<ValueDriver<float>>(from, to, std::move(onValue)));
}

TweenHandle Tweens::Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue) {
    return Start(duration, std::make_unique<ValueDriver<Vec3>>(from, to, std::move(onValue)));
}

TweenHandle Tweens::Value(Vec4 from, Vec4 to, float duration, std::function<void(Vec4)> onValue) {
    return Start(duration, std::make_unique<ValueDriver<Vec4>>(from, to, std::move(onValue)));
}

// The lambdas hold a raw pointer; passing `t` as the target too is what stops the driver being
// called after the transform is destroyed.
TweenHandle Tweens::Scale(Transform& target, Vec3 end, float duration) {
    Transform* t = &target;
    return StartTo<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, end,
                         duration, t);
}

// The other two axes are read again at each step, so they may change or be tweened meanwhile; a
// vector captured at the start would undo such changes.
TweenHandle Tweens::ScaleX(Transform& target, float end, float duration) {
    Transform* t = &target;
    return StartTo<float>(
        [t] { return t->LocalScale().x; },
        [t](float x) { t->SetLocalScale(Vec3(x, t->LocalScale().y, t->LocalScale().z)); }, end,
        duration, t);
}

TweenHandle Tweens::Move(Transform& target, Vec3 end, float duration) {
    Transform* t = &target;
    return StartTo<Vec3>([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, end,
                         duration, t);
}

TweenHandle Tweens::MoveLocal(Transform& target, Vec3 end, float duration) {
    Transform* t = &target;
    return StartTo<Vec3>([t] { return t->LocalPosition(); },
                         [t](Vec3 v) { t->SetLocalPosition(v); }, end, duration, t);
}

TweenHandle Tweens::MoveLocalX(Transform& target, float end, float duration) {
    Transform* t = &target;
    return StartTo<float>([t] { return t->LocalPosition().x; },
                          [t](float x) {
                              Vec3 p = t->LocalPosition();
                              t->SetLocalPosition(Vec3(x, p.y, p.z));
                          },
                          end, duration, t);
}

TweenHandle Tweens::MoveLocalY(Transform& target, float end, float duration) {
    Transform* t = &target;
    return StartTo<float>([t] { return t->LocalPosition().y; },
                          [t](float y) {
                              Vec3 p = t->LocalPosition();
                              t->SetLocalPosition(Vec3(p.x, y, p.z));
                          },
                          end, duration, t);
}

// The tween needs the `Object` behind the interface, which `dynamic_cast` finds at run time. An
// implementer that is not an `Object` gives null: the tween then has no target, cannot be found by
// one, and the implementer must outlive it.
TweenHandle Tweens::Fade(IOpacityTarget& target, float end, float duration) {
    IOpacityTarget* t = &target;
    return StartTo<float>([t] { return t->GetOpacity(); }, [t](float a) { t->SetOpacity(a); }, end,
                          duration, dynamic_cast<const Object*>(t));
}

// The zero-length tween completes once its delay is over. Killing it before then drops the
// callback; completing it early runs the callback at once.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback) {
    return Start(0.0f, std::make_unique<NoDriver>())
        .SetDelay(delay)
        .OnComplete(std::move(callback));
}

// With neither a live runner nor an engine, `Runner()` throws, so the search does not return 0.
int Tweens::Kill(const Object& target, bool complete) {
    return Runner().KillWhere([&](const Tween& t) { return t.Target() == &target; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return Runner().KillWhere([&](const Tween& t) { return HasId(t, id); }, complete);
}

int Tweens::Kill(int64_t id, bool complete) {
    return Runner().KillWhere([&](const Tween& t) { return HasId(t, id); }, complete);
}

int Tweens::KillAll(bool complete) {
    return Runner().KillWhere([](const Tween&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object& target) {
    return Runner().CountWhere([&](const Tween& t) { return t.Target() == &target; }) > 0;
}

bool Tweens::IsTweening(std::string_view id) {
    return Runner().CountWhere([&](const Tween& t) { return HasId(t, id); }) > 0;
}

bool Tweens::IsTweening(int64_t id) {
    return Runner().CountWhere([&](const Tween& t) { return HasId(t, id); }) > 0;
}

int Tweens::ActiveCount() {
    // The engine is checked first because `Runner()` may throw without one.
    return Engine::TryGet() == nullptr ? 0 : Runner().ActiveCount();
}

}  // namespace engine
