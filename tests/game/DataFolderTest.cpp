/*
 * Checks that opening the data folder gives either a path with a log file in it, or one warning
 * and an empty path with which the game still runs. The fixture makes folders below a temporary
 * root, and the parameterized test picks its unusable folder through a pointer to one of the
 * fixture's methods. The first tests call OpenDataFolder directly; the last starts the program
 * itself and reads its output.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "app/DataFolder.h"
#include "engine/log/Log.h"
#include "game/RunProgram.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    ~DataFolderTest() override {
        std::error_code ignored;
        // Gives the owner full rights again before temp_ is destroyed, which happens after this
        // body. The error_code overload does not throw in tests that never made the folder.
        fs::permissions(root_ / "read-only", fs::perms::owner_all, fs::perm_options::add, ignored);
    }

public:
    /// A folder whose mode forbids writing; null when this user (root) writes there anyway.
    std::optional<fs::path> ReadOnlyFolder() {
        fs::path folder = root_ / "read-only";
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        // The mode alone proves nothing, since root may write despite it, so the system is asked
        // whether this user can write.
        if (::access(folder.c_str(), W_OK) == 0)
            return std::nullopt;
        return folder;
    }
    /// A path below a plain file, so the folder cannot be created by anyone.
    std::optional<fs::path> UnderAFile() {
        // The temporary stream closes at the end of this statement, so the file is there before
        // the path below it is used.
        std::ofstream(root_ / "file") << "not a folder";
        return root_ / "file" / "bowhold";
    }

protected:
    testsupport::TempFolder temp_;
    // Refers into temp_, so temp_ has to stay declared before it.
    const fs::path& root_ = temp_.Path();
};

/// A data folder that cannot keep progress: how to make one, and the reason the warning gives.
struct Unusable {
    const char* name;
    // A fixture method that makes the folder; an empty result makes the test skip itself.
    std::optional<fs::path> (DataFolderTest::*make)();
    const char* reason;
};

// GoogleTest finds this by argument lookup and prints the folder's name instead of the raw bytes
// of the struct.
void PrintTo(const Unusable& folder, std::ostream* out) {
    *out << folder.name;
}

class UnusableFolderTest : public DataFolderTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableFolderTest, IsSaidOncePlainlyAndTheRunGoesOnWithoutAFolder) {
    // The parameter holds a pointer to a base class method, called here on the running test so
    // that the folder lies in its own temporary root.
    std::optional<fs::path> folder = (this->*GetParam().make)();
    if (!folder)
        GTEST_SKIP() << "this user (root) writes into read-only folders";
    engine::ScopedLogCapture log;
    app::DataFolder opened = app::OpenDataFolder(folder->string());
    EXPECT_EQ(opened.path, "");
    EXPECT_EQ(opened.logFile, nullptr);
    auto entries = log.Sink().Entries();
    // Must be an ASSERT, because the lines below read entries[0].
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
    std::string expected =
        "Progress will not be kept: the data folder " + folder->string() + " " + GetParam().reason;
    // Only the start is compared, since the message goes on after the reason, among other things
    // with the option to use.
    EXPECT_TRUE(entries[0].message.starts_with(expected)) << entries[0].message;
    EXPECT_NE(entries[0].message.find("--data-dir"), std::string::npos) << "says what to do";
}

// The texts in parentheses are the system's own words for the two errors. The last argument names
// each case after its folder, so a failure shows "ReadOnly" and not an index.
INSTANTIATE_TEST_SUITE_P(Folders, UnusableFolderTest,
                         ::testing::Values(Unusable{"UnderAFile", &DataFolderTest::UnderAFile,
                                                    "cannot be created (Not a directory)"},
                                           Unusable{"ReadOnly", &DataFolderTest::ReadOnlyFolder,
                                                    "does not take new files (Permission denied)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, AWritableFolderIsCreatedAndHoldsTheLog) {
    // Neither level exists yet, so the parent has to be created as well.
    fs::path folder = root_ / "new" / "bowhold";
    engine::ScopedLogCapture log;
    app::DataFolder opened = app::OpenDataFolder(folder.string());
    ASSERT_EQ(opened.path, folder.string());
    ASSERT_NE(opened.logFile, nullptr);
    engine::Log::Info("kept");
    // The sink is taken out of the log before the last step lets go of it; the file is read only
    // after that.
    engine::Log::RemoveSink(opened.logFile);
    opened.logFile.reset();
    std::ifstream in(folder / "bowhold.log");
    std::string line;
    std::getline(in, line);
    // Compares the end of the line because other text comes before the level.
    EXPECT_TRUE(line.ends_with("[info] kept")) << line;
    EXPECT_FALSE(fs::exists(folder / ".bowhold-write-test")) << "the probe is removed";
    // The single entry is the "kept" message itself.
    EXPECT_EQ(log.Sink().Entries().size(), 1u) << "no warning";
}

// The real program with a data folder it cannot create: one plain warning, no exception text,
// and it runs its frames and exits normally.
TEST_F(DataFolderTest, TheGameRunsWithoutSavingWhenItsFolderCannotBeCreated) {
    // UnderAFile returns a path in every case, so it can be dereferenced without a check.
    fs::path folder = *UnderAFile();
    gametest::ProgramRun run =
        gametest::RunBowhold("--headless --frames 5 --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string warning = "Progress will not be kept";
    size_t first = run.output.find(warning);
    EXPECT_NE(first, std::string::npos) << run.output;
    // Searches for a second warning just after the start of the first. Had the first not been
    // found, npos + 1 wraps to 0 and the search covers the whole output.
    EXPECT_EQ(run.output.find(warning, first + 1), std::string::npos) << "said once";
    EXPECT_EQ(run.output.find("Fatal"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Ran 5 frames"), std::string::npos) << run.output;
}

}  // namespace
