/*
 * Builds the list of stats for one card by a switch over its EIT. The cases mostly read constants
 * from the simulation class of that kind and wrap them in NumberStat, SpeedStat or the two local
 * helpers. A third argument to NumberStat is either a step per level or a unit such as Seconds or
 * Multi. The list is built anew on each call, and a few counts in it are literals written here.
 */
#include "client/toolkit/display/CardStats.h"

#include "simulation/entities/buildings/BananaFarm.h"
#include "simulation/entities/buildings/BigMage.h"
#include "simulation/entities/buildings/TwinCannon.h"
#include "simulation/entities/crystals/ExplosionCrystal.h"
#include "simulation/entities/crystals/HealCrystal.h"
#include "simulation/entities/crystals/PowerCrystal.h"
#include "simulation/entities/crystals/SpeedCrystal.h"
#include "simulation/entities/forces/BeamSpell.h"
#include "simulation/entities/forces/Dissonance.h"
#include "simulation/entities/forces/MeteorSpell.h"
#include "simulation/entities/hazards/BayuHazard.h"
#include "simulation/entities/minions/BananaTrooper.h"
#include "simulation/entities/minions/PaintSpitter.h"
#include "simulation/entities/minions/RipeBanana.h"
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

namespace vexa {
namespace {

using enum NumberStatType;
using enum StatValueType;

// Takes plain integers and converts both to F64, so health constants can be passed as they are:
// HealthStat(100, 10) gives a base of 100 and a step of 10 per level.
NumberStat HealthStat(int health, int perLevel) {
    return {Health, F64(health), F64(perLevel)};
}

// Tags the value with the unit Seconds, which takes the place of a step per level.
NumberStat Standing(F64 seconds) {
    return {StandingDuration, seconds, Seconds};
}

} // namespace

std::vector<EntityStat> CardStats(EIT eit) {
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // that was added to EIT but not here.
    switch (eit) {
    case EIT::Null: break;
    // The braces give a case its own scope, which lets the longer cases reuse the alias Kind for
    // different classes.
    case EIT::t_Yurra: {
        using Kind = YurraTraveler;
        // After the four stats that the travelers have in common comes Yurra's own power boost,
        // which has the unit Multi and no step per level.
        return {HealthStat(Kind::Yurra_Health, Kind::Yurra_Health_Mod),
                NumberStat(Power, Kind::Yurra_CollisionDamage, Kind::Yurra_CollisionDamage_Mod),
                SpeedStat(Kind::Yurra_Speed), Standing(Kind::Yurra_StandingDuration),
                NumberStat(PowerBoost, Kind::Yurra_Power_Boost, Multi)};
    }
    case EIT::t_Bayu: {
        using Kind = BayuTraveler;
        // ItemPower comes from BayuHazard and not from BayuTraveler, so a change to the trap's
        // damage reaches this card.
        return {HealthStat(Kind::Bayu_Health, Kind::Bayu_Health_Mod),
                NumberStat(Power, Kind::Bayu_CollisionDamage, Kind::Bayu_CollisionDamage_Mod),
                SpeedStat(Kind::Bayu_Speed), Standing(Kind::Bayu_StandingDuration),
                NumberStat(ItemPower, BayuHazard::Bayu_TrapExplosionDamage)};
    }
    case EIT::t_Visa: {
        using Kind = VisaTraveler;
        // Visa's list departs from the order of the other travelers: the standing duration and the
        // cooldown come before the speed.
        return {HealthStat(Kind::Visa_Health, Kind::Visa_Health_Mod),
                NumberStat(Power, Kind::Visa_CollisionDamage, Kind::Visa_CollisionDamage_Mod),
                Standing(Kind::Visa_StandingDuration), NumberStat(Cooldown, Kind::Visa_WaveCooldown),
                SpeedStat(Kind::Visa_Speed)};
    }
    case EIT::t_Ospo: {
        using Kind = OspoTraveler;
        // Health, power, speed and standing duration, in that order, is the whole list for the
        // travelers from here to Ivan.
        return {HealthStat(Kind::Ospo_Health, Kind::Ospo_Health_Mod),
                NumberStat(Power, Kind::Ospo_CollisionDamage, Kind::Ospo_CollisionDamage_Mod),
                SpeedStat(Kind::Ospo_Speed), Standing(Kind::Ospo_StandingDuration)};
    }
    case EIT::t_Ark: {
        using Kind = ArkTraveler;
        return {HealthStat(Kind::Ark_Health, Kind::Ark_Health_Mod),
                NumberStat(Power, Kind::Ark_CollisionDamage, Kind::Ark_CollisionDamage_Mod), SpeedStat(Kind::Ark_Speed),
                Standing(Kind::Ark_StandingDuration)};
    }
    case EIT::t_Aros: {
        using Kind = ArosTraveler;
        return {HealthStat(Kind::Aros_Health, Kind::Aros_Health_Mod),
                NumberStat(Power, Kind::Aros_CollisionDamage, Kind::Aros_CollisionDamage_Mod),
                SpeedStat(Kind::Aros_Speed), Standing(Kind::Aros_StandingDuration)};
    }
    case EIT::t_Flikk: {
        using Kind = FlikkTraveler;
        return {HealthStat(Kind::Flikk_Health, Kind::Flikk_Health_Mod),
                NumberStat(Power, Kind::Flikk_CollisionDamage, Kind::Flikk_CollisionDamage_Mod),
                SpeedStat(Kind::Flikk_Speed), Standing(Kind::Flikk_StandingDuration)};
    }
    case EIT::t_Jade: {
        using Kind = JadeTraveler;
        return {HealthStat(Kind::Jade_Health, Kind::Jade_Health_Mod),
                NumberStat(Power, Kind::Jade_CollisionDamage, Kind::Jade_CollisionDamage_Mod),
                SpeedStat(Kind::Jade_Speed), Standing(Kind::Jade_StandingDuration)};
    }
    case EIT::t_Mars: {
        using Kind = MarsTraveler;
        return {HealthStat(Kind::Mars_Health, Kind::Mars_Health_Mod),
                NumberStat(Power, Kind::Mars_CollisionDamage, Kind::Mars_CollisionDamage_Mod),
                SpeedStat(Kind::Mars_Speed), Standing(Kind::Mars_StandingDuration)};
    }
    case EIT::t_Fiona: {
        using Kind = FionaTraveler;
        return {HealthStat(Kind::Fiona_Health, Kind::Fiona_Health_Mod),
                NumberStat(Power, Kind::Fiona_CollisionDamage, Kind::Fiona_CollisionDamage_Mod),
                SpeedStat(Kind::Fiona_Speed), Standing(Kind::Fiona_StandingDuration)};
    }
    case EIT::t_Duke: {
        using Kind = DukeTraveler;
        return {HealthStat(Kind::Duke_Health, Kind::Duke_Health_Mod),
                NumberStat(Power, Kind::Duke_CollisionDamage, Kind::Duke_CollisionDamage_Mod),
                SpeedStat(Kind::Duke_Speed), Standing(Kind::Duke_StandingDuration)};
    }
    case EIT::t_Ivan: {
        using Kind = IvanTraveler;
        return {HealthStat(Kind::Ivan_Health, Kind::Ivan_Health_Mod),
                NumberStat(Power, Kind::Ivan_CollisionDamage, Kind::Ivan_CollisionDamage_Mod),
                SpeedStat(Kind::Ivan_Speed), Standing(Kind::Ivan_StandingDuration)};
    }
    case EIT::c_Explosion:
        // The crystals show only their effect, without health, speed or standing duration.
        // Explosion and Heal are the two with a step per level.
        return {NumberStat(AreaDamage, ExplosionCrystal::ExplosionDamage, ExplosionCrystal::ExplosionDamage_Mod)};
    case EIT::c_Heal: return {NumberStat(Heal, HealCrystal::HealAmount, HealCrystal::HealAmount_Mod)};
    // Both boosts pass Multi in place of a step per level, as Yurra's boost does.
    case EIT::c_Power: return {NumberStat(PowerBoost, PowerCrystal::PowerBuffAmount, Multi)};
    case EIT::c_Speed: return {NumberStat(SpeedBoost, SpeedCrystal::SpeedBuffAmount, Multi)};
    // The 1 is written here and not read from a simulation class. It is the unboosted amount: the
    // card's description says that a boosted crystal grants 2.
    case EIT::c_Shield: return {NumberStat(Shield, F64(1))};
    case EIT::m_BananaTrooper: {
        using Kind = BananaTrooper;
        // The count is a literal, so a change to the number of troopers must also be made here and
        // in the description in EntityDisplayData.cpp, which says 5 too.
        return {NumberStat(MinionCount, F64(5)),
                NumberStat(Power, Kind::BananaTrooper_CollisionDamage, Kind::BananaTrooper_CollisionDamage_Mod),
                SpeedStat(Kind::BananaTrooper_JumpSpeed), Standing(Kind::BananaTrooper_StandingDuration)};
    }
    case EIT::m_RipeBanana: {
        using Kind = RipeBanana;
        // Power is the explosion damage against the nexus, the one thing this minion interacts
        // with by its description; the other two minions show their collision damage. The 2 is a
        // literal as well.
        return {NumberStat(MinionCount, F64(2)),
                NumberStat(Power, Kind::RipeBanana_NexusExplosionDamage, Kind::RipeBanana_NexusExplosionDamage_Mod),
                SpeedStat(Kind::RipeBanana_JumpSpeed), Standing(Kind::RipeBanana_StandingDuration)};
    }
    case EIT::m_PaintSpitter: {
        using Kind = PaintSpitter;
        return {NumberStat(MinionCount, F64(3)),
                NumberStat(Power, Kind::PaintSpitter_CollisionDamage, Kind::PaintSpitter_CollisionDamage_Mod),
                SpeedStat(Kind::PaintSpitter_JumpSpeed), Standing(Kind::PaintSpitter_StandingDuration)};
    }
    case EIT::s_Beam:
        // The 10 is a literal that stands apart from BeamSpell's constants, so it does not follow
        // a change made there.
        return {NumberStat(Power, BeamSpell::Beam_Damage, BeamSpell::Beam_Damage_Mod), NumberStat(HitCount, F64(10))};
    case EIT::s_Meteor:
        return {NumberStat(Power, MeteorSpell::Meteor_ExplosionDamage, MeteorSpell::Meteor_ExplosionDamage_Mod),
                SpeedStat(MeteorSpell::MeteorSpeed)};
    case EIT::s_Dissonance:
        return {NumberStat(SpeedNerf, Dissonance::SpeedNerf), NumberStat(PowerNerf, Dissonance::PowerNerf),
                NumberStat(StunDuration, Dissonance::StunDuration)};
    case EIT::b_BananaFarm: {
        using Kind = BananaFarm;
        // This building and Twin Cannon show only health and cooldown; Big Mage adds the power of
        // its explosion between them.
        return {HealthStat(Kind::BananaFarm_Health, Kind::BananaFarm_Health_Mod),
                NumberStat(Cooldown, Kind::NormalCooldown, Seconds)};
    }
    case EIT::b_TwinCannon: {
        using Kind = TwinCannon;
        return {HealthStat(Kind::TwinCannon_Health, Kind::TwinCannon_Health_Mod),
                NumberStat(Cooldown, Kind::NormalCooldown, Seconds)};
    }
    case EIT::b_BigMage: {
        using Kind = BigMage;
        return {HealthStat(Kind::BigMage_Health, Kind::BigMage_Health_Mod),
                NumberStat(Power, Kind::BigMage_ExplosionDamage, Kind::BigMage_ExplosionDamage_Mod),
                NumberStat(Cooldown, Kind::NormalCooldown, Seconds)};
    }
    }
    // Reached for Null, which breaks out of the switch, and for a value that matches no case; both
    // give a card without stats.
    return {};
}

} // namespace vexa
