#pragma once

#include <string>
#include <utility>

namespace vexa {

/// The protected place for the player's password. This machine has no key ring, so it never leaves memory.
class CredentialStorage {
public:
    /// Empty when none is kept.
    const std::string& Password() const { return _password; }

    void SetPassword(std::string password) { _password = std::move(password); }

private:
    std::string _password;
};

} // namespace vexa
