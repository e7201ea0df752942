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

/// Reads and writes players.
class PlayerStore {
public:
    explicit PlayerStore(Database& database) : _database(database) {}

    std::optional<Player> Find(const std::string& entityId);

    /// For a player who must exist.
    Player Load(const std::string& entityId) { return Find(entityId).value(); }

    void Save(const Player& player);

    std::vector<Player> ByTrophies(int skipped, int count);
    std::vector<Player> ByLatestLogin(int skipped, int count);

private:
    Database& _database;
};

} // namespace vexa::services
