/*
 * Tests the random generator for repeatable sequences and for the bounds of its float and integer
 * ranges. Sequences are compared as lists of raw draws, while ranges are sampled many times from a
 * fixed seed, so a failure can be repeated. The last test checks that an engine's generator
 * follows the seed in its options.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "ManualEngine.h"
#include "engine/core/Random.h"

namespace {

// Takes the generator by reference and advances it, so a second call continues the sequence where
// the first stopped.
std::vector<uint32_t> Draw(engine::Random& random, int count) {
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(random.NextUInt());
    return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    engine::Random a(42), b(42), c(43);
    std::vector<uint32_t> first = Draw(a, 50);
    EXPECT_EQ(first, Draw(b, 50));
    EXPECT_NE(first, Draw(c, 50));
    // Seeding again restarts the sequence from its beginning, although 50 numbers have already
    // been drawn.
    a.Seed(42);
    EXPECT_EQ(Draw(a, 50), first);
    // The generator is mt19937: its 10000th number from the default seed is fixed by the standard.
    engine::Random standard;
    for (int i = 0; i < 9999; ++i)
        standard.NextUInt();
    EXPECT_EQ(standard.NextUInt(), 4123659995u);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    engine::Random random(7);
    // Both start inside the range, so the checks after the loop pass only if draws really came
    // close to each end.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = random.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(low, -1.99f);
    EXPECT_GT(high, 2.99f);
    EXPECT_EQ(random.Range(5.0f, 5.0f), 5.0f);
    float swapped = random.Range(3.0f, 1.0f);
    EXPECT_GE(swapped, 1.0f);
    EXPECT_LE(swapped, 3.0f);
}

TEST(RandomTest, IntRangeExcludesTheUpperBound) {
    engine::Random random(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(random.Range(4, 5), 4);
    EXPECT_EQ(random.Range(7, 7), 7);
    // An empty or reversed integer range returns its first argument, whereas the float version
    // accepts swapped bounds.
    EXPECT_EQ(random.Range(9, 2), 9);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 4294967295, does not fit in an int, so computing it in int
        // arithmetic would overflow.
        int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, EngineRandomFollowsTheSeedOption) {
    std::vector<uint32_t> first;
    for (int run = 0; run < 2; ++run) {
        // Declared before the engine and so destroyed after it, which keeps the engine's shutdown
        // inside the capture too.
        engine::ScopedLogCapture log;
        engine::Engine engine(enginetest::ManualOptions(1234));
        std::vector<uint32_t> drawn = Draw(engine.GetRandom(), 10);
        if (run == 0)
            first = drawn;
        EXPECT_EQ(drawn, first);
    }
}

}  // namespace
