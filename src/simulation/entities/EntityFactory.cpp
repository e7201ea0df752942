/*
 * Maps each kind to a function that constructs its class, through one constant table. A caller
 * passes a seat and a kind; the table is searched for the kind, and the matching function builds
 * the entity on the heap and hands over ownership. The entity comes back constructed but not
 * activated, which is left to the caller. Creators and proxies share one class per group and
 * differ only in the constants bound into their rows.
 */
#include "simulation/entities/EntityFactory.h"

#include "simulation/entities/buildings/BananaFarm.h"
#include "simulation/entities/buildings/BigMage.h"
#include "simulation/entities/buildings/TwinCannon.h"
#include "simulation/entities/crystals/ExplosionCrystal.h"
#include "simulation/entities/crystals/HealCrystal.h"
#include "simulation/entities/crystals/PowerCrystal.h"
#include "simulation/entities/crystals/ShieldCrystal.h"
#include "simulation/entities/crystals/SpeedCrystal.h"
#include "simulation/entities/forces/ArosWindForce.h"
#include "simulation/entities/forces/BeamSpell.h"
#include "simulation/entities/forces/BuildingCreator.h"
#include "simulation/entities/forces/Dissonance.h"
#include "simulation/entities/forces/FionaCakeForce.h"
#include "simulation/entities/forces/MeteorSpell.h"
#include "simulation/entities/forces/MinionProxy.h"
#include "simulation/entities/hazards/BayuHazard.h"
#include "simulation/entities/hazards/FlikkHazard.h"
#include "simulation/entities/minions/BananaTrooper.h"
#include "simulation/entities/minions/PaintSpitter.h"
#include "simulation/entities/minions/RipeBanana.h"
#include "simulation/entities/nexuses/ChargeWaveNexus.h"
#include "simulation/entities/nexuses/MiniChargeWaveNexus.h"
#include "simulation/entities/projectiles/FlikkCard.h"
#include "simulation/entities/projectiles/JadeBall.h"
#include "simulation/entities/projectiles/OspoFire.h"
#include "simulation/entities/projectiles/PaintSpitterBall.h"
#include "simulation/entities/projectiles/TwinCannonBall.h"
#include "simulation/entities/travelers/ArkTraveler.h"
#include "simulation/entities/travelers/ArosTraveler.h"
#include "simulation/entities/travelers/BayuTraveler.h"
#include "simulation/entities/travelers/DukeTraveler.h"
#include "simulation/entities/travelers/FionaTraveler.h"
#include "simulation/entities/travelers/FlikkTraveler.h"
#include "simulation/entities/travelers/IvanTraveler.h"
#include "simulation/entities/travelers/JadeTraveler.h"
#include "simulation/entities/travelers/MarsTraveler.h"
#include "simulation/entities/travelers/OspoTraveler.h"
#include "simulation/entities/travelers/VisaTraveler.h"
#include "simulation/entities/travelers/YurraTraveler.h"

#include <stdexcept>

namespace vexa {
namespace {

// One row of the table. The enum values in the rows turn into Kind through the implicit
// constructors of EntityTypeUnion.
struct Recipe {
    EntityTypeUnion Kind;
    // A plain function pointer, which keeps the table constexpr; whatever else a constructor needs
    // must be bound at compile time.
    std::unique_ptr<GameEntity> (*Build)(EntitySeat);
};

// Arguments are template parameters rather than function parameters, so each instance has the same
// signature and fits Build. They follow the seat in the constructor call: Make<MinionProxy, Kind,
// Member, Count> calls MinionProxy(seat, Kind, Member, Count).
template <class Class, auto... Arguments>
std::unique_ptr<GameEntity> Make(EntitySeat seat) {
    return std::make_unique<Class>(seat, Arguments...);
}

// Takes the size from the building's own class, so the creator and the building cannot disagree
// about it. Building and Class are given separately and must name the same building.
template <FE Kind, BE Building, class Class>
constexpr Recipe Creator{Kind, Make<BuildingCreator, Kind, Building, Class::Size>};

// Here the minion's class supplies the count. As above, Member and Class must belong together.
template <FE Kind, ME Member, class Class>
constexpr Recipe Proxy{Kind, Make<MinionProxy, Kind, Member, Class::MinionCount>};

// A kind needs a row here before it can be activated; the compiler does not notice a missing one,
// and the lookup then throws. Row order does not affect the result as long as each kind has a
// single row, because the first match wins.
constexpr Recipe Recipes[] = {
    {TE::Yurra, Make<YurraTraveler>},
    {TE::Bayu, Make<BayuTraveler>},
    {TE::Visa, Make<VisaTraveler>},
    {TE::Ospo, Make<OspoTraveler>},
    {TE::Ark, Make<ArkTraveler>},
    {TE::Aros, Make<ArosTraveler>},
    {TE::Flikk, Make<FlikkTraveler>},
    {TE::Jade, Make<JadeTraveler>},
    {TE::Mars, Make<MarsTraveler>},
    {TE::Fiona, Make<FionaTraveler>},
    {TE::Duke, Make<DukeTraveler>},
    {TE::Ivan, Make<IvanTraveler>},

    {CE::Explosion, Make<ExplosionCrystal>},
    {CE::Heal, Make<HealCrystal>},
    {CE::Power, Make<PowerCrystal>},
    {CE::Speed, Make<SpeedCrystal>},
    {CE::Shield, Make<ShieldCrystal>},

    {NE::Charge, Make<ChargeWaveNexus>},
    {NE::MiniCharge, Make<MiniChargeWaveNexus>},

    {FE::ArosWind, Make<ArosWindForce>},
    {FE::FionaCake, Make<FionaCakeForce>},
    {FE::BeamSpell, Make<BeamSpell>},
    {FE::Meteor, Make<MeteorSpell>},
    {FE::Dissonance, Make<Dissonance>},
    Creator<FE::BananaFarm_Creator, BE::BananaFarm, BananaFarm>,
    Creator<FE::TwinCannon_Creator, BE::TwinCannon, TwinCannon>,
    Creator<FE::BigMage_Creator, BE::BigMage, BigMage>,
    Proxy<FE::BananaTrooper_Proxy, ME::BananaTrooper, BananaTrooper>,
    Proxy<FE::RipeBanana_Proxy, ME::RipeBanana, RipeBanana>,
    Proxy<FE::PaintSpitter_Proxy, ME::PaintSpitter, PaintSpitter>,

    {ME::BananaTrooper, Make<BananaTrooper>},
    {ME::RipeBanana, Make<RipeBanana>},
    {ME::PaintSpitter, Make<PaintSpitter>},

    {HE::BayuBomb, Make<BayuHazard>},
    {HE::FlikkTrick, Make<FlikkHazard>},

    {PE::JadeBall, Make<JadeBall>},
    {PE::FlikkCard, Make<FlikkCard>},
    {PE::PaintSpitterBall, Make<PaintSpitterBall>},
    {PE::TwinCannonBall, Make<TwinCannonBall>},
    {PE::OspoFire, Make<OspoFire>},

    {BE::BananaFarm, Make<BananaFarm>},
    {BE::TwinCannon, Make<TwinCannon>},
    {BE::BigMage, Make<BigMage>},
};

} // namespace

// The search is linear, but the pool comes here only when it has no inactive entity of the kind to
// reuse. For CE::Heal, which is {Crystal, 1}, the walk passes the twelve travelers and
// CE::Explosion and stops at the fourteenth row.
std::unique_ptr<GameEntity> EntityTypeToGameEntity(EntitySeat seat, EntityTypeUnion kind) {
    for (const Recipe& recipe : Recipes) {
        // Compares type and id together, since ids repeat between types: TE::Bayu and CE::Heal are
        // both 1.
        if (recipe.Kind == kind) return recipe.Build(seat);
    }
    throw std::out_of_range("kind");
}

} // namespace vexa
