/*
 * Carries one run through recording or replaying: the constructor settles the options, `Prepare`
 * the data folder, `Configure` the host's settings, and `Attach` creates the recorder or player
 * that `Finish` closes. `header_` gathers what this run starts from; a recording writes it out,
 * while a replay compares it with the header it read. With neither option set, the host is left
 * alone and `Finish` returns 0.
 */
#include "app/ReplayRun.h"

#include "app/GameHost.h"
#include "app/ReplaySession.h"
#include "app/ReplayStart.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"

namespace app {

ReplayRun::ReplayRun(Options& options, std::string build)
    : options_(options), recording_(!options.record.empty()) {
    header_.format = kReplayFormat;
    header_.build = std::move(build);
    header_.seed = options.seed;
    if (!options.replay.empty()) {
        replay_ = ReadReplay(options.replay);
        const ReplayHeader& recorded = replay_->header;
        options.seed = recorded.seed;
        // A scene or window the recording does not name becomes empty, so one given on the command
        // line cannot slip into the replay.
        options.scene = recorded.options.contains("scene") ? recorded.options.at("scene") : "";
        options.openWindow =
            recorded.options.contains("open-window") ? recorded.options.at("open-window") : "";
        options.devFail = recorded.options.contains("dev-fail");
        options.devBanner = recorded.options.contains("dev-banner");
    }
    if (!options.scene.empty())
        header_.options["scene"] = options.scene;
    if (!options.openWindow.empty())
        header_.options["open-window"] = options.openWindow;
    if (options.devFail)
        header_.options["dev-fail"] = "on";
    if (options.devBanner)
        header_.options["dev-banner"] = "on";
}

// Defined here because the header only forward-declares the recorder and the player, and
// `unique_ptr` needs their complete types to delete them.
ReplayRun::~ReplayRun() = default;

void ReplayRun::Prepare(const std::string& dataFolder) {
    if (!Active())
        return;
    header_.configs = ShippedConfigDigests();
    header_.screenWidth = engine::Screen::Width();
    header_.screenHeight = engine::Screen::Height();
    if (replay_) {
        // Checked before the folder is touched, so a refused recording leaves it as it was.
        if (auto refusal = ReplayRefusal(replay_->header, header_))
            throw ReplayError("cannot replay " + options_.replay + ": " + *refusal);
        PrepareReplayFolder(replay_->header, dataFolder);
        return;
    }
    header_.files = StartingFiles(dataFolder);
    header_.level = SavedLevel(dataFolder);
}

void ReplayRun::Configure(HostOptions& host) const {
    if (!Active())
        return;
    host.manualClock = true;
    host.liveInput = !replay_;
}

void ReplayRun::Attach(GameHost& host) {
    // The size is read again now that the host exists, and a replay is checked against it a second
    // time.
    header_.screenWidth = engine::Screen::Width();
    header_.screenHeight = engine::Screen::Height();
    if (recording_) {
        recorder_ = std::make_unique<ReplayRecorder>(host, options_.record, header_);
        engine::Log::Info("Recording to " + options_.record);
    }
    if (replay_) {
        if (auto refusal = ReplayRefusal(replay_->header, header_))
            throw ReplayError("cannot replay " + options_.replay + ": " + *refusal);
        // This moves the recording's contents out, yet `replay_` still counts as set, so `Active`
        // stays true. Ask the player, not `replay_`, for anything recorded from here on.
        player_ = std::make_unique<ReplayPlayer>(host, std::move(*replay_));
        engine::Log::Info("Replaying " + options_.replay);
    }
}

int64_t ReplayRun::Frames(int64_t frames) const {
    // The player exists only after `Attach`; asked earlier, a replay would also get `frames` back.
    return player_ ? player_->Frames() : frames;
}

int ReplayRun::Finish() {
    if (recorder_) {
        const ReplayOutcome outcome = recorder_->Finish();
        engine::Log::Info("Recorded " + options_.record + ": " + DescribeOutcome(outcome));
    }
    if (!player_)
        return 0;
    if (std::optional<std::string> verdict = player_->Verdict()) {
        engine::Log::Error(*verdict);
        return 3;
    }
    engine::Log::Info("Replay reproduced " + options_.replay + ": " +
                      DescribeOutcome(player_->RecordedOutcome()));
    return 0;
}

}  // namespace app
