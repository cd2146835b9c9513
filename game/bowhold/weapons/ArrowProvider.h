#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/bowhold/weapons/ArrowType.h"

namespace engine {
class Template;
class World;
}  // namespace engine

namespace game::bowhold {

/// The arrow templates (asset "Settings/ArrowProvider"): resource paths of templates whose root
/// carries an `Arrow`, one per type a volley may use.
struct ArrowProvider {
    std::vector<std::string> arrows;

    /// The first template of `arrows` whose `Arrow.Type` is `type`. Throws `ResourceError` when
    /// none is, or when a listed template is missing or has no `Arrow` on its root.
    std::shared_ptr<const engine::Template> Get(ArrowType type, engine::World& world) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("arrows", &ArrowProvider::arrows);
    }

private:
    /// The type of each template path looked at, read once by building it outside the scene.
    mutable std::map<std::string, ArrowType, std::less<>> types_;
};

}  // namespace game::bowhold
