/*
 * Keeps each player as a row in the players table, with a checksum of that row in a second table.
 * Save writes both, and each read joins them and passes through ReadPlayer, which compares the
 * checksum before it unpacks the data. A single lookup reports an unreadable row as DamagedPlayer,
 * while the lists skip it and log its id. Trophies and last login have columns of their own beside
 * the packed data, which lets the two rankings sort in SQL.
 */
#include "local-services/backend/PlayerStore.h"

#include "core/GameLog.h"
#include "platform/storage/Secrets.h"
#include "shared/RecordError.h"
#include "shared/envelope/Envelope.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexa::services {
namespace {

// The values are column indexes into the result of SELECT_PLAYERS, so the two must change
// together.
enum Column { EntityId, AccountId, Trophies, LastLogin, Data, Checksum };

/// Of every column, so that a changed byte anywhere in the row is seen, also one that would still read as a player.
std::string ChecksumOf(std::string_view entityId, std::string_view accountId, int64_t trophies, int64_t lastLogin,
                       std::span<const uint8_t> data) {
    // The line breaks keep neighbouring fields apart: without them, trophies 1 and login 23 would
    // hash like 12 and 3. Any change to this format makes the checksums already stored fail to
    // match.
    return Sha256Hex(fmt::format("{}\n{}\n{}\n{}\n{}", entityId, accountId, trophies, lastLogin,
                                 std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
}

/// Each player's columns in `Column`'s order, with their checksum.
#define SELECT_PLAYERS                                                                                                 \
    "SELECT players.entity_id, players.account_id, players.trophies, players.last_login, players.data, "               \
    "player_checksums.checksum FROM "

Player ReadPlayer(const Rows& rows) {
    // Read outside the try, since the handler needs the id to name the player.
    const std::string entityId = rows.Text(EntityId);
    try {
        // Rows written before the checksum was kept, or since by an older version, have none, and are taken as they
        // read.
        const std::string checksum = rows.Text(Checksum);
        if (!checksum.empty() && checksum != ChecksumOf(entityId, rows.Text(AccountId), rows.Integer(Trophies),
                                                        rows.Integer(LastLogin), rows.Blob(Data))) {
            throw RecordError("its checksum does not match");
        }
        return {entityId, rows.Text(AccountId), std::chrono::sys_seconds(std::chrono::seconds(rows.Integer(LastLogin))),
                ReadFlatBuffer<FlatGetDataResult>(rows.Blob(Data))};
    } catch (const std::exception& error) {
        throw DamagedPlayer(entityId, error.what());
    }
}

/// One damaged player keeps nobody else out of a list.
std::vector<Player> ReadPlayers(Rows rows) {
    std::vector<Player> players;
    std::vector<std::string> damaged;
    while (rows.Next()) {
        // Only reading a row is guarded. A failure of Next itself leaves the function and ends the
        // whole list, which FindEach answers by asking for the players one by one.
        try {
            players.push_back(ReadPlayer(rows));
        } catch (const DamagedPlayer& error) {
            damaged.push_back(error.EntityId());
        }
    }
    if (!damaged.empty()) {
        GameLog::Error("Left out of a list of players, since their data cannot be read: {}", fmt::join(damaged, ", "));
    }
    return players;
}

} // namespace

EIT Player::FavoriteCard() const {
    // Among equally used cards the first one wins, so a player who has used none gets the first
    // item they hold. An empty list gives the end iterator, and so Null.
    const auto mostUsed = std::ranges::max_element(Data.EntityItems, {}, &EntityItemInstance::TimesUsed);
    return mostUsed == Data.EntityItems.end() ? EIT::Null : mostUsed->EntityItemType;
}

DamagedPlayer::DamagedPlayer(const std::string& entityId, const std::string& cause)
    : std::runtime_error(fmt::format("The data of player {} cannot be read: {}", entityId, cause)),
      _entityId(entityId) {}

MissingPlayer::MissingPlayer(const std::string& entityId)
    : std::runtime_error(fmt::format("Player {} is not in the store", entityId)) {}

std::optional<Player> PlayerStore::Find(const std::string& entityId) {
    try {
        Rows rows = _database.Query(SELECT_PLAYERS "players LEFT JOIN player_checksums USING (entity_id) "
                                                   "WHERE players.entity_id = ?",
                                    entityId);
        if (!rows.Next()) return std::nullopt;
        return ReadPlayer(rows);
    } catch (const StoreError& error) {
        // Only damage is pinned on the player. Other store failures pass through unchanged, since
        // they say nothing about this row and may be gone on the next try.
        if (error.Fault() == StoreFault::Damaged) throw DamagedPlayer(entityId, error.what());
        throw;
    }
}

Player PlayerStore::Load(const std::string& entityId) {
    auto player = Find(entityId);
    if (!player) throw MissingPlayer(entityId);
    return std::move(*player);
}

std::vector<Player> PlayerStore::FindEach(const std::vector<std::string>& entityIds) {
    // An id that is not sound text cannot be anyone's, and matches nobody once it is mended.
    const std::string ids = nlohmann::json(entityIds).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    try {
        // The ids travel as one JSON array in a single bound parameter, whatever their number. For
        // an array, the key from json_each is the index, so sorting by it restores the order asked
        // for: b, a, b comes back as b, a, b, with the repeated player twice. An empty list yields
        // no rows.
        return ReadPlayers(_database.Query(SELECT_PLAYERS
                                           "json_each(?) AS asked JOIN players ON players.entity_id = asked.value "
                                           "LEFT JOIN player_checksums USING (entity_id) ORDER BY asked.key",
                                           ids));
    } catch (const StoreError& error) {
        if (error.Fault() != StoreFault::Damaged) throw;
    }

    // A damaged page of the file fails the whole query; one at a time, it costs only the players whose rows it holds.
    std::vector<Player> players;
    std::vector<std::string> damaged;
    for (const std::string& entityId : entityIds) {
        try {
            // An id that nobody has is passed over silently, as the join above does; a store
            // failure other than damage still ends the call.
            if (auto player = Find(entityId)) players.push_back(std::move(*player));
        } catch (const DamagedPlayer& error) {
            damaged.push_back(error.EntityId());
        }
    }
    if (!damaged.empty()) {
        GameLog::Error("Left out of a list of players, since their data cannot be read: {}", fmt::join(damaged, ", "));
    }
    return players;
}

void PlayerStore::Save(const Player& player) {
    const int64_t trophies = player.Data.CurrentTrophies;
    const int64_t lastLogin = player.LastLogin.time_since_epoch().count();
    const std::vector<uint8_t> data = WriteFlatBuffer(player.Data);
    // For a player already stored, account_id is left as it is, yet the checksum below covers the
    // AccountId passed in. It must therefore be the stored one, or the row reads as damaged from
    // then on.
    _database.Execute("INSERT INTO players VALUES (?1, ?2, ?3, ?4, ?5) "
                      "ON CONFLICT DO UPDATE SET trophies = ?3, last_login = ?4, data = ?5",
                      player.EntityId, player.AccountId, trophies, lastLogin, data);
    // Belongs with the write above: new data beside an old checksum would read as damaged. Save
    // opens no transaction itself, so a caller who needs both or neither holds one, as
    // MatchLedger::Book does.
    _database.Execute("INSERT OR REPLACE INTO player_checksums VALUES (?, ?)", player.EntityId,
                      ChecksumOf(player.EntityId, player.AccountId, trophies, lastLogin, data));
}

std::vector<Player> PlayerStore::ByTrophies(int skipped, int count) {
    // The id breaks ties, so that players with equal trophies keep a fixed order and do not shift
    // between pages. Skipping 20 with a count of 20 gives places 21 to 40. Damaged rows are
    // dropped after the limit is applied, so a page can come out shorter than count.
    return ReadPlayers(_database.Query(SELECT_PLAYERS
                                       "players LEFT JOIN player_checksums USING (entity_id) "
                                       "ORDER BY players.trophies DESC, players.entity_id LIMIT ? OFFSET ?",
                                       count, skipped));
}

std::vector<Player> PlayerStore::ByLatestLogin(int skipped, int count) {
    return ReadPlayers(_database.Query(SELECT_PLAYERS
                                       "players LEFT JOIN player_checksums USING (entity_id) "
                                       "ORDER BY players.last_login DESC, players.entity_id LIMIT ? OFFSET ?",
                                       count, skipped));
}

} // namespace vexa::services
