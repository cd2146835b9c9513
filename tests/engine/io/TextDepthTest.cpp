/*
 * Checks the nesting limit for JSON text: square and curly brackets count alike, those inside
 * strings or comments do not, and the error names the limit and the byte.
 */
#include "engine/io/TextDepth.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Nested(int depth, char open, char close) {
    return std::string(static_cast<size_t>(depth), open) +
           std::string(static_cast<size_t>(depth), close);
}

TEST(TextDepthTest, AcceptsUpToTheLimitAndRefusesDeeper) {
    struct Case {
        std::string text;
        bool tooDeep;
    };
    // Without a second argument the limit is 64 levels. Closers before any opener neither fail nor
    // buy extra depth, and openers count even when nothing closes them.
    const Case cases[] = {
        {"{}", false},
        {Nested(64, '[', ']'), false},
        {Nested(65, '[', ']'), true},
        {Nested(65, '{', '}'), true},
        {"\"" + std::string(100, '[') + "\"", false},
        {"[\"\\\"" + std::string(100, '[') + "\"]", false},
        {std::string(100000, '['), true},
        {"]]]]" + Nested(64, '[', ']'), false},
        // Comments of asset files: a quote inside one opens no string that could hide brackets.
        {"// 5\" wide\n" + Nested(65, '[', ']'), true},
        {"/* \" */" + Nested(65, '{', '}'), true},
        {"[// ]]]]\n" + Nested(64, '[', ']') + "]", true},
        {"/* [[[[ */" + Nested(64, '[', ']'), false},
    };
    for (const Case& c : cases) {
        // The cut to 80 characters keeps the 100000-bracket case from flooding a failure message.
        EXPECT_EQ(engine::JsonTooDeep(c.text).has_value(), c.tooDeep) << c.text.substr(0, 80);
    }
}

TEST(TextDepthTest, MessageSaysHowDeepAndWhere) {
    auto message = engine::JsonTooDeep("[[[", 2);
    ASSERT_TRUE(message);
    // Bytes count from 0, so the third bracket, the first one too deep, is at 2.
    EXPECT_EQ(*message, "nested deeper than 2 levels at byte 2");
}

}  // namespace
