/*
 * Pins down how save text is read and reported: which texts ParseSaveText refuses and with what
 * message, how it treats repeated keys and large documents, where BadUtf8At finds the first bad
 * byte, and how ShownValue shortens a value. Most tests run a table of cases through one function.
 * The messages carry byte offsets, so editing a case's text usually means recounting its offset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveText.h"

namespace {

using corvane::saves::BadUtf8At;
using corvane::saves::ParseSaveText;
using corvane::saves::SaveError;
using corvane::saves::SaveJson;

// Builds text that is exactly depth levels deep, counting the inner object: Nested(3) is [[{}]].
// The depth must be at least 1, since 0 would turn the bracket count into a huge unsigned number.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth - 1), '[') + "{}" +
           std::string(static_cast<size_t>(depth - 1), ']');
}

// Returns the message so that a table can compare it; text that parses gives "no error", which
// matches no expected message. Only SaveError is caught, so an exception of another type escapes
// and fails the test.
std::string ParseError(const std::string& text) {
    try {
        ParseSaveText(text);
    } catch (const SaveError& error) {
        return error.what();
    }
    return "no error";
}

TEST(SaveText, BadTextsFailWithTheirReason) {
    struct Case {
        std::string text;
        const char* error;
    };
    // In the first case the prefix takes bytes 0 to 5 and is level 1, the 63 brackets at bytes 6
    // to 68 reach level 64, and the inner brace at byte 69 is level 65. In the second the 65th
    // bracket sits at byte 64, and depth is reported although the text is neither closed nor an
    // object.
    const std::vector<Case> cases = {
        {"{\"a\": " + Nested(64) + "}", "Save text is nested deeper than 64 levels at byte 69"},
        {std::string(800'000, '['), "Save text is nested deeper than 64 levels at byte 64"},
        {"{\"a\": \"\xff\"}", "Save text is not UTF-8 at byte 7"},
        {"{\"a\": \"\xc0\xaf\"}", "Save text is not UTF-8 at byte 7"},
        {"{\"a\": \"\xed\xa0\x80\"}", "Save text is not UTF-8 at byte 7"},
        {"{\"a\": \"\xf4\x90\x80\x80\"}", "Save text is not UTF-8 at byte 7"},
        {"{\"\xe2\x82\": 1}", "Save text is not UTF-8 at byte 2"},
        {"[1, 2]", "Save text is not a JSON object"},
        {"\"header\"", "Save text is not a JSON object"},
        {"{\"a\": 1e400}",
         "Save text is not JSON: [json.exception.out_of_range.406] number overflow parsing "
         "'1e400'"},
        {"{\"a\": 1",
         "Save text is not JSON: [json.exception.parse_error.101] parse error at "
         "line 1, column 8: syntax error while parsing object - unexpected end of "
         "input; expected '}'"},
        {"", "Save text is not JSON: [json.exception.parse_error.101]"},
    };
    for (const Case& c : cases) {
        // Cuts the trace to 40 bytes, as one case is 800,000 bytes long.
        SCOPED_TRACE(c.text.substr(0, 40));
        // The expected text is only a prefix, which lets the empty-text case name the error id
        // without the library's full wording.
        EXPECT_TRUE(ParseError(c.text).starts_with(c.error)) << ParseError(c.text);
    }
    // The accepted side of the limit: the outer object plus 63 levels makes exactly 64.
    EXPECT_EQ(ParseSaveText("{\"a\": " + Nested(63) + "}").size(), 1u) << "64 levels are read";
}

// A repeated top-level key reaches the save parser (which reports a second header); deeper
// down the later value wins in the earlier one's place, as the usual JSON reading does.
TEST(SaveText, RepeatedTopLevelKeysStayAndDeeperOnesAreReplaced) {
    SaveJson doc = ParseSaveText(
        R"({"header": {"v": 1, "w": 2, "v": 3}, "LevelSave": {"Level": 2}, "header": {}})");
    std::vector<std::string> keys;
    // Walks the entries because a lookup by key would stop at the first "header" and hide the
    // second.
    for (const auto& [key, value] : doc.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"header", "LevelSave", "header"}));
    EXPECT_EQ(doc.begin()->dump(), R"({"v":3,"w":2})");
}

TEST(SaveText, ReadsManyKeysInOrder) {
    std::string text = "{";
    const int keys = 20'000;
    for (int i = 0; i < keys; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":{\"n\":" + std::to_string(i) + "}";
    text += "}";
    SaveJson doc = ParseSaveText(text);
    ASSERT_EQ(doc.size(), static_cast<size_t>(keys));
    int i = 0;
    int misplaced = 0;
    for (const auto& [key, value] : doc.items()) {
        // The conditional applies to the whole "or", so an entry with a wrong key, a wrong value
        // or both adds 1. Counting first gives one failure instead of up to 20,000.
        misplaced += key != "k" + std::to_string(i) || value.at("n") != i ? 1 : 0;
        ++i;
    }
    EXPECT_EQ(misplaced, 0);
}

TEST(SaveText, Utf8CheckFindsTheFirstBadByte) {
    struct Case {
        std::string text;
        std::optional<size_t> bad;
    };
    // The offset is that of the byte starting the bad sequence, not of the byte that breaks it:
    // "ab\xe2\x82" gives 2. The last sequence in the third case is U+10FFFF, the highest code
    // point allowed. The "a\0b" case passes its length because a plain literal would end at the
    // zero byte.
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"plain ascii", std::nullopt},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xaf \xf4\x8f\xbf\xbf", std::nullopt},
        {"a\x80", 1},             // continuation byte without a lead
        {"\xc1\xbf", 0},          // overlong two-byte form
        {"\xe0\x9f\xbf", 0},      // overlong three-byte form
        {"\xf0\x8f\xbf\xbf", 0},  // overlong four-byte form
        {"ok\xed\xbf\xbf", 2},    // a surrogate
        {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xf5\x80\x80\x80", 0},  // no such lead byte
        {"ab\xe2\x82", 2},        // cut short at the end
        {"\xe2\x82x", 0},         // cut short by another character
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BadUtf8At(c.text), c.bad) << testing::PrintToString(c.text);
}

TEST(SaveText, ShownValuesAreShortAndValidText) {
    EXPECT_EQ(corvane::saves::ShownValue(SaveJson{{"a", 1}}), R"({"a":1})");
    // The limit counts the opening quote: one quote and nine letters make 10 bytes, and the dots
    // come on top.
    EXPECT_EQ(corvane::saves::ShownValue(SaveJson(std::string(200, 'x')), 10), "\"xxxxxxxxx...");
    // Each accented letter takes two bytes. The quote and one letter use 3 of the 4 bytes and the
    // next letter would end at 5, so the cut falls back to 3.
    const std::string cut = corvane::saves::ShownValue(SaveJson("\xc3\xa9\xc3\xa9\xc3\xa9"), 4);
    EXPECT_EQ(cut, "\"\xc3\xa9...") << "never half a character";
    // A byte that is not UTF-8 is shown as the replacement character U+FFFD, where a strict JSON
    // dump would throw.
    EXPECT_EQ(corvane::saves::ShownValue(SaveJson(std::string("\xff"))), "\"\xef\xbf\xbd\"");
}

}  // namespace
