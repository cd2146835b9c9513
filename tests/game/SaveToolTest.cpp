#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveTool.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;

class SaveToolTest : public ::testing::Test {
protected:
    SaveToolTest() {
        std::string pattern = (fs::temp_directory_path() / "bowhold-savetool-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~SaveToolTest() override { fs::remove_all(folder); }

    std::string Put(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return app::RunSaveTool(args, out, err);
    }

    engine::ScopedLogCapture log;
    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveToolTest, PackThenDumpGivesTheDocumentBack) {
    struct Case {
        const char* saveDate;
        const char* shown;
    };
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
        ASSERT_EQ(Run({"pack", input, save}), 0) << err.str();
        ASSERT_EQ(Run({"dump", save}), 0) << err.str();
        std::string shown = out.str();
        EXPECT_NE(shown.find(std::string("\"saveDate\": \"") + c.shown + "\""), std::string::npos)
            << shown;
        EXPECT_LT(shown.find("LevelSave"), shown.find("Ads"));
    }
}

TEST_F(SaveToolTest, BadInputExitsWithTwoAndSaysWhy) {
    std::string good = Put("good.json", R"({"LevelSave": {"Level": 1}})");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{}, "usage"},
        {{"dump"}, "usage"},
        {{"pack", good}, "usage"},
        {{"frobnicate", good}, "usage"},
        {{"dump", (folder / "missing.dat").string()}, "no file"},
        {{"dump", Put("empty.dat", "")}, "not a readable save"},
        {{"dump", Put("noise.dat", std::string(48, 'x'))}, "not a readable save"},
        {{"pack", Put("text.json", "not json"), (folder / "o").string()}, "is not JSON"},
        {{"pack", Put("array.json", "[1, 2]"), (folder / "o").string()}, "JSON object"},
        {{"pack", Put("date.json", R"({"header": {"saveDate": "soon"}})"), (folder / "o").string()},
         "header.saveDate"},
        {{"pack", good, (folder / "no" / "such" / "folder.dat").string()}, "Cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(folder / "o"));
}

}  // namespace
