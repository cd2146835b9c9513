/*
 * Tests the preferences store and the file helpers against real files in a folder made for each
 * test. Persistence is checked by opening a second Preferences on the same path, which can only
 * know what the first one put on disk. The remaining tests cover typed defaults, files that can't
 * be read, and atomic writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the folder name, so tests of this fixture do not share
        // files.
        folder_ =
            fs::temp_directory_path() /
            ("bowhold-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted earlier run may have left under the same name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path File() const { return folder_ / "prefs.json"; }

    fs::path folder_;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        engine::Preferences prefs(File());
        prefs.SetInt("shop_tab", 2);
        prefs.SetFloat("local:music", 0.25);
        prefs.SetString("_version", "1.2.3");
        prefs.SetInt("gone", 1);
        // Deleted after being set, so the reopened store must not bring the key back.
        prefs.DeleteKey("gone");
    }
    engine::Preferences reopened(File());
    EXPECT_EQ(reopened.GetInt("shop_tab"), 2);
    EXPECT_DOUBLE_EQ(reopened.GetFloat("local:music"), 0.25);
    EXPECT_EQ(reopened.GetString("_version"), "1.2.3");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(PreferencesTest, WrongTypeOrMissingKeyGivesTheDefault) {
    engine::Preferences prefs(File());
    prefs.SetString("name", "x");
    prefs.SetFloat("whole", 1.0);
    EXPECT_EQ(prefs.GetInt("name", 7), 7);
    EXPECT_EQ(prefs.GetString("missing", "d"), "d");
    // The stored type decides, not the value: 1.0 was set as a float, so GetInt returns its
    // default of 3.
    EXPECT_EQ(prefs.GetInt("whole", 3), 3) << "a float stays a float after a round trip";
    engine::Preferences reopened(File());
    EXPECT_DOUBLE_EQ(reopened.GetFloat("whole"), 1.0);
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheFile) {
    engine::Preferences prefs(File());
    prefs.SetInt("a", 1);
    prefs.DeleteAll();
    // The first store is still open at this point, so the deletion must already be on disk and not
    // wait for its destructor.
    EXPECT_FALSE(engine::Preferences(File()).HasKey("a"));
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // Each text begins with a valid "a", which must not survive: a file is taken whole or not at
    // all. In the deep case the object is level 1 and 14 characters come before the brackets, so
    // 63 of them reach level 64 and the next one, at zero-based byte 14 + 63 = 77, is too deep.
    // The last number is 2^64 - 1, above the largest signed 64-bit value.
    const Case cases[] = {
        {"truncated", "{\"a\": 1, trunc", "unreadable"},
        {"nested too deep", "{\"a\": 1, \"b\": " + std::string(100000, '['),
         "unreadable (nested deeper than 64 levels at byte 77)"},
        {"integer beyond 64 bits", "{\"a\": 1, \"b\": 18446744073709551615}",
         "the value of \"b\" is beyond the range of a 64-bit integer"},
    };
    for (const Case& c : cases) {
        // Removes the copy from the previous case, so the one found below must come from this one.
        fs::remove(File().string() + ".corrupt");
        {
            std::ofstream out(File());
            out << c.text;
        }
        // Must exist before the store, whose constructor logs the warning.
        engine::ScopedLogCapture capture;
        engine::Preferences prefs(File());
        EXPECT_FALSE(prefs.HasKey("a")) << c.name;
        EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Warning, c.logged)) << c.name;
        auto aside = engine::ReadFile(File().string() + ".corrupt");
        ASSERT_TRUE(aside.has_value()) << c.name;
        EXPECT_EQ(*aside, c.text) << "the unreadable file is kept, not lost: " << c.name;
        prefs.SetInt("b", 2);
        // The store stays usable after a bad file: the new value is written to the original path
        // and read back from there.
        EXPECT_EQ(engine::Preferences(File()).GetInt("b"), 2) << c.name;
    }
}

TEST_F(PreferencesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    engine::WriteFileAtomic(File(), "first");
    engine::WriteFileAtomic(File(), "second, longer");
    EXPECT_EQ(engine::ReadFile(File()).value(), "second, longer");
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
    // A missing file is an empty result for the reader, not an exception.
    EXPECT_FALSE(engine::ReadFile(folder_ / "absent").has_value());
}

TEST_F(PreferencesTest, AtomicWriteIntoMissingFolderFailsNamingThePath) {
    try {
        engine::WriteFileAtomic(folder_ / "no" / "such" / "file", "x");
        // Reached only if nothing was thrown; without it a silent success would pass the test.
        FAIL() << "expected FileError";
    } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("no/such/file"), std::string::npos) << e.what();
    }
}

}  // namespace
