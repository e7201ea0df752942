#include "bot/EntityGuide.h"

#include "bot/FieldEvaluation.h"
#include "core/Errors.h"

namespace vexa {
namespace {

/// Stays near home until two of its own hold the field, then goes for the other end.
UsageEvaluation BasicTravelerUsage(const FieldEvaluation& field) {
    const bool holdsField = field.AllyEval().TravelerAndBuildingCount() >= 2;
    return {1, {holdsField ? UsageDirection::HighAngle : UsageDirection::AsideAllyNexus}};
}

constexpr EntityUsage TravelerUsages[] = {BasicTravelerUsage};

} // namespace

EntityGuide EntityGuide::GetGuide(EIT eit) {
    if (eit > LastCard) throw ArgumentOutOfRange("eit");
    if (eit >= EIT::t_Yurra && eit <= EIT::t_Ivan) return {TravelerUsages};
    return {};
}

} // namespace vexa
