/*
 * Picks the visual for an entity by its runtime class. A constant table pairs each entity class
 * with a function that builds its visual, and the lookup walks that table until the class matches.
 * The templates write both halves of a row from the same entity type, so the class that is
 * compared and the class that is cast to cannot drift apart. To show a new kind of entity, include
 * its visual's header and add a row.
 */
#include "client/match-scene/visuals/EntityVisualFactory.h"

#include "client/match-scene/visuals/buildings/BananaFarmVisual.h"
#include "client/match-scene/visuals/buildings/BigMageVisual.h"
#include "client/match-scene/visuals/buildings/TwinCannonVisual.h"
#include "client/match-scene/visuals/crystals/CrystalVisual.h"
#include "client/match-scene/visuals/forces/ArosWindVisual.h"
#include "client/match-scene/visuals/forces/BeamSpellVisual.h"
#include "client/match-scene/visuals/forces/BuildingCreatorVisual.h"
#include "client/match-scene/visuals/forces/DissonanceSpellVisual.h"
#include "client/match-scene/visuals/forces/FionaCakeVisual.h"
#include "client/match-scene/visuals/forces/MeteorSpellVisual.h"
#include "client/match-scene/visuals/forces/MinionProxyVisual.h"
#include "client/match-scene/visuals/hazards/BayuTrapVisual.h"
#include "client/match-scene/visuals/hazards/FlikkTrapVisual.h"
#include "client/match-scene/visuals/minions/BananaTrooperVisual.h"
#include "client/match-scene/visuals/minions/PaintSpitterVisual.h"
#include "client/match-scene/visuals/minions/RipeBananaVisual.h"
#include "client/match-scene/visuals/nexuses/ChargeWaveVisual.h"
#include "client/match-scene/visuals/nexuses/MiniChargeWaveVisual.h"
#include "client/match-scene/visuals/projectiles/FlikkCardVisual.h"
#include "client/match-scene/visuals/projectiles/JadeBallVisual.h"
#include "client/match-scene/visuals/projectiles/OspoFireVisual.h"
#include "client/match-scene/visuals/projectiles/PaintSpitterBallVisual.h"
#include "client/match-scene/visuals/projectiles/TwinCannonBallVisual.h"
#include "client/match-scene/visuals/travelers/ArkVisual.h"
#include "client/match-scene/visuals/travelers/ArosVisual.h"
#include "client/match-scene/visuals/travelers/BayuVisual.h"
#include "client/match-scene/visuals/travelers/DukeVisual.h"
#include "client/match-scene/visuals/travelers/FionaVisual.h"
#include "client/match-scene/visuals/travelers/FlikkVisual.h"
#include "client/match-scene/visuals/travelers/IvanVisual.h"
#include "client/match-scene/visuals/travelers/JadeVisual.h"
#include "client/match-scene/visuals/travelers/MarsVisual.h"
#include "client/match-scene/visuals/travelers/OspoVisual.h"
#include "client/match-scene/visuals/travelers/VisaVisual.h"
#include "client/match-scene/visuals/travelers/YurraVisual.h"
#include "core/Errors.h"
#include "simulation/entities/crystals/ExplosionCrystal.h"
#include "simulation/entities/crystals/HealCrystal.h"
#include "simulation/entities/crystals/PowerCrystal.h"
#include "simulation/entities/crystals/ShieldCrystal.h"
#include "simulation/entities/crystals/SpeedCrystal.h"

#include <typeinfo>

namespace vexa {
namespace {

// One row of the table. It refers to the type_info because that cannot be copied; the object lasts
// until the program ends, so the reference stays valid.
struct Recipe {
    const std::type_info& EntityClass;
    std::unique_ptr<EntityVisual> (*Build)(const GameEntity&, VisualSeat);
};

// Has the same signature for every pair, so that its address fits Recipe::Build. The cast is
// unchecked: it holds only because the lookup has compared the class before it calls this.
template <class Entity, class Visual>
std::unique_ptr<EntityVisual> Make(const GameEntity& entity, VisualSeat seat) {
    return std::make_unique<Visual>(static_cast<const Entity&>(entity), seat);
}

// Names a whole row by its two types. Show<HealCrystal, CrystalVisual>, for example, holds the
// type_info of HealCrystal and the address of Make<HealCrystal, CrystalVisual>.
template <class Entity, class Visual>
constexpr Recipe Show{typeid(Entity), Make<Entity, Visual>};

// Each entity class stands here once, so the order of the rows does not change the result. A
// visual may serve several classes: the five crystals share CrystalVisual, which tells them apart
// by their crystal enum.
constexpr Recipe Recipes[] = {
    Show<YurraTraveler, YurraVisual>,
    Show<BayuTraveler, BayuVisual>,
    Show<VisaTraveler, VisaVisual>,
    Show<OspoTraveler, OspoVisual>,
    Show<ArkTraveler, ArkVisual>,
    Show<ArosTraveler, ArosVisual>,
    Show<FlikkTraveler, FlikkVisual>,
    Show<JadeTraveler, JadeVisual>,
    Show<MarsTraveler, MarsVisual>,
    Show<FionaTraveler, FionaVisual>,
    Show<DukeTraveler, DukeVisual>,
    Show<IvanTraveler, IvanVisual>,
    Show<ExplosionCrystal, CrystalVisual>,
    Show<HealCrystal, CrystalVisual>,
    Show<PowerCrystal, CrystalVisual>,
    Show<SpeedCrystal, CrystalVisual>,
    Show<ShieldCrystal, CrystalVisual>,
    Show<ChargeWaveNexus, ChargeWaveVisual>,
    Show<MiniChargeWaveNexus, MiniChargeWaveVisual>,
    Show<ArosWindForce, ArosWindVisual>,
    Show<FionaCakeForce, FionaCakeVisual>,
    Show<Dissonance, DissonanceSpellVisual>,
    Show<BayuHazard, BayuTrapVisual>,
    Show<FlikkHazard, FlikkTrapVisual>,
    Show<BeamSpell, BeamSpellVisual>,
    Show<MeteorSpell, MeteorSpellVisual>,
    Show<BuildingCreator, BuildingCreatorVisual>,
    Show<MinionProxy, MinionProxyVisual>,
    Show<BananaTrooper, BananaTrooperVisual>,
    Show<RipeBanana, RipeBananaVisual>,
    Show<PaintSpitter, PaintSpitterVisual>,
    Show<JadeBall, JadeBallVisual>,
    Show<FlikkCard, FlikkCardVisual>,
    Show<PaintSpitterBall, PaintSpitterBallVisual>,
    Show<TwinCannonBall, TwinCannonBallVisual>,
    Show<OspoFire, OspoFireVisual>,
    Show<BananaFarm, BananaFarmVisual>,
    Show<TwinCannon, TwinCannonVisual>,
    Show<BigMage, BigMageVisual>,
};

} // namespace

std::unique_ptr<EntityVisual> EntityTypeToEntityVisual(const GameEntity& entity, VisualSeat seat) {
    for (const Recipe& recipe : Recipes) {
        // This compares the exact dynamic class, so a class derived from a listed one does not
        // match and needs its own row. A HealCrystal passes the twelve travelers and
        // ExplosionCrystal, then matches the fourteenth row.
        if (recipe.EntityClass == typeid(entity)) return recipe.Build(entity, seat);
    }
    // Reached only when no row fits, before anything has been built.
    throw ArgumentOutOfRange("entity");
}

} // namespace vexa
