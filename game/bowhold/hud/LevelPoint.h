#pragma once

#include "engine/core/Object.h"
#include "framework/corvane/ui/StagedProgressBar.h"

namespace engine {
class UiImage;
}

namespace game::bowhold {

/// A point of the level progress bar: lit by showing its fill image; it has no look for the
/// inactive and completed states.
class LevelPoint : public corvane::ui::StagePoint {
public:
    engine::Handle<engine::UiImage> fillImage;
    /// Default `Inactive`.
    corvane::ui::PointState state = corvane::ui::PointState::Inactive;

    corvane::ui::PointState CurrentState() const override { return state; }
    void SetCurrentState(corvane::ui::PointState value) override { state = value; }
    void SetActive() override;
    void SetInactive() override {}
    void SetCompleted() override {}

    template <typename F>
    static void Describe(F& f) {
        f.Field("fillImage", &LevelPoint::fillImage);
        f.Field("state", &LevelPoint::state);
    }
};

}  // namespace game::bowhold
