/*
 * Calls app::RunSaveTool inside the test process, with a list of arguments and two string streams
 * in place of a terminal, and checks the exit code, the printed text and the files left on disk.
 * Inputs are written into a temporary folder that lives as long as one test. Dates and key order
 * are checked by a pack followed by a dump, out-of-range dates by a save packed directly with
 * SavePacker, and failures by a table of argument lists with a part of the message expected for
 * each.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SaveTool.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SavePacker.h"

namespace {

namespace fs = std::filesystem;

class SaveToolTest : public ::testing::Test {
protected:
    SaveToolTest() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string whose last characters are those six.
        std::string pattern = (fs::temp_directory_path() / "bowhold-savetool-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~SaveToolTest() override { fs::remove_all(folder); }

    // Writes `text` byte for byte, replacing an earlier file of that name, and returns the full
    // path for use as an argument. The stream is a temporary, so the file is flushed and closed
    // before the path is returned.
    std::string Put(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    // Empties both streams first, so that after a call they hold the output of that run alone.
    // Tests that run the tool several times rely on this.
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return app::RunSaveTool(args, out, err);
    }

    // Captures log entries for the whole test, so a test can also check what the tool did not log.
    engine::ScopedLogCapture log;
    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

// Widens ASCII text to UTF-16 little-endian without a byte order mark: "[" becomes the bytes 5B
// 00. Characters beyond ASCII would come out wrong.
std::string Utf16(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST_F(SaveToolTest, PackThenDumpGivesTheDocumentBack) {
    struct Case {
        const char* saveDate;
        const char* shown;
    };
    // The second case moves 12:13 at +01:00 to 11:13 UTC. The last is one millisecond before 1970,
    // which must borrow from the seconds and not lose its sign.
    const std::vector<Case> cases = {
        {R"("2026-12-23T11:13:00.123Z")", "2026-12-23T11:13:00.123Z"},
        {R"("2026-12-23T12:13:00.123+01:00")", "2026-12-23T11:13:00.123Z"},
        {R"({"$date": 1703329980123})", "2023-12-23T11:13:00.123Z"},
        {R"({"$date": -1})", "1969-12-31T23:59:59.999Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saveDate);
        std::string input = Put("in.json", std::string(R"({"header": {"saveDate": )") + c.saveDate +
                                               R"(, "serializationVersion": 2},
                "LevelSave": {"Level": 7}, "Ads": {"ShouldDisable": true}})");
        std::string save = (folder / "save.dat").string();
        // A failed pack ends the test here, since the dump would otherwise read no save or the one
        // left by the previous case.
        ASSERT_EQ(Run({"pack", input, save}), 0) << err.str();
        ASSERT_EQ(Run({"dump", save}), 0) << err.str();
        std::string shown = out.str();
        EXPECT_NE(shown.find(std::string("\"saveDate\": \"") + c.shown + "\""), std::string::npos)
            << shown;
        // Sorted keys would put "Ads" first, so this order shows that the document keeps the order
        // of its input.
        EXPECT_LT(shown.find("LevelSave"), shown.find("Ads"));
    }
}

TEST_F(SaveToolTest, DumpShowsDatesOutsideTheSaveRangeAsNumbers) {
    // The division truncates to 4611686018427, whose last three digits are the .427 of the first
    // case. One millisecond more must already be shown as a number.
    const int64_t lastShown = (int64_t{1} << 62) / 1'000'000;
    struct Case {
        int64_t ms;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {lastShown, "2116-02-20T23:53:38.427Z"},
        {lastShown + 1, "4611686018428 ms since 1970 (outside the range of a save date)"},
        {std::numeric_limits<int64_t>::max(),
         "9223372036854775807 ms since 1970 (outside the range of a save date)"},
        {std::numeric_limits<int64_t>::min(),
         "-9223372036854775808 ms since 1970 (outside the range of a save date)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        corvane::saves::SaveJson doc = {
            {"header", {{"saveDate", {{"$date", c.ms}}}, {"serializationVersion", 8}}}};
        // Packs the document without going through the tool's own pack command, so this test
        // depends on dump alone.
        corvane::saves::Bytes bytes = corvane::saves::SavePacker().Pack(doc);
        std::string save = Put("far.dat", std::string(bytes.begin(), bytes.end()));
        ASSERT_EQ(Run({"dump", save}), 0) << err.str();
        EXPECT_NE(out.str().find(std::string("\"saveDate\": \"") + c.shown + "\""),
                  std::string::npos)
            << out.str();
    }
}

TEST_F(SaveToolTest, BadInputExitsWithTwoAndSaysWhy) {
    std::string good = Put("good.json", R"({"LevelSave": {"Level": 1}})");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The Put calls run while this table is built, so the input files exist before the first run.
    // Both nesting cases expect byte 64: brackets 0 to 63 fill the 64 levels and the next one is
    // too deep. In the UTF-16 file that bracket starts at byte 128, so the position counts
    // characters of the converted text. In latin1.json the lone E9 byte follows 15 ASCII bytes,
    // hence byte 15.
    const std::vector<Case> cases = {
        {{}, "usage"},
        {{"dump"}, "usage"},
        {{"pack", good}, "usage"},
        {{"frobnicate", good}, "usage"},
        {{"dump", (folder / "missing.dat").string()}, "missing.dat does not exist"},
        {{"dump", folder.string()}, "is a folder; give the save file in it, such as"},
        {{"dump", Put("empty.dat", "")}, "empty.dat is empty, not a save file"},
        {{"dump", Put("noise.dat", std::string(48, 'x'))},
         "noise.dat is not a save file: it neither decrypts with this build's save key nor "
         "reads as UTF-16 JSON text"},
        {{"dump", Put("deep.dat", Utf16(std::string(100000, '[')))},
         "Save text is nested deeper than 64 levels at byte 64"},
        {{"pack", Put("text.json", "not json"), (folder / "o").string()}, "is not JSON"},
        {{"pack", Put("array.json", "[1, 2]"), (folder / "o").string()}, "JSON object"},
        {{"pack", Put("deep.json", std::string(100000, '[')), (folder / "o").string()},
         "deep.json: Save text is nested deeper than 64 levels at byte 64"},
        {{"pack", Put("latin1.json", "{\"LevelSave\": \"\xe9\"}"), (folder / "o").string()},
         "latin1.json: Save text is not UTF-8 at byte 15"},
        {{"pack", Put("date.json", R"({"header": {"saveDate": "soon"}})"), (folder / "o").string()},
         "header.saveDate"},
        {{"pack", good, (folder / "no" / "such" / "folder.dat").string()}, "Cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // The failing pack cases that name "o" as their output must not leave even a partial file
    // there.
    EXPECT_FALSE(fs::exists(folder / "o"));
    EXPECT_FALSE(log.Sink().Contains(engine::LogLevel::Warning, "Can not decrypt save"))
        << "the tool's own message says it";
}

}  // namespace
