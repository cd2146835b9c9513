/*
 * Tests how a save document becomes a model of a header and component records, and how a model
 * becomes a document again. The fixture builds the parser with 8 as the current version, and its
 * two read helpers give either the model or the text of the error. Some tests put a stage in front
 * of the parser: the text and BSON readers, which keep repeated keys, or the converter, which
 * changes the document in place before the parser sees it. The captured log shows when a value was
 * replaced or a converter ran.
 */
#include <gtest/gtest.h>

#include "SaveTestRecords.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/Bson.h"
#include "framework/corvane/saves/SaveConverter.h"
#include "framework/corvane/saves/SaveDate.h"
#include "framework/corvane/saves/SaveError.h"
#include "framework/corvane/saves/SaveParser.h"
#include "framework/corvane/saves/SaveText.h"

namespace {

using namespace savetest;
using namespace std::chrono_literals;
using corvane::saves::SaveJson;

class SaveParserTest : public ::testing::Test {
protected:
    // The members are built in the order of their declaration, so types_ has to stay above
    // parser_, which takes it. The records are registered after the parser exists, and the tests
    // rely on the parser finding them all the same.
    SaveParserTest() : parser_(types_, 8) { RegisterGameLikeRecords(types_); }
    std::shared_ptr<saves::SaveModel> Read(const char* text) {
        return parser_.FromJson(SaveJson::parse(text));
    }
    // Turns a save error into its text. An exception of another type passes through and fails the
    // test.
    std::string ReadError(const char* text) {
        try {
            Read(text);
        } catch (const saves::SaveError& error) {
            return error.what();
        }
        return "no error";
    }

    engine::ScopedLogCapture log_;
    saves::SaveRecordTypes types_;
    saves::SaveParser parser_;
};

TEST_F(SaveParserTest, ModelRoundTripsWithTheHeaderFirstAndTheDateToTheMillisecond) {
    // The extra 456 microseconds are there to be lost: the document holds whole milliseconds, so
    // the date read back ends at 901 ms.
    const saves::DateTime at = saves::DateTime(1'712'345'678'901ms) + 456us;
    LevelSave level;
    level.Level = 3;
    // Version 9 differs from the parser's own 8, which shows that the version written is the one
    // in the model's header.
    saves::SaveModel model{
        saves::SerializationHeader(at, 9),
        {std::make_shared<const LevelSave>(level), std::make_shared<const UnregisteredSave>(),
         std::make_shared<const AdDisableSaveData>()},
        nullptr};
    SaveJson json = parser_.ToJson(model);
    EXPECT_EQ(json.dump(),
              R"({"header":{"saveDate":{"$date":1712345678901},"serializationVersion":9},)"
              R"("LevelSave":{"Level":3},"Ads":{"ShouldDisable":false}})")
        << "an unregistered record is left out";
    auto back = parser_.FromJson(json);
    EXPECT_EQ(back->Header.SaveTimestamp, saves::DateTime(1'712'345'678'901ms));
    EXPECT_EQ(back->Header.Version, 9);
    ASSERT_EQ(back->Components.size(), 2u);
    EXPECT_EQ(dynamic_cast<const LevelSave&>(*back->Components[0]).Level, 3);
}

TEST_F(SaveParserTest, DocumentWithoutHeaderIsTheCurrentVersionSavedNow) {
    // The time of reading is not known in advance, so it is held between two clock readings, one
    // before and one after.
    const auto before = saves::UtcNow();
    auto model = Read(R"({"LevelSave": {"Level": 2}})");
    EXPECT_EQ(model->Header.Version, 8);
    EXPECT_GE(model->Header.SaveTimestamp, before);
    EXPECT_LE(model->Header.SaveTimestamp, saves::UtcNow());
    EXPECT_EQ(model->Components.size(), 1u);
}

TEST_F(SaveParserTest, UnknownKeysAreIgnoredAndRecordsKeepTheirFirstPlace) {
    // The records are expected in the order of the document, Ads before LevelSave, and the unknown
    // key between them leaves no gap.
    auto model =
        Read(R"({"Ads": {"ShouldDisable": true}, "Mystery": [1], "LevelSave": {"Level": 5}})");
    ASSERT_EQ(model->Components.size(), 2u);
    EXPECT_NE(dynamic_cast<const AdDisableSaveData*>(model->Components[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const LevelSave*>(model->Components[1].get()), nullptr);
}

TEST_F(SaveParserTest, HeaderDatesAndVersionsInTheirAcceptedForms) {
    struct Case {
        const char* header;
        int64_t ms;
        int version;
    };
    // A date may be a millisecond count or ISO text, bare or under $date. An offset is subtracted,
    // so 12:00 at +02:00 is 10:00 UTC, and text without a zone is taken as UTC, which is why the
    // last two cases share one count. The version may be text as well, the form the converter
    // writes.
    const Case cases[] = {
        {R"({"saveDate": {"$date": 1000}, "serializationVersion": 8})", 1000, 8},
        {R"({"saveDate": "1970-01-01T00:00:01.5Z", "serializationVersion": "8"})", 1500, 8},
        {R"({"saveDate": "2024-03-01T12:00:00+02:00", "serializationVersion": 10})", 1709287200000,
         10},
        {R"({"saveDate": {"$date": "2024-03-01T10:00:00"}, "serializationVersion": 7})",
         1709287200000, 7},
    };
    for (const auto& c : cases) {
        auto model = parser_.FromJson(SaveJson{{"header", SaveJson::parse(c.header)}});
        EXPECT_EQ(model->Header.SaveTimestamp, saves::DateTime(std::chrono::milliseconds(c.ms)))
            << c.header;
        EXPECT_EQ(model->Header.Version, c.version) << c.header;
    }
}

TEST_F(SaveParserTest, UnreadableDocumentsFailWithTheirReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The two large versions are 2^32 + 8 and -2^32 + 8. Cut to 32 bits, both would become a valid
    // 8, so the range has to be checked before narrowing. The dates with a sign inside the offset
    // or hour catch a reader that accepts any signed number there, and February 30 has the right
    // form but is no day of the calendar.
    const Case cases[] = {
        {R"({"LevelSave": null})", "Type savetest::LevelSave is not ISaveComponent!"},
        {R"({"LevelSave": 3})", "Type savetest::LevelSave is not ISaveComponent!"},
        {R"({"header": {"saveDate": {"$date": 1}}})", "Save header has no serializationVersion"},
        {R"({"header": {"saveDate": "yesterday", "serializationVersion": 8}})",
         "Not a date-time: yesterday"},
        {R"({"header": {"saveDate": "2024-02-30T00:00:00Z", "serializationVersion": 8}})",
         "Not a date-time: 2024-02-30T00:00:00Z"},
        {R"([1, 2])", "Save document is not an object"},
        {R"({"header": {"saveDate": "2024-05-01T-1:30:00Z", "serializationVersion": 8}})",
         "Not a date-time: 2024-05-01T-1:30:00Z"},
        {R"({"header": {"saveDate": "2024-05-01T10:30:00+-1:00", "serializationVersion": 8}})",
         "Not a date-time: 2024-05-01T10:30:00+-1:00"},
        {R"({"header": {"saveDate": {"$date": 1}, "serializationVersion": 4294967304}})",
         "Save header has a bad serializationVersion: 4294967304"},
        {R"({"header": {"saveDate": {"$date": 1}, "serializationVersion": -4294967288}})",
         "Save header has a bad serializationVersion: -4294967288"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadError(c.json), c.error) << c.json;
    // A default SaveJson is null. It gives a null model and no error, so callers have to check the
    // pointer.
    EXPECT_EQ(parser_.FromJson(SaveJson()), nullptr) << "nothing in, nothing out";
}

// Both readers of stored saves keep a repeated top-level key, so the parser sees a second
// header (and a later copy of a record, which replaces the first in its place).
TEST_F(SaveParserTest, RepeatedKeysOfStoredSavesReachTheParser) {
    const std::string header = R"({"saveDate": {"$date": 1000}, "serializationVersion": 8})";
    const std::string twoHeaders =
        "{\"header\": " + header + R"(, "LevelSave": {"Level": 2}, "header": )" + header + "}";
    const std::string twoLevels =
        R"({"LevelSave": {"Level": 2}, "Ads": {"ShouldDisable": true}, "LevelSave": {"Level": 3}})";
    using Reader = SaveJson (*)(const std::string&);
    // Neither lambda captures anything, so both convert to the plain function pointer type.
    const std::pair<const char*, Reader> readers[] = {
        {"text", [](const std::string& text) { return saves::ParseSaveText(text); }},
        {"BSON",
         [](const std::string& text) {
             // The text is encoded to BSON and decoded again, so the encoder has to keep the
             // repeated key as well as the decoder.
             return saves::Bson::Decode(saves::Bson::Encode(saves::ParseSaveText(text)));
         }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        std::string error = "no error";
        try {
            parser_.FromJson(read(twoHeaders));
        } catch (const saves::SaveError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, "Duplicate header in save file");
        auto model = parser_.FromJson(read(twoLevels));
        ASSERT_EQ(model->Components.size(), 2u);
        // LevelSave stands at index 0 with level 3: the place of its first copy and the value of
        // its last.
        EXPECT_EQ(dynamic_cast<const LevelSave&>(*model->Components[0]).Level, 3);
    }
}

// A save date no clock gives (a default "0001-01-01" of a hand-made save, a damaged
// millisecond count) must not overflow the nanosecond clock; it is replaced like a bad value.
TEST_F(SaveParserTest, SaveDatesOutsideTheClockRangeAreReplacedByTheCurrentTime) {
    // A signed 64-bit nanosecond count reaches from about 1677 to 2262. The years 1800 and 2200
    // would still fit, so the accepted range is narrower than that. The last two counts are the
    // ends of the 64-bit types, and the unsigned one would turn into -1 if it were read as signed.
    const char* dates[] = {
        R"("0001-01-01T00:00:00Z")",           R"("9999-12-31T23:59:59.999Z")",
        R"("1800-01-01T00:00:00Z")",           R"("2200-01-01T00:00:00Z")",
        R"({"$date": "0001-01-01T00:00:00"})", R"({"$date": 9000000000000000})",
        R"({"$date": -9223372036854775808})",  R"({"$date": 18446744073709551615})",
    };
    for (const char* date : dates) {
        SCOPED_TRACE(date);
        log_.Sink().Clear();
        const saves::DateTime before = saves::UtcNow();
        auto model = Read((std::string(R"({"header": {"saveDate": )") + date +
                           R"(, "serializationVersion": 8}, "LevelSave": {"Level": 4}})")
                              .c_str());
        EXPECT_GE(model->Header.SaveTimestamp, before);
        EXPECT_LE(model->Header.SaveTimestamp, saves::UtcNow());
        // A bad date costs only the date: the record in the same document is still read.
        EXPECT_EQ(dynamic_cast<const LevelSave&>(*model->Components.at(0)).Level, 4);
        EXPECT_TRUE(
            log_.Sink().Contains(engine::LogLevel::Warning, "Save value header.saveDate = "));
    }
    // The year 2100 is inside the accepted range and must be kept exactly, not replaced.
    const auto edge = Read(R"({"header": {"saveDate": "2100-01-01T00:00:00Z",
                                          "serializationVersion": 8}})");
    EXPECT_EQ(edge->Header.SaveTimestamp, saves::DateTime(4102444800000ms));
    // The date function itself throws for such a date, so the replacement seen above happens in
    // the code that reads the header.
    EXPECT_THROW(saves::ParseIsoDate("0001-01-01T00:00:00Z"), saves::SaveDateRangeError);
}

TEST_F(SaveParserTest, DocumentsBelowTheMinimumVersionAreDroppedOthersReadUnchanged) {
    saves::SaveConverter converter;
    converter.AddConverter(std::make_unique<saves::DropOlderSavesConverter>(8));
    struct Case {
        SaveJson version;
        size_t records;
        bool converted;
    };
    // The limit is 8, and 8 itself is kept. The text "3" must be compared as a number, and a
    // version newer than the limit is left alone. A dropped save still gives a model, one without
    // records.
    const Case cases[] = {{7, 0, true}, {"3", 0, true}, {8, 1, false}, {12, 1, false}};
    for (const auto& c : cases) {
        log_.Sink().Clear();
        SaveJson json = {
            {"header", {{"saveDate", {{"$date", 5}}}, {"serializationVersion", c.version}}},
            {"LevelSave", {{"Level", 4}}}};
        // Works on the document in place, so it has to run before the parser.
        converter.ConvertToLatest(json);
        auto model = parser_.FromJson(json);
        EXPECT_EQ(model->Components.size(), c.records) << c.version.dump();
        EXPECT_EQ(
            log_.Sink().Contains(engine::LogLevel::Info,
                                 "Using <color=yellow>corvane::saves::DropOlderSavesConverter"
                                 "</color> to convert save into <color=green>8</color> version"),
            c.converted)
            << c.version.dump();
    }
    SaveJson headerless = {{"LevelSave", {{"Level", 4}}}};
    converter.ConvertToLatest(headerless);
    EXPECT_TRUE(headerless.contains("LevelSave")) << "a document without header is never converted";
    // Unlike a document without a header, a header without a version is an error.
    SaveJson noVersion = {{"header", SaveJson::object()}};
    EXPECT_THROW(converter.ConvertToLatest(noVersion), saves::SaveError);
}

// Steps run by ascending goal version and each writes its goal as text.
TEST_F(SaveParserTest, ConvertersRunInGoalOrderAndWriteTheVersionAsText) {
    // Accepts a single version and notes its goal in a list owned by the test, leaving the
    // document untouched. The version found at the end is therefore not written by the step
    // itself. The list is declared before the converter and so outlives the steps that refer to
    // it.
    struct Step : saves::IncrementalSaveConverter {
        Step(int from, int goal, std::vector<int>& ran) : from_(from), goal_(goal), ran_(ran) {}
        bool CanConvertFromVersion(int version) const override { return version == from_; }
        int GoalVersion() const override { return goal_; }
        void ConvertInternal(SaveJson&) const override { ran_.push_back(goal_); }
        int from_, goal_;
        std::vector<int>& ran_;
    };
    std::vector<int> ran;
    saves::SaveConverter converter;
    // The steps are added in reverse on purpose. From version 5 the step to 6 must run first, and
    // only then does the step that accepts 6 apply, which leaves 6, 7 in the list.
    converter.AddConverter(std::make_unique<Step>(6, 7, ran));
    converter.AddConverter(std::make_unique<Step>(5, 6, ran));
    SaveJson json = {{"header", {{"serializationVersion", 5}}}};
    converter.ConvertToLatest(json);
    EXPECT_EQ(ran, (std::vector<int>{6, 7}));
    EXPECT_EQ(json["header"]["serializationVersion"], "7");
}

}  // namespace
