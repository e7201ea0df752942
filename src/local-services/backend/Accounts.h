#pragma once

#include "core/Mutex.h"
#include "local-services/RateLimit.h"
#include "local-services/backend/BackendContext.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vexa::services {

/// Who a caller is: logins, new players and tokens. Only hashes of what proves it are stored. A refusal is thrown
/// as `CallRefused`.
class Accounts {
public:
    static constexpr std::chrono::days TokenLifetime{30};

    /// A client keeps one token, and the one before it stays in use while a renewal's answer is on its way or lost.
    /// Four leave room for a player on two devices, each with a renewal lost; a fifth login ends the oldest token.
    static constexpr int MaxLiveTokensPerPlayer = 4;

    /// Password logins are counted per address, which keeps one caller from hashing passwords all the time, and per
    /// user name, which slows guessing one player's password from many addresses. A name takes twice what an
    /// address does, so that no single caller can use up a name's logins and lock its owner out.
    static constexpr int MaxPasswordLoginsPerAddress = 5;
    static constexpr int MaxPasswordLoginsPerName = 2 * MaxPasswordLoginsPerAddress;

    /// New accounts are counted per address, since each takes room on the disk for good. A household starts a few
    /// devices at once, and a few more in an evening; one caller cannot fill the disk at that pace.
    static constexpr int MaxNewAccountsPerAddressAMinute = 5;
    static constexpr int MaxNewAccountsPerAddressADay = 30;

    /// Reads the live tokens of the store into memory.
    explicit Accounts(BackendContext& context);

    /// There is no account service here to vouch for a code, so the code itself is the player's lasting secret.
    /// `callerAddress` is empty where no socket carried the call.
    LoginResult LoginWithSecret(const std::string& secret, bool createAccount, const std::string& callerAddress);

    /// The first login under a user name claims it. `callerAddress` is empty where no socket carried the call.
    LoginResult LoginWithPassword(const std::string& userName, const std::string& password,
                                  const std::string& callerAddress);

    /// The entity id of the token's owner, looked up through `store`, which may be a reader.
    std::string Authenticate(const std::string& token, Database& store);

    /// Throws the refusal that `Authenticate` would, for a token that is missing, unknown or expired, as far as the
    /// tokens in memory show: from any thread, with no store and no turn, so that made-up tokens cost nothing but the
    /// look. A token that memory knows is still checked against the store by `Authenticate`.
    void Screen(const std::string& token) const EXCLUDES(_tokensLock);

    /// Whose the token is, as the tokens in memory show it: none for one that memory does not know, or while nothing
    /// is screened.
    std::optional<std::string> OwnerOf(const std::string& token) const EXCLUDES(_tokensLock);

    /// Called by the writer once the call's transaction is committed: the tokens that it issued or ended count from
    /// now.
    void Committed() EXCLUDES(_tokensLock);

    /// Called by the writer at the end of each call: a new account that the call counted stays counted only if the
    /// call was answered as done. One that the store could not save made nothing, and its client sends it again.
    void SettleNewAccount(bool isAnswered);

    /// The newest few older tokens stay good until they expire, since this answer may never arrive.
    GetEntityTokenResponse IssueToken(const std::string& entityId);

private:
    /// A `RateLimit` for each key, forgetting keys that have not been counted for a window.
    class RateLimits {
    public:
        explicit RateLimits(int maxPerWindow, std::chrono::seconds window = RateLimit::Window)
            : _maxPerWindow(maxPerWindow), _window(window) {}

        bool TryCount(const std::string& key, Clock::TimePoint now);
        void Uncount(const std::string& key);

    private:
        struct Counted {
            RateLimit Limit;
            Clock::TimePoint Last;
        };

        int _maxPerWindow;
        std::chrono::seconds _window;
        std::map<std::string, Counted> _counts;
        Clock::TimePoint _nextSweep;
    };

    struct LiveToken {
        std::string EntityId;
        int64_t ExpiresAt;
    };

    /// Throws `CallRefused` if the address has made as many accounts as it may for now.
    void CountNewAccount(const std::string& callerAddress);
    std::string CreatePlayer();
    LoginResult Admit(const std::string& entityId);

    BackendContext& _context;
    RateLimits _passwordLoginsByAddress{MaxPasswordLoginsPerAddress};
    RateLimits _passwordLoginsByName{MaxPasswordLoginsPerName};
    RateLimits _newAccountsAMinute{MaxNewAccountsPerAddressAMinute, std::chrono::minutes(1)};
    RateLimits _newAccountsADay{MaxNewAccountsPerAddressADay, std::chrono::days(1)};
    /// The address that the call under way has counted a new account against, until the call is settled.
    std::optional<std::string> _newAccountFrom;

    /// Every live token as the store holds it after its last commit, by the hash of the token, and by owner. Without
    /// them, as when the store could not be read as the services started, nothing is screened.
    mutable Mutex _tokensLock;
    bool _isScreening GUARDED_BY(_tokensLock) = false;
    std::unordered_map<std::string, LiveToken> _liveTokens GUARDED_BY(_tokensLock);
    std::unordered_map<std::string, std::vector<std::string>> _tokensByOwner GUARDED_BY(_tokensLock);
    /// The tokens that each player whose tokens the call under way has changed holds now, by hash; the writer's alone.
    std::map<std::string, std::vector<std::pair<std::string, LiveToken>>> _changedTokens;
};

} // namespace vexa::services
