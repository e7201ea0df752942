#include "local-services/backend/MatchLedger.h"

#include "core/GameLog.h"

namespace vexa::services {
namespace {

void Apply(const PlayerOutcome& outcome, FlatGetDataResult& player) {
    player.CurrentTrophies += outcome.Trophies;
    player.HighestTrophies = std::max(player.HighestTrophies, player.CurrentTrophies);
    player.PassPoints += outcome.PassPoints;
    player.Currencies.at(static_cast<size_t>(CurrencyType::Coin)) += outcome.Coins;
    if (outcome.Result == MatchResult::Win) ++player.TotalWins;

    for (const EIT launched : outcome.LaunchedCards) {
        if (EntityItemInstance* card = FindEntityItem(player.EntityItems, launched)) ++card->TimesUsed;
    }
}

} // namespace

void MatchLedger::Credit(MatchOutcome outcome) {
    _owed.push_back(std::move(outcome));
    Update();
}

void MatchLedger::Update() {
    if (_context.Time.Now() < _nextTry) return;
    try {
        for (; !_owed.empty(); _owed.pop_front()) Book(_owed.front());
    } catch (const std::exception& error) {
        GameLog::Error("A match could not be credited yet: {}", error.what());
        _nextTry = _context.Time.Now() + RetryInterval;
    }
}

void MatchLedger::Book(const MatchOutcome& outcome) {
    Transaction transaction(_context.Store);
    for (const PlayerOutcome& share : outcome) {
        Player player = _context.Players.Load(share.EntityId);
        Apply(share, player.Data);
        _context.Players.Save(player);
    }
    transaction.Commit();
}

} // namespace vexa::services
