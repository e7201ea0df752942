/*
 * Logs players in by a secret or by a user name and password, and checks the tokens that later
 * calls carry. Both logins end in Admit, which issues a token. The rows in the store decide in
 * Authenticate, while a copy in memory lets Screen and OwnerOf answer under _tokensLock alone.
 * After start-up that copy changes only in Committed, from what IssueToken has noted in
 * _changedTokens. SettleNewAccount must come after Committed, since it drops whatever has not been
 * moved across.
 */
#include "local-services/backend/Accounts.h"

#include "core/SharedTotal.h"
#include "local-services/backend/Refusals.h"
#include "platform/storage/Secrets.h"
#include "shared/functions/BackendKeys.h"

#include <fmt/core.h>

#include <utility>

namespace vexa::services {
namespace {

constexpr size_t IdBytes = 8;
constexpr size_t SaltBytes = 16;
constexpr size_t TokenBytes = 32;
constexpr size_t MinSecretLength = 32;
constexpr size_t MinPasswordLength = 6;
// Longer names are refused before they are counted, so this also bounds the keys that
// _passwordLoginsByName holds.
constexpr size_t MaxUserNameLength = 64;
// Exclusive: the numbers in new names run from 0 to 9999, which fills the four digits.
constexpr int NameNumberLimit = 10'000;

CallRefused Unauthorized(PlayFabErrorCode code, std::string message) {
    return CallRefused{HttpStatus::Unauthorized, code, std::move(message)};
}

} // namespace

Accounts::Accounts(BackendContext& context) : _context(context) {
    const MutexLock lock(_tokensLock);
    try {
        // A token is still good at the very count in expires_at; Authenticate and Screen draw the
        // line at the same place.
        Rows tokens = _context.Store.Query("SELECT token_hash, entity_id, expires_at FROM tokens WHERE expires_at >= ?",
                                           _context.Now().time_since_epoch().count());
        while (tokens.Next()) {
            const std::string hash = tokens.Text(0);
            LiveToken& token = _liveTokens[hash] = {tokens.Text(1), tokens.Integer(2)};
            _tokensByOwner[token.EntityId].push_back(hash);
        }
        // Set only once every row has been read. With half the tokens in memory, Screen would
        // refuse players whose tokens the store still holds.
        _isScreening = true;
    } catch (const StoreError&) {
        // Every call still meets the store, which refuses what it must.
        _liveTokens.clear();
        _tokensByOwner.clear();
    }
}

LoginResult Accounts::LoginWithSecret(const std::string& secret, bool createAccount, const std::string& callerAddress) {
    if (secret.size() < MinSecretLength) {
        throw CallRefused{HttpStatus::BadRequest, PlayFabErrorCode::InvalidParams,
                          "The code is too short to be secret"};
    }

    // The hash is the key of the row, so it has no salt: the same secret must lead to the same row
    // each time.
    const std::string hash = Sha256Hex(secret);
    if (Rows known = _context.Store.Query("SELECT entity_id FROM secret_logins WHERE secret_hash = ?", hash);
        known.Next()) {
        return Admit(known.Text(0));
    }
    if (!createAccount) throw CallRefused{HttpStatus::BadRequest, PlayFabErrorCode::AccountNotFound, "No such account"};

    // Counted before anything is written, so an address over its limit leaves no player behind.
    CountNewAccount(callerAddress);
    const std::string entityId = CreatePlayer();
    _context.Store.Execute("INSERT INTO secret_logins VALUES (?, ?)", hash, entityId);
    return Admit(entityId);
}

LoginResult Accounts::LoginWithPassword(const std::string& userName, const std::string& password,
                                        const std::string& callerAddress) {
    const CallRefused refusal{HttpStatus::BadRequest, PlayFabErrorCode::InvalidUsernameOrPassword,
                              "Invalid user name or password"};
    // Refused before the limits below, so a malformed login uses up none of them. A wrong password
    // gets the same answer, and does count.
    if (userName.empty() || userName.size() > MaxUserNameLength || password.size() < MinPasswordLength) throw refusal;
    // An address that is over its limit is refused before it can use up the name's.
    const Clock::TimePoint now = _context.Time.Now();
    // Correct logins count as well, since the count comes before the password is hashed and
    // compared. The order matters: when the address is refused, the name's limit is not touched.
    if (!_passwordLoginsByAddress.TryCount(SharedTotal::GroupOf(callerAddress), now) ||
        !_passwordLoginsByName.TryCount(userName, now)) {
        throw CallRefused{HttpStatus::Forbidden, PlayFabErrorCode::NotAuthorized, "Too many logins; try again shortly"};
    }

    Rows known = _context.Store.Query("SELECT salt, password_hash, entity_id FROM password_logins WHERE user_name = ?",
                                      userName);
    if (known.Next()) {
        // The stored salt must go into the hash again, or the right password would not match
        // either.
        if (PasswordHashHex(password, known.Text(0)) != known.Text(1)) throw refusal;
        return Admit(known.Text(2));
    }

    // Nobody holds the name yet, so this password becomes its password.
    CountNewAccount(callerAddress);
    const std::string entityId = CreatePlayer();
    const std::string salt = SecureRandomHex(SaltBytes);
    _context.Store.Execute("INSERT INTO password_logins VALUES (?, ?, ?, ?)", userName, salt,
                           PasswordHashHex(password, salt), entityId);
    return Admit(entityId);
}

std::string Accounts::Authenticate(const std::string& token, Database& store) {
    if (token.empty()) throw Unauthorized(PlayFabErrorCode::NotAuthenticated, "This call needs a token");

    Rows known = store.Query("SELECT entity_id, expires_at FROM tokens WHERE token_hash = ?", Sha256Hex(token));
    // Rows that IssueToken has deleted end up here too, so a token pushed out by newer ones is
    // reported as unknown, not as expired.
    if (!known.Next()) throw Unauthorized(PlayFabErrorCode::EntityTokenInvalid, "The token is not known");
    if (known.Integer(1) < _context.Now().time_since_epoch().count()) {
        throw Unauthorized(PlayFabErrorCode::EntityTokenExpired, "The token has expired");
    }
    return known.Text(0);
}

void Accounts::Screen(const std::string& token) const {
    if (token.empty()) throw Unauthorized(PlayFabErrorCode::NotAuthenticated, "This call needs a token");
    // Hashed before the lock is taken, so that other threads wait only for the look into the map.
    const std::string hash = Sha256Hex(token);
    const MutexLock lock(_tokensLock);
    // Without a full copy, an unknown hash proves nothing, so the call goes on to Authenticate.
    if (!_isScreening) return;
    const auto known = _liveTokens.find(hash);
    if (known == _liveTokens.end()) throw Unauthorized(PlayFabErrorCode::EntityTokenInvalid, "The token is not known");
    if (known->second.ExpiresAt < _context.Now().time_since_epoch().count()) {
        throw Unauthorized(PlayFabErrorCode::EntityTokenExpired, "The token has expired");
    }
}

// Expiry is not looked at: an expired token that is still in memory names its owner here, so the
// answer does not admit anyone.
std::optional<std::string> Accounts::OwnerOf(const std::string& token) const {
    const std::string hash = Sha256Hex(token);
    const MutexLock lock(_tokensLock);
    if (!_isScreening) return std::nullopt;
    const auto known = _liveTokens.find(hash);
    if (known == _liveTokens.end()) return std::nullopt;
    return known->second.EntityId;
}

void Accounts::Committed() {
    // Emptied as it is taken, so the SettleNewAccount that follows finds nothing to drop.
    const auto changed = std::exchange(_changedTokens, {});
    const MutexLock lock(_tokensLock);
    for (const auto& [entityId, tokens] : changed) {
        std::vector<std::string>& owned = _tokensByOwner[entityId];
        // The player's whole set is replaced, which is how ended tokens leave memory. If a player
        // held A, B, C and D and a login added E, the new list is B, C, D and E, and A is gone.
        for (const std::string& hash : owned) _liveTokens.erase(hash);
        owned.clear();
        for (const auto& [hash, token] : tokens) {
            _liveTokens[hash] = token;
            owned.push_back(hash);
        }
        // The lookup above makes an entry for a player who had none; one left without tokens is
        // not kept.
        if (owned.empty()) _tokensByOwner.erase(entityId);
    }
}

GetEntityTokenResponse Accounts::IssueToken(const std::string& entityId) {
    const std::string token = SecureRandomHex(TokenBytes);
    const auto now = _context.Now();
    const auto expiry = now + TokenLifetime;
    // Inserted before the older ones are pruned, so the new token is among the newest four: with
    // four live ones already there, the oldest goes.
    _context.Store.Execute("INSERT INTO tokens VALUES (?, ?, ?)", Sha256Hex(token), entityId,
                           expiry.time_since_epoch().count());
    // Every token lives as long, so the newest are those that expire last; the rowid orders those of one second.
    _context.Store.Execute(
        "DELETE FROM tokens WHERE entity_id = ? AND (expires_at < ? OR token_hash NOT IN "
        "(SELECT token_hash FROM tokens WHERE entity_id = ? ORDER BY expires_at DESC, rowid DESC LIMIT ?))",
        entityId, now.time_since_epoch().count(), entityId, int64_t{MaxLiveTokensPerPlayer});

    // What the player holds once this call is committed.
    auto& held = _changedTokens[entityId];
    // A second token in the same call starts the list afresh; the query below reads everything the
    // player holds, the first token included.
    held.clear();
    Rows live = _context.Store.Query("SELECT token_hash, expires_at FROM tokens WHERE entity_id = ?", entityId);
    while (live.Next()) held.push_back({live.Text(0), {entityId, live.Integer(1)}});
    return {{entityId, BuiltInPfTypes::TitlePlayer}, token, expiry};
}

void Accounts::CountNewAccount(const std::string& callerAddress) {
    // Every call that reaches the services through a socket has an address; only a test drives them without one.
    if (callerAddress.empty()) return;
    // A household or a rented machine is given a whole IPv6 /64, and may call from any address in it.
    const std::string household = SharedTotal::GroupOf(callerAddress);
    const Clock::TimePoint now = _context.Time.Now();
    // The game shows the refusal on its boot screen, so it says how long the player is to wait before starting again.
    if (!_newAccountsAMinute.TryCount(household, now)) {
        throw CallRefused{HttpStatus::Forbidden, PlayFabErrorCode::NotAuthorized,
                          "Too many new accounts from this address this minute; try again in a minute"};
    }
    if (!_newAccountsADay.TryCount(household, now)) {
        throw CallRefused{HttpStatus::Forbidden, PlayFabErrorCode::NotAuthorized,
                          "Too many new accounts from this address today; try again tomorrow"};
    }
    // Set only after both limits have counted, so SettleNewAccount takes one back from each of
    // them or from neither.
    _newAccountFrom = household;
}

void Accounts::SettleNewAccount(bool isAnswered) {
    // Tokens of a call that was not committed were never there.
    _changedTokens.clear();
    // Taken out whatever the outcome, so that a later call cannot give back this one's count.
    const std::optional<std::string> address = std::exchange(_newAccountFrom, std::nullopt);
    if (!address || isAnswered) return;
    _newAccountsAMinute.Uncount(*address);
    _newAccountsADay.Uncount(*address);
}

std::string Accounts::CreatePlayer() {
    Player player{SecureRandomHex(IdBytes), SecureRandomHex(IdBytes), _context.Now(), _context.Title.NewPlayer};
    // A draw of 42 gives Player0042. Nothing checks whether another player has the name, so names
    // may repeat; the entity id tells players apart.
    player.Data.DisplayName = fmt::format("Player{:04}", _context.Chance.Shown.Below(NameNumberLimit));
    _context.Players.Save(player);
    return player.EntityId;
}

bool Accounts::RateLimits::TryCount(const std::string& key, Clock::TimePoint now) {
    // Sweeps at most once a window, so a key may outlast its window. With 60 seconds, a key last
    // counted at 10 survives a sweep at 60, being 50 old, and goes at 120.
    if (now >= _nextSweep) {
        std::erase_if(_counts, [&](const auto& entry) { return now - entry.second.Last >= _window; });
        _nextSweep = now + _window;
    }
    Counted& counted = _counts.try_emplace(key, Counted{RateLimit(_maxPerWindow, _window), now}).first->second;
    // Refused tries move this too, so a key that keeps trying is not swept and keeps its limit.
    counted.Last = now;
    return counted.Limit.TryCount(now);
}

void Accounts::RateLimits::Uncount(const std::string& key) {
    // The key may have been swept since it was counted; then there is nothing to take back.
    if (const auto counted = _counts.find(key); counted != _counts.end()) counted->second.Limit.Uncount();
}

LoginResult Accounts::Admit(const std::string& entityId) {
    // Braces evaluate from left to right, so if the player cannot be loaded, no token is issued.
    return {_context.Players.Load(entityId).AccountId, IssueToken(entityId)};
}

} // namespace vexa::services
