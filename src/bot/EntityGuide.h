#pragma once

#include "bot/UsageInstruction.h"
#include "shared/records/EIT.h"

#include <span>

namespace vexa {

class FieldEvaluation;

/// One way to play a card now, and how good the bot thinks it is.
struct UsageEvaluation {
    float Weight = 0;
    vexa::UsageInstruction UsageInstruction;
};

using EntityUsage = UsageEvaluation (*)(const FieldEvaluation&);

/// The ways in which the bot knows to play a card.
struct EntityGuide {
    std::span<const EntityUsage> Usages;

    static EntityGuide GetGuide(EIT eit);
};

} // namespace vexa
