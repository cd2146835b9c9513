/*
 * Fills the container with what the test battle's templates ask for. Tuning data loaded from
 * resources is bound as ready instances, while the services are declared as types for the
 * container to create, each as a single shared object.
 */
#include "game/bowhold/testbattle/TestBattleInstaller.h"

#include "engine/resources/Resources.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/UnitFactory.h"
#include "game/bowhold/units/UnitProvider.h"
#include "game/bowhold/weapons/ArrowFactory.h"
#include "game/bowhold/weapons/ArrowProvider.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/bowhold/weapons/TrajectorySettings.h"

namespace game::bowhold {

void TestBattleInstaller::InstallBindings(engine::Container& c) {
    using engine::Resources;
    c.Bind<UnitProvider>().FromInstance(
        Resources::LoadSettings<UnitProvider>("Settings/UnitProvider"));
    c.Bind<IUnitFactory>().To<UnitFactory>().AsSingle();
    c.Bind<TargetsProvider>().AsSingle();
    // The path is the installer's own field, so a scene can give its archers other shot settings;
    // the other settings use fixed paths.
    c.Bind<ShootSettings>().FromInstance(Resources::LoadSettings<ShootSettings>(shootSettings));
    c.Bind<ArrowProvider>().FromInstance(
        Resources::LoadSettings<ArrowProvider>("Settings/ArrowProvider"));
    c.BindInterfacesAndSelfTo<ArrowsTypeProvider>().AsSingle();
    // Bound by its interfaces alone, unlike the type provider above, which can also be requested
    // by its class.
    c.BindInterfacesTo<ArrowFactory>().AsSingle();
    // The castle's bow draws its preview even where nobody aims.
    c.Bind<TrajectorySettings>().FromInstance(
        Resources::LoadSettings<TrajectorySettings>("Settings/TrajectorySettings"));
}

}  // namespace game::bowhold
