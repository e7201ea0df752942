#pragma once

namespace vexa {

/// The badges of the trophy road.
enum class RankingUiType { Bronze, Silver, Gold, Champion, Legendary };

} // namespace vexa
