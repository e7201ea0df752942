#pragma once

#include "client/data/player/PlayerProfile.h"
#include "shared/economy/Inventory.h"

#include <utility>

namespace vexa {

/// What a match won or lost.
struct StatDeltas {
    int TrophyDelta = 0;
    int PassDelta = 0;
    int CoinDelta = 0;

    bool operator==(const StatDeltas&) const = default;
};

/// Applies the rewards of a networked match, and remembers them until the menu has shown them.
class GameRewardManager {
public:
    GameRewardManager(PlayerProfile& profile, Inventory& inventory) : _profile(profile), _inventory(inventory) {}

    void SetAndApplyStatDeltas(int trophyDelta, int passDelta, int coinDelta) {
        _deltas = {trophyDelta, passDelta, coinDelta};
        _profile.ApplyTrophyDelta(trophyDelta);
        _profile.ApplyPassDelta(passDelta);
        _inventory.ProcessCoinDelta(coinDelta);
    }

    /// The last match's deltas, which the profile and the balances already include. A second call gives zeros.
    StatDeltas ExtractDeltas() { return std::exchange(_deltas, {}); }

private:
    PlayerProfile& _profile;
    Inventory& _inventory;
    StatDeltas _deltas;
};

} // namespace vexa
