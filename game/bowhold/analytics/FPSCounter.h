#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/bowhold/analytics/FPSAnalyzed.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

/// The statistics of `durations` (seconds, any order, at least one): mean, largest, and the
/// elements of the sorted list at n / 2, round(0.8 n) and round(0.95 n), halves rounded to the
/// even index; an index that reaches n is taken as the last element.
FPSAnalyzed AnalyzeFrameDurations(std::vector<float> durations);

/// Measures real frame durations (unaffected by the time scale) and fires `FPSAnalyzed` every
/// `framesCount` frames, then starts a new buffer. Lives on an object of its own that survives
/// scene changes, created by "Game.Analytics".
class FPSCounter : public engine::Component {
public:
    static constexpr int kDefaultFramesCount = 1200;

    /// Frames per report; a value below 1 counts as 1.
    int framesCount = kDefaultFramesCount;

    void Inject(std::shared_ptr<engine::SignalBus> signals);
    void Update() override;
    /// Adds one frame of `seconds`; fires and clears the buffer once it is full.
    void AddFrame(float seconds);
    /// Frames in the current buffer.
    int CurrentFrame() const { return static_cast<int>(buffer_.size()); }

private:
    std::shared_ptr<engine::SignalBus> signals_;
    std::vector<float> buffer_;
};

}  // namespace game::bowhold
