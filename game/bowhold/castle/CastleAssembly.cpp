/*
 * Builds castles from templates in a fixed order: the castle object, its sections, the archers,
 * then the health pool. Castle and section templates pass through one helper that builds them,
 * checks the root, injects it and only then attaches it to the world. The functions hold no state;
 * the castle's count of installed sections tells where the next one goes.
 */
#include "game/bowhold/castle/CastleAssembly.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleStructureSettings.h"

namespace game::bowhold::castleassembly {

namespace {

/// The template at `path` built under `parent`, injected from `container` before it goes
/// live (so every Awake sees its services), with a T on its root.
template <typename T>
T& InstantiateInjected(engine::Container& container, const std::string& path,
                       engine::Transform* parent, const char* noun) {
    std::shared_ptr<const engine::Template> source = engine::Resources::LoadTemplate(path);
    engine::World& world = engine::Engine::Get().GetWorld();
    std::vector<std::unique_ptr<engine::GameObject>> roots = source->Build(world);
    engine::GameObject& root = *roots.front();
    // The root is checked while `roots` still owns the objects, so a throw destroys them and
    // leaves nothing attached to the world.
    if (root.GetComponent<T>() == nullptr)
        throw engine::ResourceError(source->File() + ": the root object '" + root.GetName() +
                                    "' of a " + noun + " template has no " + noun +
                                    " component; add one");
    container.InjectGameObject(root);
    // Ownership of the root passes to the world here, so the returned reference is good only while
    // the object lives there.
    return *world.AttachInjected(std::move(roots.front()), parent)->GetComponent<T>();
}

}  // namespace

Castle& CreateCastle(engine::Container& container, const CastleStructureSettings& settings,
                     engine::Transform* parent) {
    return InstantiateInjected<Castle>(container, settings.castleTemplate, parent, "Castle");
}

CastleSection& AddSection(engine::Container& container, const CastleStructureSettings& settings,
                          Castle& castle, int32_t index) {
    const auto i = static_cast<size_t>(index);
    // Both lists must hold the entry: with 4 placeholders and 3 templates, index 2 passes and
    // index 3 is refused.
    if (index < 0 || i >= castle.SectionsPlaceholders.size() ||
        i >= settings.orderedCastleSections.size())
        throw std::out_of_range(
            "The castle has no section " + std::to_string(index) + ": it has " +
            std::to_string(castle.SectionsPlaceholders.size()) + " placeholders and " +
            std::to_string(settings.orderedCastleSections.size()) + " section templates");
    engine::Transform* placeholder = castle.SectionsPlaceholders[i].Get();
    if (placeholder == nullptr)
        throw std::out_of_range("The castle's placeholder of section " + std::to_string(index) +
                                " is gone");
    auto& section = InstantiateInjected<CastleSection>(container, settings.orderedCastleSections[i],
                                                       placeholder, "CastleSection");
    castle.InstallSection(section);
    return section;
}

std::vector<CastleSection*> AddSections(
    engine::Container& container, const CastleStructureSettings& settings, Castle& castle,
    int32_t amount, const std::function<void(Castle&, CastleSection&)>& onAdded) {
    std::vector<CastleSection*> added;
    // Starts after the installed sections and stops at whichever limit comes first: with 2
    // installed, 4 placeholders and an amount of 3, it builds indexes 2 and 3 and returns two
    // sections.
    for (int32_t i = castle.InstalledSectionsAmount();
         static_cast<int32_t>(added.size()) < amount && i < castle.SectionsCapacity(); ++i) {
        added.push_back(&AddSection(container, settings, castle, i));
        if (onAdded)
            onAdded(castle, *added.back());
    }
    return added;
}

Castle& BuildCastle(engine::Container& container, const CastleStructureSettings& settings,
                    engine::Transform* parent, int32_t sections, int32_t units,
                    const std::function<void(Castle&, CastleSection&)>& onAdded) {
    Castle& castle = CreateCastle(container, settings, parent);
    // Sections come first because both later steps read them: archers need their slots, and
    // `SetUpHealth` throws when none is installed, as with `sections` at 0.
    AddSections(container, settings, castle, sections, onAdded);
    castle.SpawnUnits(units);
    castle.SetUpHealth();
    return castle;
}

}  // namespace game::bowhold::castleassembly
