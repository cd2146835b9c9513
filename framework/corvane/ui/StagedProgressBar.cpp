/*
 * Builds a row of points and bars from the provider's templates and shows a stage on it. Init
 * stores the set-up and clears the row, InitStages works out the stage, appends the objects and
 * lights them, and UpdateCurrentStage then animates one bar. The lists points and progresses share
 * one order: bar i joins points i and i + 1. Building only appends, so a rebuild goes through Init
 * first.
 */
#include "framework/corvane/ui/StagedProgressBar.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Template.h"
#include "framework/corvane/ui/ProgressBar.h"

namespace corvane::ui {

std::span<const engine::EnumName<PointState>> EnumNames(PointState) {
    static constexpr engine::EnumName<PointState> names[] = {
        {"Active", PointState::Active},
        {"Inactive", PointState::Inactive},
        {"Completed", PointState::Completed},
    };
    return names;
}

void StagedProgressBar::Init(std::shared_ptr<const IStageProgressPointsProvider> provider,
                             int stages, int stage) {
    RemoveBuilt();
    stageProgressProvider = std::move(provider);
    stagesPerBar = stages;
    currentStage = stage;
}

void StagedProgressBar::InitStages(int currentLevel, int toExclusive) {
    if (stageProgressProvider == nullptr)
        throw std::runtime_error("staged progress bar '" + GetGameObject().GetName() +
                                 "' has no points provider: call Init first");
    if (stagesPerBar == 0)
        currentStage = currentLevel;
    else if (stagesPerBar == -1)
        currentStage = 0;
    else
        currentStage = currentLevel % stagesPerBar;

    AppendPointAndBar(stageProgressProvider->GetFirstPoint());
    // The first and last points are built apart, hence the 2: currentLevel 0 and toExclusive 5
    // give three middle points, so five points and four bars.
    for (int i = currentLevel; i < toExclusive - 2; ++i)
        AppendPointAndBar(stageProgressProvider->GetMiddlePoint());
    points.emplace_back(&Build<StagePoint>(stageProgressProvider->GetLastPoint(), "last point"));

    // A remainder of 0 is the last stage of a group: with 5 per bar, level 7 is stage 2 and level
    // 10 is stage 5, not 0.
    if (currentStage == 0)
        currentStage = stagesPerBar;
    Fill();
}

void StagedProgressBar::UpdateCurrentStage(float newProgress) {
    // Stages count from 1 and the list from 0: stage 3 picks progresses[2], the bar after the
    // third point. Stage 0, or the last point's stage, falls outside the list.
    const int index = currentStage - 1;
    if (index < 0 || index >= static_cast<int>(progresses.size()))
        return;
    ProgressBar* bar = progresses[static_cast<size_t>(index)].Get();
    if (bar == nullptr)
        return;
    static_cast<void>(bar->UpdateProgressTo(newProgress, bar->progressDuration));
}

void StagedProgressBar::OnDestroy() {
    // Only the handles are dropped; unlike RemoveBuilt, this destroys no objects.
    points.clear();
    progresses.clear();
}

void StagedProgressBar::RemoveBuilt() {
    engine::World& world = GetGameObject().GetWorld();
    auto destroy = [&world](engine::Component* built) {
        if (built != nullptr)
            world.Destroy(&built->GetGameObject());
    };
    for (const auto& point : points)
        destroy(point.Get());
    for (const auto& bar : progresses)
        destroy(bar.Get());
    points.clear();
    progresses.clear();
}

template <typename T>
T& StagedProgressBar::Build(const std::shared_ptr<const engine::Template>& prefab,
                            const char* role) {
    if (prefab == nullptr)
        throw std::runtime_error("staged progress bar '" + GetGameObject().GetName() +
                                 "': the provider gives no " + role + " template");
    engine::World& world = GetGameObject().GetWorld();
    engine::GameObject* object = prefab->Instantiate(world, &GetTransform());
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        // The object is not in a list yet, so RemoveBuilt could not reach it later; it is
        // destroyed before the throw.
        world.Destroy(object);
        throw std::runtime_error("staged progress bar '" + GetGameObject().GetName() + "': " +
                                 role + " template '" + prefab->File() + "' lacks its component");
    }
    return *component;
}

void StagedProgressBar::AppendPointAndBar(const std::shared_ptr<const engine::Template>& point) {
    const char* role = points.empty() ? "first point" : "middle point";
    points.emplace_back(&Build<StagePoint>(point, role));
    progresses.emplace_back(&Build<ProgressBar>(stageProgressProvider->GetBar(), "bar"));
}

// Stage 3 fills bars 0 and 1 and activates points 0 to 2, leaving the bar after the last lit point
// for UpdateCurrentStage.
void StagedProgressBar::Fill() {
    // A stage beyond the row (levels counted without wrapping) lights everything there is.
    for (int i = 0; i < currentStage - 1 && i < static_cast<int>(progresses.size()); ++i)
        progresses[static_cast<size_t>(i)]->SetCurrentProgressTo(1.0f);
    for (int i = 0; i < currentStage && i < static_cast<int>(points.size()); ++i)
        points[static_cast<size_t>(i)]->SetActive();
}

}  // namespace corvane::ui
