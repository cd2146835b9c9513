/*
 * Checks the text form of a recording and the rules for starting a replay from it. A sample header
 * and a sample text built by the real line writers feed the parser tests, and the damaged variants
 * are cut or assembled from that same text. Further tests compare digests and headers directly,
 * expecting nothing for a match and a message naming the difference otherwise. The last ones go
 * through real folders, where a replay's starting files are collected, written out or refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../TempFolder.h"
#include "app/ReplayFile.h"
#include "app/ReplayStart.h"
#include "engine/io/Files.h"

namespace {

using app::Replay;
using app::ReplayDigest;
using app::ReplayError;
using app::ReplayHeader;
using engine::InputEvent;

// Returns a new header on each call, so a test can alter its copy while others still compare
// against the same values.
ReplayHeader ReplaySampleHeader() {
    ReplayHeader header;
    header.format = app::kReplayFormat;
    header.seed = 3;
    header.build = "0.1.0 Debug";
    header.level = 4;
    header.screenWidth = 1280;
    header.screenHeight = 720;
    header.configs = {{"boosters.json", "aa11"}, {"level_01.json", "bb22"}};
    header.files = {{"save.dat", "eHl6"}};
    header.options = {{"scene", "Game"}};
    return header;
}

// Builds the text in the order the parser demands: the header, then lines with frames that do not
// go back (2, 2, 9, 60, 61), then the outcome. The inputs differ in kind, stage and fields, so a
// field lost in writing or reading shows up in a comparison.
std::string ReplaySampleText() {
    using K = InputEvent::Kind;
    std::string text = app::ReplayHeaderLine(ReplaySampleHeader());
    // Neither 0.1 nor 719.9 has an exact binary form, so too few written digits would change the
    // value read back.
    text += app::ReplayInputLine({2,
                                  app::ReplayStage::Device,
                                  {.kind = K::PointerMove,
                                   .position = {0.1f, 719.9f},
                                   .source = engine::PointerSource::Touch}});
    text += app::ReplayInputLine({2,
                                  app::ReplayStage::Bot,
                                  {.kind = K::MouseButton,
                                   .position = {640, 360},
                                   .button = engine::MouseButton::Right,
                                   .down = true}});
    text += app::ReplayInputLine(
        {9, app::ReplayStage::Device, {.kind = K::Touch, .position = {5, 6}, .down = true}});
    text += app::ReplayDigestLine({60, {{"coins", "20"}, {"enemies", "3"}}});
    text += app::ReplayInputLine(
        {61, app::ReplayStage::Bot, {.kind = K::Key, .key = engine::Key::Escape, .down = true}});
    text += app::ReplayOutcomeLine({"lost", 20, 3, 75});
    return text;
}

// Lets a ReplayError pass through to the caller, which the refusal cases rely on.
Replay ReplayParseText(const std::string& text) {
    std::istringstream in(text);
    return app::ParseReplay(in);
}

TEST(ReplayFileTest, WrittenLinesReadBackAsTheyWere) {
    const Replay replay = ReplayParseText(ReplaySampleText());
    EXPECT_EQ(replay.header, ReplaySampleHeader());
    // Fatal, because the lines below index up to 3. The digest written between the third and
    // fourth inputs goes to its own list and does not count here.
    ASSERT_EQ(replay.inputs.size(), 4u);
    EXPECT_EQ(replay.inputs[0].event.source, engine::PointerSource::Touch);
    // Positions come back to the bit: a replay must press where the recording pressed.
    EXPECT_EQ(replay.inputs[0].event.position, engine::Vec2(0.1f, 719.9f));
    EXPECT_EQ(replay.inputs[1].stage, app::ReplayStage::Bot);
    EXPECT_EQ(replay.inputs[1].event.button, engine::MouseButton::Right);
    EXPECT_TRUE(replay.inputs[2].event.down);
    EXPECT_EQ(replay.inputs[3].event.key, engine::Key::Escape);
    ASSERT_EQ(replay.digests.size(), 1u);
    EXPECT_EQ(replay.digests[0], (ReplayDigest{60, {{"coins", "20"}, {"enemies", "3"}}}));
    EXPECT_EQ(replay.outcome, (app::ReplayOutcome{"lost", 20, 3, 75}));
}

struct BadReplay {
    std::string name;
    std::string text;
    // A fragment looked for within the error text, not the whole of it.
    std::string message;
};

TEST(ReplayFileTest, BadTextIsRefusedNamingTheLine) {
    const std::string good = ReplaySampleText();
    // The added 1 keeps the newline with the header, so the body begins exactly at the first input
    // line.
    const std::string header = good.substr(0, good.find('\n') + 1);
    const std::string body = good.substr(header.size());
    // Closes the cases that test a bad input line, so the missing outcome is not a second reason
    // for refusal.
    const std::string outcome = app::ReplayOutcomeLine({"won", 1, 0, 75});
    const std::vector<BadReplay> cases = {
        {"empty", "", "the recording is empty"},
        {"not json", "PK\x03\x04 binary junk\n", "line 1 cannot be read (not a recording?)"},
        {"other json", "{\"hello\": 1}\n", "line 1 cannot be read (not a recording?)"},
        {"newer format", "{\"replay\": 2}\n", "line 1: the recording is of format 2"},
        {"cut in a line", good.substr(0, good.size() - 20), "cannot be read"},
        {"cut between lines", header + body.substr(0, body.find('\n') + 1),
         "ends at line 2 without its outcome: it was cut short"},
        {"only a header", header, "ends at line 1 without its outcome"},
        {"input out of order",
         header + "{\"f\":5,\"in\":\"key\",\"key\":\"a\",\"down\":true}\n" +
             "{\"f\":4,\"in\":\"key\",\"key\":\"a\",\"down\":false}\n" + outcome,
         "line 3: an input out of frame order"},
        {"unknown key",
         header + "{\"f\":5,\"in\":\"key\",\"key\":\"hyper\",\"down\":true}\n" + outcome,
         "line 2: unknown key 'hyper'"},
        {"unknown input", header + "{\"f\":5,\"in\":\"wheel\"}\n" + outcome,
         "line 2: unknown input 'wheel'"},
        {"move without x", header + "{\"f\":5,\"in\":\"move\",\"y\":1}\n" + outcome,
         "line 2 cannot be read"},
        {"text after the outcome", good + outcome, "text after the outcome"},
    };
    for (const BadReplay& c : cases) {
        SCOPED_TRACE(c.name);
        // Text that parses reaches the added failure; an exception of another type is not caught
        // here and fails the test as well.
        try {
            ReplayParseText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ReplayFileTest, AMissingFileIsNamed) {
    try {
        app::ReadReplay("/nonexistent/r.rec");
        ADD_FAILURE() << "opened";
    } catch (const ReplayError& e) {
        // Compares the whole message, path included.
        EXPECT_STREQ(e.what(), "cannot open the recording /nonexistent/r.rec");
    }
}

TEST(ReplayFileTest, TheFirstDifferingFigureIsNamed) {
    const ReplayDigest recorded{120, {{"time", "2.0000"}, {"coins", "20"}, {"enemies", "3"}}};
    EXPECT_EQ(app::ReplayDifference(recorded, recorded), std::nullopt);
    ReplayDigest now = recorded;
    // Two figures change, yet the message names only coins, the earlier in the list.
    now.figures[1].second = "25";
    now.figures[2].second = "2";
    EXPECT_EQ(app::ReplayDifference(recorded, now), "coins 25, recorded 20");
    now = recorded;
    // A figure absent on one side is reported as (none) on that side, whether it is the replay
    // here or the recording below.
    now.figures.pop_back();
    EXPECT_EQ(app::ReplayDifference(recorded, now), "enemies (none), recorded 3");
    now = recorded;
    now.figures.emplace_back("castle", "900");
    EXPECT_EQ(app::ReplayDifference(recorded, now), "castle 900, recorded (none)");
}

struct ReplayTerms {
    std::string name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*change)(ReplayHeader&);
    std::string message;
};

TEST(ReplayFileTest, ARecordingOnOtherTermsIsRefusedNamingThem) {
    const ReplayHeader recorded = ReplaySampleHeader();
    // A header must not refuse itself, or the cases below would prove little.
    EXPECT_EQ(app::ReplayRefusal(recorded, recorded), std::nullopt);
    const std::vector<ReplayTerms> cases = {
        {"build", [](ReplayHeader& h) { h.build = "0.2.0 Debug"; },
         "it was recorded by build 0.1.0 Debug, this is 0.2.0 Debug"},
        {"build type", [](ReplayHeader& h) { h.build = "0.1.0 Release"; },
         "it was recorded by build 0.1.0 Debug, this is 0.1.0 Release"},
        {"config text", [](ReplayHeader& h) { h.configs["level_01.json"] = "cc33"; },
         "config level_01.json differs from the recording's (digest bb22, here cc33)"},
        {"config gone", [](ReplayHeader& h) { h.configs.erase("boosters.json"); },
         "config boosters.json was shipped with the recording's build, not with this one"},
        {"config added", [](ReplayHeader& h) { h.configs["level_99.json"] = "dd"; },
         "config level_99.json is shipped with this build, not with the recording's"},
        {"screen", [](ReplayHeader& h) { h.screenWidth = 1920; },
         "it was recorded on a 1280 x 720 screen, this one is 1920 x 720"},
    };
    for (const ReplayTerms& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new copy, so its message comes from one change alone.
        ReplayHeader now = recorded;
        c.change(now);
        EXPECT_EQ(app::ReplayRefusal(recorded, now), c.message);
    }
}

TEST(ReplayStartTest, AFreshFolderGetsTheStartingFilesAndAnotherSaveIsLeftAlone) {
    testsupport::TempFolder source, fresh, other;
    // The length is passed because the text begins with a zero byte, at which a plain C string
    // would end. Three bytes and the five characters of " save" make 8.
    engine::WriteFileAtomic(source / "save.dat", std::string("\x00\x01\xfe save", 8));
    engine::WriteFileAtomic(source / "prefs.json", "{}");
    // Present only to be left out: the folder holds three files and two are collected.
    engine::WriteFileAtomic(source / "bowhold.log", "a log is not kept");
    ReplayHeader header = ReplaySampleHeader();
    header.files = app::StartingFiles(source.Path().string());
    ASSERT_EQ(header.files.size(), 2u);

    app::PrepareReplayFolder(header, fresh.Path().string());
    EXPECT_EQ(engine::ReadFile(fresh / "save.dat"), std::string("\x00\x01\xfe save", 8));
    // Collecting again from the folder just written must give the same entries, which closes the
    // round trip.
    EXPECT_EQ(app::StartingFiles(fresh.Path().string()), header.files);
    // The same files again are fine: the replay can run twice in one folder.
    EXPECT_NO_THROW(app::PrepareReplayFolder(header, fresh.Path().string()));

    engine::WriteFileAtomic(other / "save.dat", "a person's progress");
    EXPECT_THROW(app::PrepareReplayFolder(header, other.Path().string()), ReplayError);
    EXPECT_EQ(engine::ReadFile(other / "save.dat"), "a person's progress");
    // The missing prefs.json shows that the refusal came before any file was written, not halfway
    // through.
    EXPECT_FALSE(std::filesystem::exists(other / "prefs.json"));
}

TEST(ReplayStartTest, StartingFilesNamedOutsideTheFolderAreRefused) {
    testsupport::TempFolder folder;
    // A parent path, an absolute path, a leading dot and a subfolder: a starting file must be a
    // plain name directly in the data folder.
    for (const std::string name : {"../escape.dat", "/tmp/abs.dat", ".hidden", "sub/save.dat"}) {
        SCOPED_TRACE(name);
        ReplayHeader header = ReplaySampleHeader();
        // The content is valid base64, so the name alone is the reason for refusal.
        header.files = {{name, "YQ=="}};
        // The target is a folder below the temporary one, so ../escape.dat would land where the
        // final emptiness check sees it.
        EXPECT_THROW(app::PrepareReplayFolder(header, (folder / "data").string()), ReplayError);
    }
    ReplayHeader header = ReplaySampleHeader();
    header.files = {{"save.dat", "not base64!"}};
    EXPECT_THROW(app::PrepareReplayFolder(header, folder.Path().string()), ReplayError);
    // Also shows that the refused calls did not create the data folder itself.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
