#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"

// g++ 12 destroys some temporaries of a `co_await` operand twice: a lambda closure or a braced
// aggregate made inside the operand, and the task chosen by a conditional operand. Our rule
// (docs/decisions.md, checked by scripts/lint-coawait.py): make the task in a statement of its
// own and await the named task. Each case below is one pattern, written both ways.

namespace {

using engine::CompletionSource;
using engine::Task;

/// Completes with the gate's value plus what `read` gives, once the gate opens.
template <typename F>
Task<int> AfterGate(CompletionSource<int>& gate, F read) {
    int opened = co_await gate.GetTask();
    co_return opened + read();
}

/// The same with the value as a parameter of the coroutine.
Task<int> AfterGateHolding(CompletionSource<int>& gate, std::shared_ptr<int> value) {
    int opened = co_await gate.GetTask();
    co_return opened + *value;
}

/// A braced aggregate holding a value that must be released exactly once.
struct Holder {
    std::shared_ptr<int> value;
    int operator()() const { return *value; }
};

Task<int> LambdaNamed(CompletionSource<int>& gate, std::shared_ptr<int> value) {
    Task<int> reading = AfterGate(gate, [value] { return *value; });
    co_return co_await reading;
}
Task<int> LambdaInline(CompletionSource<int>& gate, std::shared_ptr<int> value) {
    // co_await rule broken on purpose
    co_return co_await AfterGate(gate, [value] { return *value; });
}

Task<int> AggregateNamed(CompletionSource<int>& gate, std::shared_ptr<int> value) {
    Task<int> reading = AfterGate(gate, Holder{value});
    co_return co_await reading;
}
Task<int> AggregateInline(CompletionSource<int>& gate, std::shared_ptr<int> value) {
    // co_await rule broken on purpose
    co_return co_await AfterGate(gate, Holder{value});
}

Task<int> ChoiceNamed(CompletionSource<int>& gate, std::shared_ptr<int> value) {
    Task<int> reading = value != nullptr ? AfterGateHolding(gate, value)
                                         : AfterGateHolding(gate, std::make_shared<int>(0));
    co_return co_await reading;
}
Task<int> ChoiceInline(CompletionSource<int>& gate, std::shared_ptr<int> value) {
    // co_await rule broken on purpose
    co_return co_await (value != nullptr ? AfterGateHolding(gate, value)
                                         : AfterGateHolding(gate, std::make_shared<int>(0)));
}

using Pattern = Task<int> (*)(CompletionSource<int>&, std::shared_ptr<int>);
struct Case {
    std::string name;
    Pattern named;
    Pattern inlined;
};
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{{"lambda capturing a copy", &LambdaNamed, &LambdaInline},
                                         {"braced aggregate", &AggregateNamed, &AggregateInline},
                                         {"conditional operand", &ChoiceNamed, &ChoiceInline}};
    return cases;
}

/// Runs one pattern through a suspension; the value it captured must be released once only.
void RunThrough(Pattern pattern) {
    CompletionSource<int> gate;
    auto value = std::make_shared<int>(40);
    Task<int> task = pattern(gate, value);
    EXPECT_FALSE(task.IsDone());
    gate.TrySetResult(2);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(value.use_count(), 1) << "the coroutine released its copies a wrong number of times";
}

constexpr bool MiscompilingCompiler() {
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
    return true;
#else
    return false;
#endif
}

constexpr bool AddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

TEST(CoAwaitTemporariesTest, AwaitingANamedTaskReleasesEveryTemporaryOnce) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        RunThrough(c.named);
    }
}

TEST(CoAwaitTemporariesDeathTest, BreakingTheRuleIsAUseAfterFreeUnderGcc12) {
    if (!MiscompilingCompiler() || !AddressSanitizer())
        GTEST_SKIP() << "shown by g++ 12 with AddressSanitizer; other compilers get it right";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(RunThrough(c.inlined), "heap-use-after-free");
    }
}

TEST(CoAwaitTemporariesTest, OtherCompilersAwaitTheInlineFormsCorrectly) {
    if (MiscompilingCompiler())
        GTEST_SKIP() << "g++ 12 miscompiles these forms";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        RunThrough(c.inlined);
    }
}

}  // namespace
