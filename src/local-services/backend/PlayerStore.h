#pragma once

#include "platform/storage/Database.h"
#include "shared/player/FlatGetDataResult.h"

#include <chrono>
#include <optional>
#include <vector>

namespace vexa::services {

/// All that the backend keeps about one player.
struct Player {
    std::string EntityId;
    std::string AccountId;
    std::chrono::sys_seconds LastLogin;

    /// What belongs to the player; the title's shops and the ticket are added on the way out.
    FlatGetDataResult Data;

    const Team& CurrentTeam() const { return Data.Teams.at(Data.TeamIndex); }
    std::string DisplayName() const { return Data.DisplayName.value_or(""); }
    EIT FavoriteCard() const;
};

/// A player's row is there but cannot be read: the store is damaged at that place. Such a player is never taken for
/// one who is not there, which would make them new.
class DamagedPlayer : public std::runtime_error {
public:
    DamagedPlayer(const std::string& entityId, const std::string& cause);

    const std::string& EntityId() const { return _entityId; }

private:
    std::string _entityId;
};

/// A player who must be there is not: an id from elsewhere in the store names nobody.
class MissingPlayer : public std::runtime_error {
public:
    explicit MissingPlayer(const std::string& entityId);
};

/// Reads and writes players. A row that cannot be read throws `DamagedPlayer`; the lists leave it out, and log it.
class PlayerStore {
public:
    explicit PlayerStore(Database& database) : _database(database) {}

    std::optional<Player> Find(const std::string& entityId);

    /// Those of the players who exist, in the order asked for, in one query; those whose data cannot be read are left
    /// out, and logged.
    std::vector<Player> FindEach(const std::vector<std::string>& entityIds);

    /// For a player who must exist; throws `MissingPlayer` otherwise.
    Player Load(const std::string& entityId);

    void Save(const Player& player);

    std::vector<Player> ByTrophies(int skipped, int count);
    std::vector<Player> ByLatestLogin(int skipped, int count);

private:
    Database& _database;
};

} // namespace vexa::services
