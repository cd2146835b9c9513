/*
 * Runs the built game as a separate process under a virtual X server, has it save a screenshot,
 * and then decodes the PNG to check its size and that it shows a varied picture. A machine that
 * can't provide the X server skips the test; a game that fails by itself makes it fail.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Looks for an executable `program` in each folder of PATH. With "/usr/bin:/bin" the first piece
// is characters 0 to 7, the second starts at 9 and ends at the length, 13, and the next start of
// 14 ends the loop.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return false;
    std::string folders = path;
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The real game in a real X window: the showcase is rendered under Xvfb and written as a PNG.
TEST(ShowcaseXvfbTest, TheShowcaseRendersInAnXWindow) {
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed, so no X server can be started";
    fs::path folder = fs::temp_directory_path() / ("bowhold-xvfb-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::path shot = folder / "showcase.png";
    // Unsetting SDL_VIDEODRIVER keeps a driver chosen in the caller's environment from replacing
    // the X window. Output of both xvfb-run and the game goes to log.txt, which is read back if
    // the run fails.
    std::string command =
        std::string("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=") +
        BOWHOLD_SOURCE_DIR + "/scripts/lsan.supp xvfb-run -a -s '-screen 0 1280x720x24' " +
        BOWHOLD_EXECUTABLE + " --scene Showcase --frames 30 --screenshot " + shot.string() +
        " --data-dir " + folder.string() + " > " + (folder / "log.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    // A bad status with a screenshot present goes on to the checks below, where the status still
    // fails the test.
    if (status != 0 && !fs::exists(shot)) {
        std::string log;
        if (FILE* f = std::fopen((folder / "log.txt").c_str(), "r")) {
            char buffer[4096];
            size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
            log.assign(buffer, n);
            std::fclose(f);
        }
        // This text comes from xvfb-run itself, so the game is not to blame and the test is
        // skipped.
        if (log.find("xvfb-run: error") != std::string::npos)
            GTEST_SKIP() << "Xvfb could not start: " << log;
        FAIL() << "the game failed under Xvfb (status " << status << "):\n" << log;
    }
    EXPECT_EQ(status, 0);

    int width = 0, height = 0, channels = 0;
    // The last argument asks for three channels whatever the file holds, so the loop below can
    // step three bytes per pixel.
    stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no readable PNG at " << shot;
    std::set<uint32_t> colours;
    for (int i = 0; i < width * height; ++i) {
        // Packs a pixel into one number, red highest: (255, 128, 0) becomes 0xFF8000. The set then
        // counts distinct colours.
        colours.insert(uint32_t(pixels[3 * i]) << 16 | uint32_t(pixels[3 * i + 1]) << 8 |
                       pixels[3 * i + 2]);
    }
    stbi_image_free(pixels);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_GT(colours.size(), 200u) << "the screenshot is blank or nearly so";
    fs::remove_all(folder);
}

}  // namespace
