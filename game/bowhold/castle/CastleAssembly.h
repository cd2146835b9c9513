#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace game::bowhold {

class Castle;
class CastleSection;
struct CastleStructureSettings;

/// Building a castle from its structure: shared by the level's builder and the castle showcase.
namespace castleassembly {

/// A new castle from `settings.castleTemplate` under `parent`, every component injected from
/// `container`. Throws `engine::ResourceError` when the template cannot be read or its root has
/// no `Castle`; nothing is left behind then.
Castle& CreateCastle(engine::Container& container, const CastleStructureSettings& settings,
                     engine::Transform* parent);
/// Builds and installs section `index` (the index-th template into the index-th placeholder).
/// Throws `std::out_of_range` past the placeholders or the templates, `engine::ResourceError`
/// for a template whose root has no `CastleSection`.
CastleSection& AddSection(engine::Container& container, const CastleStructureSettings& settings,
                          Castle& castle, int32_t index);
/// Adds sections after the installed ones until `amount` more were added or the castle is full,
/// calling `onAdded` after each; returns them in order. Nothing for `amount` ≤ 0.
std::vector<CastleSection*> AddSections(
    engine::Container& container, const CastleStructureSettings& settings, Castle& castle,
    int32_t amount, const std::function<void(Castle&, CastleSection&)>& onAdded = nullptr);

/// A whole castle: `sections` sections (calling `onAdded` after each), then up to `units`
/// archers, then its health from the sections.
Castle& BuildCastle(engine::Container& container, const CastleStructureSettings& settings,
                    engine::Transform* parent, int32_t sections, int32_t units,
                    const std::function<void(Castle&, CastleSection&)>& onAdded = nullptr);

}  // namespace castleassembly

}  // namespace game::bowhold
