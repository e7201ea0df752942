#pragma once

namespace vexa {

/// The class shown on a card.
enum class EntityClass { Traveler, Crystal, Minion, Spell, Building };

} // namespace vexa
