#include "local-services/backend/PlayerStore.h"

#include "shared/envelope/Envelope.h"

#include <algorithm>

namespace vexa::services {
namespace {

enum Column { EntityId, AccountId, Trophies, LastLogin, Data };

std::vector<Player> ReadPlayers(Rows rows) {
    std::vector<Player> players;
    while (rows.Next()) {
        players.push_back({rows.Text(EntityId), rows.Text(AccountId),
                           std::chrono::sys_seconds(std::chrono::seconds(rows.Integer(LastLogin))),
                           ReadFlatBuffer<FlatGetDataResult>(rows.Blob(Data))});
    }
    return players;
}

} // namespace

EIT Player::FavoriteCard() const {
    const auto mostUsed = std::ranges::max_element(Data.EntityItems, {}, &EntityItemInstance::TimesUsed);
    return mostUsed == Data.EntityItems.end() ? EIT::Null : mostUsed->EntityItemType;
}

std::optional<Player> PlayerStore::Find(const std::string& entityId) {
    auto players = ReadPlayers(_database.Query("SELECT * FROM players WHERE entity_id = ?", entityId));
    if (players.empty()) return std::nullopt;
    return std::move(players.front());
}

void PlayerStore::Save(const Player& player) {
    _database.Execute("INSERT INTO players VALUES (?1, ?2, ?3, ?4, ?5) "
                      "ON CONFLICT DO UPDATE SET trophies = ?3, last_login = ?4, data = ?5",
                      player.EntityId, player.AccountId, player.Data.CurrentTrophies,
                      player.LastLogin.time_since_epoch().count(), WriteFlatBuffer(player.Data));
}

std::vector<Player> PlayerStore::ByTrophies(int skipped, int count) {
    return ReadPlayers(
        _database.Query("SELECT * FROM players ORDER BY trophies DESC, entity_id LIMIT ? OFFSET ?", count, skipped));
}

std::vector<Player> PlayerStore::ByLatestLogin(int skipped, int count) {
    return ReadPlayers(
        _database.Query("SELECT * FROM players ORDER BY last_login DESC, entity_id LIMIT ? OFFSET ?", count, skipped));
}

} // namespace vexa::services
