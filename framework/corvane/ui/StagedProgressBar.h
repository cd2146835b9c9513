#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Fields.h"

namespace engine {
class Template;
}  // namespace engine

namespace corvane::ui {

class ProgressBar;

enum class PointState { Active = 0, Inactive = 1, Completed = 2 };
std::span<const engine::EnumName<PointState>> EnumNames(PointState);

/// One point of a staged bar; what each state looks like is up to the kind of point.
class StagePoint : public engine::Component {
public:
    virtual PointState CurrentState() const = 0;
    virtual void SetCurrentState(PointState state) = 0;
    virtual void SetActive() = 0;
    virtual void SetInactive() = 0;
    virtual void SetCompleted() = 0;
};

/// The templates a staged bar is built from (a settings asset). Point templates carry a
/// `StagePoint`, the bar template a `ProgressBar`.
class IStageProgressPointsProvider {
public:
    virtual ~IStageProgressPointsProvider() = default;
    virtual std::shared_ptr<const engine::Template> GetMiddlePoint() const = 0;
    virtual std::shared_ptr<const engine::Template> GetFirstPoint() const = 0;
    virtual std::shared_ptr<const engine::Template> GetLastPoint() const = 0;
    virtual std::shared_ptr<const engine::Template> GetBar() const = 0;
};

/// A row of points joined by bars, built under this object: a first point, a bar, then
/// middle points each followed by a bar, and a last point. Lighting the points up to the
/// current stage shows where a level stands in its group.
class StagedProgressBar : public engine::Component {
public:
    /// Built points and bars, in row order (one bar fewer than points).
    std::vector<engine::Handle<StagePoint>> points;
    std::vector<engine::Handle<ProgressBar>> progresses;
    std::shared_ptr<const IStageProgressPointsProvider> stageProgressProvider;
    /// The number of lit points once built.
    int currentStage = 0;
    /// Stages in a group: 0 counts levels without wrapping, -1 keeps the stage at 0.
    int stagesPerBar = 0;

    /// Stores the set-up and removes what an earlier `InitStages` built.
    void Init(std::shared_ptr<const IStageProgressPointsProvider> provider, int stagesPerBar,
              int currentStage);
    /// Builds `toExclusive` − `currentLevel` points (at least two) and the bars between them,
    /// lights the points up to the stage of `currentLevel` and fills the bars between lit
    /// points. Throws `std::runtime_error` without a provider or for a template that lacks
    /// its component (the objects built so far stay, listed).
    void InitStages(int currentLevel, int toExclusive);
    /// Animates the bar leading out of the current stage's point to `newProgress` over that
    /// bar's `progressDuration`; does nothing when there is no such bar (the last stage of a
    /// group, or a bar not built).
    void UpdateCurrentStage(float newProgress);

    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("currentStage", &StagedProgressBar::currentStage);
        f.Field("stagesPerBar", &StagedProgressBar::stagesPerBar);
    }

private:
    void RemoveBuilt();
    template <typename T>
    T& Build(const std::shared_ptr<const engine::Template>& prefab, const char* role);
    void AppendPointAndBar(const std::shared_ptr<const engine::Template>& point);
    void Fill();
};

}  // namespace corvane::ui
