/*
 * Each overload records in the promise what the routine waits for, then suspends; the runner
 * decides when the wait ends.
 */
#include "engine/core/Routine.h"

namespace engine {

using P = Routine::promise_type;
using Kind = Routine::WaitKind;

std::suspend_always P::await_transform(WaitNextFrame) {
    kind = Kind::NextFrame;
    return {};
}
std::suspend_always P::await_transform(WaitForEndOfFrame) {
    kind = Kind::EndOfFrame;
    return {};
}
std::suspend_always P::await_transform(WaitForFixedUpdate) {
    kind = Kind::FixedUpdate;
    return {};
}
std::suspend_always P::await_transform(WaitForSeconds w) {
    kind = Kind::Seconds;
    // This is the length of the wait, not a deadline.
    until = w.seconds;
    return {};
}
std::suspend_always P::await_transform(WaitForSecondsRealtime w) {
    kind = Kind::RealSeconds;
    until = w.seconds;
    return {};
}
std::suspend_always P::await_transform(WaitUntil w) {
    kind = Kind::Until;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always P::await_transform(WaitWhile w) {
    kind = Kind::Until;
    // Inverting the test lets this wait share the Until kind.
    condition = [c = std::move(w.condition)] { return !c(); };
    return {};
}
std::suspend_always P::await_transform(AsyncOperation op) {
    kind = Kind::Until;
    condition = [op] { return op.IsDone(); };
    return {};
}
std::suspend_always P::await_transform(Routine&& child) {
    kind = Kind::Nested;
    // Release empties child, so its destructor does not destroy the frame that nested now refers
    // to.
    nested = child.Release();
    return {};
}

}  // namespace engine
