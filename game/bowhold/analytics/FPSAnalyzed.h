#pragma once

namespace game::bowhold {

/// Frame-time statistics of one full buffer of `FPSCounter`, in milliseconds.
struct FPSAnalyzed {
    float AvgFrameLenght = 0.0f;
    float MaxFrameLenght = 0.0f;
    float MedianFrameLenght = 0.0f;
    float PercentileFrameLenght80 = 0.0f;
    float PercentileFrameLenght95 = 0.0f;
};

}  // namespace game::bowhold
