/*
 * Tests an encoder and decoder between JSON save documents and BSON bytes. Round trips show that
 * values and key order survive, and byte strings written by hand fix the layout independently of
 * the encoder. Malformed, damaged or too deeply nested input has to end in an error the caller can
 * catch. Very deep documents are put together directly as bytes, because the encoder itself
 * refuses them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/corvane/saves/Bson.h"

namespace {

using corvane::saves::Bson;
using corvane::saves::BsonError;
using corvane::saves::Bytes;
using corvane::saves::SaveJson;

// Takes a view with its own length, so zero bytes inside the text are kept.
Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

SaveJson EveryType() {
    // The keys are deliberately out of alphabetical order, here and in "nested", so any sorting on
    // the way shows up in the dump.
    SaveJson doc = SaveJson::object();
    doc["zeta"] = 1;
    doc["alpha"] = "text with ünïcode and \"quotes\"";
    doc["empty"] = "";
    doc["double"] = 0.1;
    doc["negative"] = -7;
    doc["int32max"] = std::numeric_limits<int32_t>::max();
    doc["int32min"] = std::numeric_limits<int32_t>::min();
    doc["int64"] = int64_t{1} << 40;
    doc["int64min"] = std::numeric_limits<int64_t>::min();
    doc["yes"] = true;
    doc["no"] = false;
    doc["nothing"] = nullptr;
    // An object whose only key is "$date" with an integer stands for a BSON date in milliseconds
    // since 1970; -1 below is the last millisecond before it.
    doc["date"] = {{"$date", int64_t{1703329980123}}};
    doc["beforeEpoch"] = {{"$date", int64_t{-1}}};
    // The empty array and the empty object must come back as different things.
    doc["list"] = SaveJson::array({1, "two", SaveJson::array(), SaveJson::object()});
    doc["nested"] = {{"b", 2}, {"a", {{"y", 1}, {"x", 0}}}};
    return doc;
}

TEST(Bson, RoundTripKeepsEveryValueAndKeyOrder) {
    SaveJson doc = EveryType();
    SaveJson back = Bson::Decode(Bson::Encode(doc));
    EXPECT_EQ(back, doc);
    EXPECT_EQ(back.dump(), doc.dump());  // same key order at every level
    EXPECT_EQ(back["date"]["$date"].get<int64_t>(), 1703329980123);
}

TEST(Bson, EncodesTheStandardExampleByteForByte) {
    // The first four bytes hold the total length, which counts itself and the final zero: 4 + 1
    // type + 6 for "hello" with its zero + 4 text length + 6 for "world" with its zero + 1 = 22.
    // The size is passed explicitly because the literal contains zero bytes.
    Bytes expected =
        FromText(std::string("\x16\x00\x00\x00\x02hello\x00\x06\x00\x00\x00world\x00\x00", 22));
    EXPECT_EQ(Bson::Encode(SaveJson{{"hello", "world"}}), expected);
    EXPECT_EQ(Bson::Decode(expected), (SaveJson{{"hello", "world"}}));
}

TEST(Bson, PicksTheElementTypeOfEachValue) {
    struct Case {
        SaveJson value;
        uint8_t type;
    };
    // Integers take 0x10 if they fit 32 bits and 0x12 otherwise, whether signed or unsigned in
    // JSON. A date, 0x09, needs "$date" as the only key and an integer in it; anything else stays
    // an ordinary document, 0x03.
    const std::vector<Case> cases = {
        {2147483647, 0x10},
        {-2147483648LL, 0x10},
        {2147483648LL, 0x12},
        {-2147483649LL, 0x12},
        {uint64_t{5}, 0x10},
        {1.5, 0x01},
        {{{"$date", 0}}, 0x09},
        {{{"$date", 0}, {"other", 1}}, 0x03},
        {{{"$date", "2024-01-01T00:00:00Z"}}, 0x03},
        {{{"$date", 1.5}}, 0x03},
    };
    for (const Case& c : cases) {
        Bytes bytes = Bson::Encode(SaveJson{{"v", c.value}});
        // The type byte comes right after the four length bytes.
        EXPECT_EQ(bytes.at(4), c.type) << c.value.dump();
        EXPECT_EQ(Bson::Decode(bytes)["v"], c.value) << c.value.dump();
    }
}

TEST(Bson, StoresADateAsLittleEndianMilliseconds) {
    Bytes bytes = Bson::Encode(SaveJson{{"d", {{"$date", int64_t{0x0102030405060708}}}}});
    // Length 4, type 1, key "d" with its zero 2, value 8, final zero 1. The value therefore takes
    // bytes 7 to 14.
    ASSERT_EQ(bytes.size(), 4u + 1 + 2 + 8 + 1);
    EXPECT_EQ(bytes[4], 0x09);
    EXPECT_EQ(Bytes(bytes.begin() + 7, bytes.begin() + 15),
              (Bytes{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
}

TEST(Bson, RefusesValuesItCannotStore) {
    SaveJson deep = 1;
    // Wraps the value MaxDepth + 2 times, which is past the limit.
    for (int i = 0; i <= Bson::MaxDepth + 1; ++i)
        deep = SaveJson{{"d", deep}};
    // The top level must be an object. Keys end at a zero byte, so they cannot contain one;
    // integers must fit a signed 64-bit number; and texts as well as keys must be UTF-8.
    const std::vector<SaveJson> cases = {
        SaveJson::array({1}),
        SaveJson("text"),
        SaveJson{{std::string("a\0b", 3), 1}},
        SaveJson{{"big", std::numeric_limits<uint64_t>::max()}},
        SaveJson{{"bin", SaveJson::binary({1, 2})}},
        deep,
        SaveJson{{"latin1", std::string("caf\xe9")}},
        SaveJson{{std::string("caf\xe9"), 1}},
    };
    for (const SaveJson& doc : cases) {
        // The replacing error handler is needed for the message itself: by default dump() throws
        // on the two texts that are not UTF-8.
        EXPECT_THROW(Bson::Encode(doc), BsonError)
            << doc.dump(-1, ' ', false, SaveJson::error_handler_t::replace).substr(0, 60);
    }
}

TEST(Bson, MalformedDocumentsThrow) {
    using S = std::string;
    struct Case {
        const char* name;
        S bytes;
    };
    // Sizes are explicit because of the zero bytes. The smallest document has 5 bytes, four of
    // length and the final zero, so a length of 4 is refused. A text's length counts its closing
    // zero, so it is at least 1.
    const std::vector<Case> cases = {
        {"empty", S()},
        {"shorter than a length", S("\x05\x00\x00", 3)},
        {"length beyond the data", S("\x10\x00\x00\x00\x00", 5)},
        {"length below the minimum", S("\x04\x00\x00\x00\x00", 5)},
        {"negative length", S("\xff\xff\xff\xff\x00", 5)},
        {"bytes after the document", S("\x05\x00\x00\x00\x00\x00", 6)},
        {"missing terminator", S("\x05\x00\x00\x00\x01", 5)},
        {"unknown type", S("\x0c\x00\x00\x00\x05k\x00\x00\x00\x00\x00\x00", 12)},
        {"key without terminator", S("\x08\x00\x00\x00\x10kk\x00", 8)},
        {"truncated int32", S("\x09\x00\x00\x00\x10k\x00\x01\x00", 9)},
        {"truncated double", S("\x0c\x00\x00\x00\x01k\x00\x01\x02\x03\x04\x00", 12)},
        {"text length past the end",
         S("\x0e\x00\x00\x00\x02k\x00\x20\x00\x00\x00\x61\x00\x00", 14)},
        {"text length zero", S("\x0d\x00\x00\x00\x02k\x00\x00\x00\x00\x00\x00\x00", 13)},
        {"text without terminator", S("\x0e\x00\x00\x00\x02k\x00\x02\x00\x00\x00"
                                      "ab\x00",
                                      14)},
        {"bool neither 0 nor 1", S("\x09\x00\x00\x00\x08k\x00\x02\x00", 9)},
        {"inner length past the outer", S("\x0d\x00\x00\x00\x03k\x00\x20\x00\x00\x00\x00\x00", 13)},
        {"inner without terminator", S("\x0d\x00\x00\x00\x03k\x00\x05\x00\x00\x00\x01\x00", 13)},
    };
    for (const Case& c : cases) {
        Bytes bytes = FromText(c.bytes);
        EXPECT_THROW(Bson::Decode(bytes), BsonError) << c.name;
    }
}

/// A document of `levels` documents and arrays, each the only element of the one around it.
Bytes NestedDocument(int levels) {
    const Bytes inner = Bson::Encode(SaveJson{{"x", 1}});
    Bytes bytes;
    // Writes the openings from the outside in, without recursion, so even 100'000 levels are no
    // strain on the stack. Each wrapper adds 7 bytes in front and a zero at the end, 8 in all:
    // with a 12-byte inner document and three levels, the lengths are 28, 20 and 12.
    for (int level = levels - 1; level >= 1; --level) {
        const size_t length = inner.size() + 8 * static_cast<size_t>(level);
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<uint8_t>(length >> (8 * b)));
        // The type describes the child, so documents and arrays alternate and level 1 announces
        // the inner document as 0x03. The key is "0", the index an array's first element has.
        bytes.insert(bytes.end(), {static_cast<uint8_t>(level % 2 ? 0x03 : 0x04), '0', 0});
    }
    bytes.insert(bytes.end(), inner.begin(), inner.end());
    // The closing zeros of all wrappers lie together at the end, one for each.
    bytes.resize(bytes.size() + static_cast<size_t>(levels - 1), 0);
    return bytes;
}

std::string DecodeError(const Bytes& bytes) {
    try {
        Bson::Decode(bytes);
    } catch (const corvane::saves::SaveError& error) {
        // Other kinds of exception are not caught here and fail the calling test.
        return error.what();
    }
    return "no error";
}

TEST(Bson, RefusesNestingBeyondTheLimit) {
    EXPECT_EQ(DecodeError(NestedDocument(Bson::MaxDepth)), "no error");
    // Each opening takes 4 + 1 + 2 = 7 bytes, so the 65th level starts at byte 64 * 7 = 448.
    EXPECT_EQ(DecodeError(NestedDocument(Bson::MaxDepth + 1)),
              "Malformed BSON: nesting deeper than 64 levels at byte 448");
    // A decoder that went down first and checked the depth later could run out of stack here. The
    // first 45 characters leave out the byte position.
    EXPECT_EQ(DecodeError(NestedDocument(100'000)).substr(0, 45),
              "Malformed BSON: nesting deeper than 64 levels");
    SaveJson deepest = Bson::Decode(NestedDocument(Bson::MaxDepth));
    EXPECT_NO_THROW(Bson::Encode(deepest)) << "what is read can be written back";
}

TEST(Bson, TextsAndKeysThatAreNotUtf8AreSaveErrors) {
    using S = std::string;
    struct Case {
        S bytes;
        const char* error;
    };
    // Positions count from the start of the document. The text begins after 4 length, 1 type, 2
    // key and 4 text length bytes, at 11; the key begins at 5. The byte ff never occurs in UTF-8,
    // and c3 needs a continuation byte, which 28 is not.
    const std::vector<Case> cases = {
        {S("\x0e\x00\x00\x00\x02k\x00\x02\x00\x00\x00\xff\x00\x00", 14),
         "Malformed BSON: text that is not UTF-8 at byte 11"},
        {S("\x09\x00\x00\x00\x0a\xc3\x28\x00\x00", 9),
         "Malformed BSON: text that is not UTF-8 at byte 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeError(FromText(c.bytes)), c.error);
}

// The save parser reports a second header, so the top document keeps a repeated key; inside,
// the later value replaces the earlier in its place.
TEST(Bson, KeepsRepeatedTopLevelKeysAndReplacesDeeperOnes) {
    SaveJson doc = SaveJson::object();
    auto& top = doc.get_ref<SaveJson::object_t&>();
    SaveJson inner = SaveJson::object();
    auto& nested = inner.get_ref<SaveJson::object_t&>();
    // emplace_back appends without looking for the key, which is how a repeated one gets in;
    // assigning through [] would overwrite the first.
    nested.emplace_back("v", 1);
    nested.emplace_back("w", 2);
    nested.emplace_back("v", 3);
    top.emplace_back("header", inner);
    top.emplace_back("LevelSave", SaveJson{{"Level", 2}});
    top.emplace_back("header", SaveJson::object());
    SaveJson back = Bson::Decode(Bson::Encode(doc));
    // Inside, v takes the later value 3 but stays ahead of w; at the top both headers remain, each
    // in its own place.
    EXPECT_EQ(back.dump(), R"({"header":{"v":3,"w":2},"LevelSave":{"Level":2},"header":{}})");
}

TEST(Bson, ReadsManyKeysInOrder) {
    SaveJson doc = SaveJson::object();
    auto& entries = doc.get_ref<SaveJson::object_t&>();
    // Enough keys to make a search per key noticeable: comparing each with all earlier ones would
    // take about 200 million comparisons.
    const int keys = 20'000;
    for (int i = 0; i < keys; ++i)
        entries.emplace_back("k" + std::to_string(i), SaveJson{{"n", i}});
    SaveJson back = Bson::Decode(Bson::Encode(doc));
    // EXPECT_TRUE instead of EXPECT_EQ, so that a failure does not print both huge documents.
    EXPECT_TRUE(back == doc);
}

TEST(Bson, EveryTruncationThrowsAndNoDamageReadsOutOfBounds) {
    Bytes good = Bson::Encode(EveryType());
    // Tries each shorter prefix, from no bytes at all to one byte missing.
    for (size_t size = 0; size < good.size(); ++size) {
        Bytes cut(good.begin(), good.begin() + size);
        EXPECT_THROW(Bson::Decode(cut), BsonError) << "prefix of " << size;
    }
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = good;
        // Overwrites one byte and flips one bit in another place or the same one. The result may
        // still be a valid document, so success is fine as well; any exception other than
        // BsonError fails the test.
        damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        damaged[random() % damaged.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
        try {
            Bson::Decode(damaged);
        } catch (const BsonError&) {
        }
    }
}

}  // namespace
