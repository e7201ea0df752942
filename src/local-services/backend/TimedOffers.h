#pragma once

#include "local-services/backend/BackendContext.h"

namespace vexa::services {

/// Gives the player new daily, weekly and monthly offers wherever the old ones have expired.
///
/// Call it only when the client is about to be told. A client names an offer by its place and may send a purchase
/// hours after making it, so until then the offers that it knows must stay on sale.
void RenewTimedOffers(BackendContext& context, FlatGetDataResult& player);

/// Whether `RenewTimedOffers` would change anything, without drawing.
bool AreTimedOffersDue(const BackendContext& context, const FlatGetDataResult& player);

} // namespace vexa::services
