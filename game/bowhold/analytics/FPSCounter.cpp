/*
 * Collects one duration per frame and turns each full buffer into a set of statistics fired on the
 * signal bus. Update feeds the unscaled frame time to AddFrame, which hands the buffer to
 * AnalyzeFrameDurations once enough frames are in and then starts again empty. Inject has to come
 * before the buffer fills, because the bus is used there without a null check.
 */
#include "game/bowhold/analytics/FPSCounter.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/di/SignalBus.h"

namespace game::bowhold {

namespace {

/// round(numerator * n / denominator) with halves to the even neighbour, clamped to n - 1.
/// Integer arithmetic keeps 9.5 from turning into 9.4999.
size_t FrameStatsIndex(size_t n, int64_t numerator, int64_t denominator) {
    // For n = 10 and 19/20, 190 / 20 gives 9 rest 10, an exact half; 9 is odd, so it goes up to 10
    // and is clamped to 9. n must be at least 1.
    const int64_t scaled = numerator * static_cast<int64_t>(n);
    int64_t index = scaled / denominator;
    const int64_t twiceRest = 2 * (scaled % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && index % 2 != 0))
        ++index;
    return std::min(static_cast<size_t>(index), n - 1);
}

float FrameStatsMs(double seconds) {
    return static_cast<float>(seconds * 1000.0);
}

}  // namespace

FPSAnalyzed AnalyzeFrameDurations(std::vector<float> durations) {
    FPSAnalyzed stats;
    if (durations.empty())
        return stats;
    std::sort(durations.begin(), durations.end());
    const size_t n = durations.size();
    double sum = 0.0;
    for (float d : durations)
        sum += d;
    stats.AvgFrameLenght = FrameStatsMs(sum / static_cast<double>(n));
    stats.MaxFrameLenght = FrameStatsMs(durations.back());
    stats.MedianFrameLenght = FrameStatsMs(durations[n / 2]);
    stats.PercentileFrameLenght80 = FrameStatsMs(durations[FrameStatsIndex(n, 4, 5)]);
    stats.PercentileFrameLenght95 = FrameStatsMs(durations[FrameStatsIndex(n, 19, 20)]);
    return stats;
}

void FPSCounter::Inject(std::shared_ptr<engine::SignalBus> signals) {
    signals_ = std::move(signals);
}

void FPSCounter::Update() {
    AddFrame(engine::Engine::Get().GetTime().unscaledDeltaTime);
}

void FPSCounter::AddFrame(float seconds) {
    buffer_.push_back(seconds);
    if (static_cast<int>(buffer_.size()) < std::max(framesCount, 1))
        return;
    FPSAnalyzed stats = AnalyzeFrameDurations(std::move(buffer_));
    // A moved-from vector has unspecified contents, so this is what guarantees that the next
    // buffer starts at zero frames.
    buffer_.clear();
    signals_->Fire(stats);
}

}  // namespace game::bowhold
