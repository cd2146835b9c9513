/*
 * Writes a run's input to a file and plays it back through host callbacks. The recorder listens to
 * input events and the end of rendering, while the player feeds events back at the device and bot
 * stages and compares digests at the same render signal. Both take their figures from a
 * `ReplayProbe`, and the engine's frame count ties the two runs together.
 */
#include "app/ReplaySession.h"

#include "app/GameHost.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace app {

ReplayRecorder::ReplayRecorder(GameHost& host, const std::string& path, const ReplayHeader& header)
    : host_(host), path_(path), out_(path, std::ios::binary | std::ios::trunc), probe_(host) {
    if (!out_)
        throw ReplayError("cannot write the recording " + path);
    Write(ReplayHeaderLine(header));
    input_ = host.Input().onEvent.Subscribe([this](const engine::InputEvent& event) {
        // The stage is kept because a frame feeds input at two points; an event replayed at the
        // other one could meet a different state.
        const ReplayStage stage = host_.InBotStep() ? ReplayStage::Bot : ReplayStage::Device;
        Write(ReplayInputLine({host_.Engine().GetTime().frameCount, stage, event}));
    });
    frameEnd_ = host.Engine().onRender.Subscribe([this] {
        // With 60 frames between digests, frame 120 writes one and frame 130 does not.
        if (host_.Engine().GetTime().frameCount % kReplayDigestFrames == 0)
            Write(ReplayDigestLine(probe_.Digest()));
    });
}

void ReplayRecorder::Write(const std::string& line) {
    out_ << line;
    if (!out_)
        throw ReplayError("could not write to the recording " + path_);
}

ReplayOutcome ReplayRecorder::Finish() {
    // Both subscriptions end first, so no input or digest line can follow the outcome.
    input_.Reset();
    frameEnd_.Reset();
    const ReplayOutcome outcome = probe_.Outcome();
    Write(ReplayOutcomeLine(outcome));
    // The stream buffers its output, so a failed write may only show once it is flushed.
    out_.flush();
    if (!out_)
        throw ReplayError("could not write to the recording " + path_);
    return outcome;
}

ReplayPlayer::ReplayPlayer(GameHost& host, Replay replay)
    : host_(host), replay_(std::move(replay)), probe_(host) {
    // A recording that ends at or before the current frame has nothing left to render, so `Check`
    // might never see its last frame; it counts as finished at once.
    finished_ = replay_.outcome.frame <= host.Engine().GetTime().frameCount;
    device_ = host.deviceStage.Subscribe([this] { Feed(ReplayStage::Device); });
    bot_ = host.botStage.Subscribe([this] { Feed(ReplayStage::Bot); });
    frameEnd_ = host.Engine().onRender.Subscribe([this] { Check(); });
}

void ReplayPlayer::Feed(ReplayStage stage) {
    const int64_t frame = host_.Engine().GetTime().frameCount;
    const std::vector<ReplayInput>& inputs = replay_.inputs;
    // `nextInput_` only moves forward, and both stages share it. Inputs must therefore stand in
    // the order the host reaches their frames and stages, since an entry that does not match holds
    // back those behind it.
    while (nextInput_ < inputs.size() && inputs[nextInput_].frame == frame &&
           inputs[nextInput_].stage == stage)
        host_.Input().Apply(inputs[nextInput_++].event);
}

void ReplayPlayer::Check() {
    const int64_t frame = host_.Engine().GetTime().frameCount;
    const std::vector<ReplayDigest>& digests = replay_.digests;
    // Skips digests of frames already past: with digests at 60 and 120, frame 61 moves on to the
    // one at 120.
    while (nextDigest_ < digests.size() && digests[nextDigest_].frame < frame)
        ++nextDigest_;
    if (nextDigest_ < digests.size() && digests[nextDigest_].frame == frame) {
        if (auto difference = ReplayDifference(digests[nextDigest_], probe_.Digest()))
            difference_ = "replay differs at frame " + std::to_string(frame) + ": " + *difference;
    }
    finished_ = finished_ || frame == replay_.outcome.frame;
    if (difference_ || finished_)
        host_.Engine().App().quitRequested = true;
}

std::optional<std::string> ReplayPlayer::Verdict() {
    // The order matters: a digest difference names the earliest known trouble, and a run that
    // stopped early cannot be compared with the final outcome.
    if (difference_)
        return difference_;
    const int64_t frame = host_.Engine().GetTime().frameCount;
    if (!finished_)
        return "replay stopped at frame " + std::to_string(frame) +
               ", before the recording's last frame " + std::to_string(replay_.outcome.frame);
    // Taken after the last frame ended, as the recording took it.
    const ReplayOutcome now = probe_.Outcome();
    if (now != replay_.outcome)
        return "replay differs at frame " + std::to_string(frame) + ": it ended " +
               DescribeOutcome(now) + ", recorded " + DescribeOutcome(replay_.outcome);
    return std::nullopt;
}

}  // namespace app
