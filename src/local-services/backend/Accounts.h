#pragma once

#include "local-services/RateLimit.h"
#include "local-services/backend/BackendContext.h"

namespace vexa::services {

/// Who a caller is: logins, new players and tokens. Only hashes of what proves it are stored. A refusal is thrown
/// as `CallRefused`.
class Accounts {
public:
    static constexpr std::chrono::days TokenLifetime{30};

    /// For all callers together: it slows guessing, and every match waits while a password is being hashed.
    static constexpr int MaxPasswordLoginsPerWindow = 5;

    explicit Accounts(BackendContext& context) : _context(context) {}

    /// There is no account service here to vouch for a code, so the code itself is the player's lasting secret.
    LoginResult LoginWithSecret(const std::string& secret, bool createAccount);

    /// The first login under a user name claims it.
    LoginResult LoginWithPassword(const std::string& userName, const std::string& password);

    /// The entity id of the token's owner.
    std::string Authenticate(const std::string& token);

    /// Older tokens stay good until they expire, since this answer may never arrive.
    GetEntityTokenResponse IssueToken(const std::string& entityId);

private:
    std::string CreatePlayer();
    LoginResult Admit(const std::string& entityId);

    BackendContext& _context;
    RateLimit _passwordLogins{MaxPasswordLoginsPerWindow};
};

} // namespace vexa::services
