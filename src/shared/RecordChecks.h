#pragma once

#include "shared/records/MatchReplayEntry.h"
#include "shared/records/Team.h"
#include "shared/rewards/GiftMailBox.h"
#include "shared/store/StandardStore.h"

namespace vexa {

// The values that the readers of envelopes and of JSON refuse, so that the game may index its tables with the rest.
// Each of these throws `RecordError`.

void CheckPossible(EIT eit);
void CheckPossible(ProfilePictureId picture);
void CheckPossible(CurrencyType currency);
void CheckPossible(MarbleType marble);
void CheckPossible(MessageType message);
void CheckPossible(StandardShopType shop);
void CheckPossible(const TeamMember& member);
void CheckPossible(const TeamMemberEntry& member);
void CheckPossible(const TimelineEventEntry& event);
void CheckPossible(const MatchReplayEntry& replay);
void CheckPossible(const EntityItemInstance& card);
/// A type that this version does not know passes: it is shown and granted as nothing.
void CheckPossible(const Content& content);
void CheckPossible(const Cost& cost);

/// `value`, once it has passed whichever check there is for its type.
template <class T>
T Checked(T value) {
    if constexpr (requires { CheckPossible(value); }) {
        CheckPossible(value);
    }
    return value;
}

} // namespace vexa
