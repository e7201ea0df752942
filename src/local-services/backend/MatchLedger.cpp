/*
 * Books the results of finished matches into the players' stored data, in the order in which they
 * were handed in. Credit queues an outcome and tries at once; Update works through the queue and
 * has to be called again for whatever a failure left behind. Book writes all shares of a match and
 * its id in one transaction, which is what keeps a repeated try from paying twice.
 */
#include "local-services/backend/MatchLedger.h"

#include "core/GameLog.h"

namespace vexa::services {
namespace {

void Apply(const PlayerOutcome& outcome, FlatGetDataResult& player) {
    player.CurrentTrophies += outcome.Trophies;
    // Runs after the trophies are added: at 95 with a highest of 100, a gain of 30 makes both 125,
    // while a loss leaves the highest at 100.
    player.HighestTrophies = std::max(player.HighestTrophies, player.CurrentTrophies);
    player.PassPoints += outcome.PassPoints;
    player.Currencies.at(static_cast<size_t>(CurrencyType::Coin)) += outcome.Coins;
    if (outcome.Result == MatchResult::Win) ++player.TotalWins;
    if (outcome.MissedItsEnd) ++player.MatchesEndedForNothing;

    for (const EIT launched : outcome.LaunchedCards) {
        if (EntityItemInstance* card = FindEntityItem(player.EntityItems, launched)) ++card->TimesUsed;
    }
}

} // namespace

MatchLedger::MatchLedger(BackendContext& context) : _context(context) {
    _context.Store.Execute("CREATE TABLE IF NOT EXISTS credited_matches (match_id TEXT PRIMARY KEY)");
}

void MatchLedger::Credit(MatchOutcome outcome) {
    _owed.push_back(std::move(outcome));
    Update();
}

void MatchLedger::Update() {
    if (_context.Time.Now() < _nextTry) return;
    try {
        // A match leaves the queue only after Book and Credited have both returned. If either
        // throws, it stays in front, the later ones wait behind it, and Credited may be raised for
        // it again.
        for (; !_owed.empty(); _owed.pop_front()) {
            Book(_owed.front());
            Credited.Raise(_owed.front().MatchId);
            if (_failedTries > 0) {
                GameLog::Info("Matches are credited again, after {} tries that failed", _failedTries);
                _failedTries = 0;
            }
        }
    } catch (const std::exception& error) {
        if (_failedTries++ == 0) {
            GameLog::Error("A match could not be credited yet, and is tried again every second: {}", error.what());
        }
        _nextTry = _context.Time.Now() + RetryInterval;
    }
}

bool MatchLedger::HasCredited(const std::string& matchId) {
    try {
        return _context.Store.Query("SELECT 1 FROM credited_matches WHERE match_id = ?", matchId).Next();
    } catch (const StoreError&) {
        return false;
    }
}

void MatchLedger::Book(const MatchOutcome& outcome) {
    Transaction transaction(_context.Store);
    // Leaving without Commit is fine here, as nothing has been written yet.
    if (_context.Store.Query("SELECT 1 FROM credited_matches WHERE match_id = ?", outcome.MatchId).Next()) return;

    for (const PlayerOutcome& share : outcome.Players) {
        // A match that ended for nothing, or one that a player never came to, leaves their data as it was, but for
        // a note that it ended so, for one who was away then and is to be told.
        if (share.LeavesTheDataAsItWas()) continue;

        std::optional<Player> player;
        try {
            player = _context.Players.Find(share.EntityId);
            if (!player) {
                GameLog::Warning("Match {} is settled without player {}, whom the store no longer knows",
                                 outcome.MatchId, share.EntityId);
                continue;
            }
        } catch (const DamagedPlayer& error) {
            GameLog::Error("Match {} is settled without player {}: {}", outcome.MatchId, share.EntityId, error.what());
            continue;
        }
        Apply(share, player->Data);
        _context.Players.Save(*player);
    }
    // Stored in the same transaction as the players, so the id is there exactly when their shares
    // are.
    _context.Store.Execute("INSERT INTO credited_matches (match_id) VALUES (?)", outcome.MatchId);
    transaction.Commit();
}

} // namespace vexa::services
