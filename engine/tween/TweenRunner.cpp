/*
 * Drives the tweens from a per-frame engine event and answers bulk requests to kill or count them.
 * New tweens wait in `pending_` and move to `active_` when a step begins, so callbacks may add
 * tweens while `active_` is being walked. Ended tweens stay in place, marked done, until `Compact`
 * removes them after the walk.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
void StepGuarded(Tween& tween, float dt) {
    try {
        tween.Step(dt);
    } catch (const std::exception& e) {
        Log::Error(Format("Tween callback failed: {0}", e.what()));
        // Both callbacks are cleared before `Kill`, which would otherwise run `onKill` outside the
        // `try`.
        tween.onComplete = nullptr;
        tween.onKill = nullptr;
        tween.Kill();
    }
}
}  // namespace

TweenRunner::~TweenRunner() = default;

void TweenRunner::Awake() {
    Engine& engine = Engine::Get();
    frame_ = engine.beforeFrame.Subscribe([this, &engine] {
        const Time& time = engine.GetTime();
        StepAll(time.deltaTime, time.unscaledDeltaTime);
    });
}

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    pending_.push_back(std::move(tween));
    return *pending_.back();
}

void TweenRunner::StepAll(float scaledDt, float unscaledDt) {
    // A callback that calls `StepAll` again would grow `active_` under the running loop, so the
    // inner call returns at once.
    if (stepping_)
        return;
    stepping_ = true;
    for (auto& tween : pending_)
        active_.push_back(std::move(tween));
    pending_.clear();
    for (auto& tween : active_)
        StepGuarded(*tween, tween->unscaledTime ? unscaledDt : scaledDt);
    stepping_ = false;
    Compact();
}

int TweenRunner::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    // Matches are collected before any is killed, because callbacks run by `Kill` may add tweens
    // and reallocate `pending_`. A match ended by an earlier callback still counts.
    std::vector<Tween*> found;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& tween : *list) {
            if (!tween->IsDone() && match(*tween))
                found.push_back(tween.get());
        }
    }
    for (Tween* tween : found)
        tween->Kill(complete);
    return static_cast<int>(found.size());
}

int TweenRunner::CountWhere(const std::function<bool(const Tween&)>& match) const {
    int count = 0;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& tween : *list)
            count += !tween->IsDone() && match(*tween);
    }
    return count;
}

int TweenRunner::ActiveCount() const {
    return CountWhere([](const Tween&) { return true; });
}

void TweenRunner::Compact() {
    std::erase_if(active_, [](const auto& tween) { return tween->IsDone(); });
}

}  // namespace engine
