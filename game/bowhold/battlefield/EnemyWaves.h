#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// A block of enemies of one type: `rows` lines across the field (along z), filled front to
/// back, `spacing` metres between neighbours.
struct EnemyGroup {
    std::string unitType;
    /// Units in the group. At least 1.
    int count = 1;
    /// Lines across the field. Default 1, at least 1.
    int rows = 1;
    /// Metres between neighbours. Default 1.5, at least 0.5.
    float spacing = 1.5f;

    /// Lines along the field the group takes.
    int Columns() const { return (count + rows - 1) / rows; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitType", &EnemyGroup::unitType, engine::NotEmpty{});
        f.Field("count", &EnemyGroup::count, engine::AtLeast{1});
        f.Field("rows", &EnemyGroup::rows, engine::AtLeast{1});
        f.Field("spacing", &EnemyGroup::spacing, engine::AtLeast{0.5});
    }
};

/// The enemies of one level, front group first.
struct LevelWaves {
    std::string levelId;
    std::vector<EnemyGroup> groups;

    template <typename F>
    static void Describe(F& f) {
        f.Field("levelId", &LevelWaves::levelId, engine::SafeId{});
        f.Field("groups", &LevelWaves::groups, engine::NotEmpty{});
    }
};

/// The enemy groups of each level (asset "Settings/EnemyWaves"). One area serves many levels,
/// so the enemies are laid out per level id; a level without an entry keeps its area's own
/// placeholders.
struct EnemyWaves {
    /// Metres between the last line of one group and the first of the next. Default 3, at
    /// least 0.5.
    float groupGap = 3.0f;
    /// At most one entry per level id.
    std::vector<LevelWaves> levels;

    /// The groups of `levelId`, or null when it has no entry.
    const LevelWaves* Find(const std::string& levelId) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("groupGap", &EnemyWaves::groupGap, engine::AtLeast{0.5});
        f.Field("levels", &EnemyWaves::levels);
        f.Check("levels", [](const EnemyWaves& w) { return RepeatedLevel(w); });
    }

private:
    static std::optional<std::string> RepeatedLevel(const EnemyWaves& waves);
};

}  // namespace game::bowhold
