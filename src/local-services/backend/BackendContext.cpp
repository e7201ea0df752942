#include "local-services/backend/BackendContext.h"

#include <fmt/format.h>

#include <optional>

namespace vexa::services {
namespace {

// Times are seconds since 1970, in UTC.
constexpr char Schema[] = R"(
    CREATE TABLE IF NOT EXISTS players (
        entity_id  TEXT PRIMARY KEY,
        account_id TEXT NOT NULL,
        trophies   INTEGER NOT NULL,
        last_login INTEGER NOT NULL,
        data       BLOB NOT NULL);
    CREATE INDEX IF NOT EXISTS players_by_trophies ON players (trophies DESC, entity_id);
    CREATE INDEX IF NOT EXISTS players_by_last_login ON players (last_login DESC, entity_id);

    CREATE TABLE IF NOT EXISTS secret_logins (
        secret_hash TEXT PRIMARY KEY,
        entity_id   TEXT NOT NULL REFERENCES players);

    CREATE TABLE IF NOT EXISTS password_logins (
        user_name     TEXT PRIMARY KEY,
        salt          TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        entity_id     TEXT NOT NULL REFERENCES players);

    CREATE TABLE IF NOT EXISTS tokens (
        token_hash TEXT PRIMARY KEY,
        entity_id  TEXT NOT NULL REFERENCES players,
        expires_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS tokens_by_owner ON tokens (entity_id, expires_at DESC);

    CREATE TABLE IF NOT EXISTS title (
        content_hash TEXT PRIMARY KEY,
        uploaded_at  INTEGER NOT NULL);
)";

// A checksum of each player's row, beside it rather than in it: an older version of the services inserts a player
// with a value for each of the five columns, and would fail on a sixth. Such a version knows nothing of checksums,
// so whatever rewrites a row drops its checksum, and the row is taken as it reads until this version writes it.
constexpr char PlayerChecksums[] = R"(
    CREATE TABLE IF NOT EXISTS player_checksums (
        entity_id TEXT PRIMARY KEY REFERENCES players,
        checksum  TEXT NOT NULL);
    CREATE TRIGGER IF NOT EXISTS player_rewritten AFTER UPDATE ON players BEGIN
        DELETE FROM player_checksums WHERE entity_id = old.entity_id;
    END;
)";

// How far each of the client's runs of the game has come with the player's actions, so that a batch that comes again
// is not applied twice, whichever of the player's devices sent it. The crushes are the JSON of result pointers whose
// index is the action's number. `action_runs` holds each player's latest run, in the shape that older versions read
// and write; `earlier_action_runs` the seven runs before it, `used` ordering them, the oldest being dropped first. A
// latest run steps back among the earlier ones by a trigger, so also when an older version writes its own run.
constexpr char ActionRuns[] = R"(
    CREATE TABLE IF NOT EXISTS action_runs (
        entity_id   TEXT PRIMARY KEY REFERENCES players,
        run_id      TEXT NOT NULL,
        last_number INTEGER NOT NULL,
        crushes     TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS earlier_action_runs (
        entity_id   TEXT NOT NULL REFERENCES players,
        run_id      TEXT NOT NULL,
        last_number INTEGER NOT NULL,
        crushes     TEXT NOT NULL,
        used        INTEGER NOT NULL,
        PRIMARY KEY (entity_id, run_id));
    CREATE TRIGGER IF NOT EXISTS action_run_stepped_back AFTER UPDATE OF run_id ON action_runs
        WHEN old.run_id != new.run_id BEGIN
        INSERT OR REPLACE INTO earlier_action_runs VALUES (old.entity_id, old.run_id, old.last_number, old.crushes,
            (SELECT coalesce(max(used), 0) + 1 FROM earlier_action_runs WHERE entity_id = old.entity_id));
        DELETE FROM earlier_action_runs WHERE entity_id = old.entity_id AND run_id NOT IN
            (SELECT run_id FROM earlier_action_runs WHERE entity_id = old.entity_id ORDER BY used DESC LIMIT 7);
    END;
)";

// Stores that kept every run in `action_runs` with its `used`, and each row's checksum in `players`: both had a shape
// that an older version cannot write. Their table of runs is set aside before the tables above are made, and carried
// over into them after: the latest run of each player stays in `action_runs`.
constexpr char RunsInOneTableSetAside[] = R"(
    ALTER TABLE action_runs RENAME TO action_runs_in_one_table;
)";
constexpr char RunsInOneTableCarriedOver[] = R"(
    INSERT INTO earlier_action_runs SELECT * FROM action_runs_in_one_table;
    INSERT OR IGNORE INTO action_runs SELECT entity_id, run_id, last_number, crushes FROM earlier_action_runs AS run
        WHERE used = (SELECT max(used) FROM earlier_action_runs WHERE entity_id = run.entity_id);
    DELETE FROM earlier_action_runs
        WHERE (entity_id, run_id) IN (SELECT entity_id, run_id FROM action_runs);
    DROP TABLE action_runs_in_one_table;
)";
constexpr char ChecksumInRow[] = R"(
    INSERT OR REPLACE INTO player_checksums SELECT entity_id, checksum FROM players WHERE checksum IS NOT NULL;
    ALTER TABLE players DROP COLUMN checksum;
)";

/// The services have run in this folder before: they made their key there.
bool HasServedHere(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::exists(folder / "key.pem", error) ||
           std::filesystem::exists(folder / "certificate.pem", error);
}

/// SQLite's own words, without the file's name and our plain words in front.
std::string DetailOf(const StoreError& error) {
    const std::string text = error.what();
    const size_t open = text.find(" (");
    if (open == std::string::npos || text.back() != ')') return text;
    return text.substr(open + 2, text.size() - open - 3);
}

std::runtime_error Damaged(const std::filesystem::path& file, const std::string& detail) {
    return std::runtime_error(fmt::format("The players' store {} is damaged (SQLite: {}). Put back a copy of it, or "
                                          "move it aside to start with no players.",
                                          file.string(), detail));
}

/// Looks at the store through a connection that cannot write, so that nothing in a damaged file is changed. The
/// full check, not the quick one: a flipped byte in a secret's hash shows only as an index that disagrees with its
/// table, and a login would then make a new player instead of finding the old one.
void Examine(const std::filesystem::path& file) {
    Database store(file, DatabaseAccess::ReadOnly);
    Rows tables = store.Query("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'players'");
    tables.Next();
    if (tables.Integer(0) == 0) {
        if (HasServedHere(file.parent_path())) throw Damaged(file, "it holds no players' table");
        return;
    }

    // A page that the check cannot read for a full or failing disk is said as that, not as damage.
    store.CheckIntegrity(Database::Integrity::Full);

    if (Rows orphans = store.Query("PRAGMA foreign_key_check"); orphans.Next()) {
        throw Damaged(file, fmt::format("a row of {} names a player who is not there", orphans.Text(0)));
    }
}

bool HasColumn(Database& store, Sql sql) {
    Rows columns = store.Query(sql);
    columns.Next();
    return columns.Integer(0) > 0;
}

bool KeepsEveryRunInOneTable(Database& store) {
    return HasColumn(store, "SELECT count(*) FROM pragma_table_info('action_runs') WHERE name = 'used'");
}

void MakeSchema(Database& store) {
    Transaction transaction(store);
    store.ExecuteScript(Schema);
    store.ExecuteScript(PlayerChecksums);
    if (HasColumn(store, "SELECT count(*) FROM pragma_table_info('players') WHERE name = 'checksum'")) {
        store.ExecuteScript(ChecksumInRow);
    }
    const bool keepsEveryRunInOneTable = KeepsEveryRunInOneTable(store);
    if (keepsEveryRunInOneTable) store.ExecuteScript(RunsInOneTableSetAside);
    store.ExecuteScript(ActionRuns);
    if (keepsEveryRunInOneTable) store.ExecuteScript(RunsInOneTableCarriedOver);
    transaction.Commit();
}

std::runtime_error CannotWrite(const std::filesystem::path& file, const StoreError& error) {
    return std::runtime_error(fmt::format("The players' store {} cannot be written: {}. Nothing in it has been lost; "
                                          "start the services again once that is put right.",
                                          file.string(), PlainWords(error.Fault())));
}

/// The store, checked, with its tables.
Database Open(const std::filesystem::path& file) {
    std::error_code unknown;
    const bool isThere = !file.empty() && std::filesystem::exists(file, unknown);
    // Only a store that was surely not there is this start's own to take away again.
    const bool isNew = !file.empty() && !isThere && !unknown;
    std::optional<Database> store;
    try {
        if (isThere) Examine(file);
        store.emplace(file);
    } catch (const StoreError& error) {
        // What fails to be read for neither the disk nor the permissions, such as a file format from the future
        // that a flipped byte of the header names, is not the file that we wrote.
        if (error.Fault() == StoreFault::Damaged || error.Fault() == StoreFault::Other) {
            throw Damaged(file, DetailOf(error));
        }
        throw std::runtime_error(fmt::format("The players' store {} cannot be opened: {}. Nothing in it has been "
                                             "changed; start the services again once that is put right.",
                                             file.string(), PlainWords(error.Fault())));
    }
    try {
        MakeSchema(*store);
    } catch (const StoreError& error) {
        // A store that this start made and could not give its tables holds nobody; left there, the next start would
        // find it without a players' table and take it for one whose players are lost.
        store.reset();
        if (isNew) {
            for (const char* suffix : {"", "-wal", "-shm"}) {
                std::error_code ignored;
                std::filesystem::remove(std::filesystem::path(file).concat(suffix), ignored);
            }
        }
        throw CannotWrite(file, error);
    }
    return std::move(*store);
}

} // namespace

BackendContext::BackendContext(const std::filesystem::path& databaseFile, TitleContent title, const Clock& clock,
                               Chances& chances)
    : Time(clock), Chance(chances), Title(std::move(title)), Store(Open(databaseFile)) {
    try {
        Store.Execute("DELETE FROM title WHERE content_hash != ?", Title.Fingerprint);
        Store.Execute("INSERT OR IGNORE INTO title VALUES (?, ?)", Title.Fingerprint, Now().time_since_epoch().count());
    } catch (const StoreError& error) {
        throw CannotWrite(databaseFile, error);
    }

    Rows upload = Store.Query("SELECT uploaded_at FROM title");
    upload.Next();
    TitleUploadTime = std::chrono::sys_seconds(std::chrono::seconds(upload.Integer(0)));
}

} // namespace vexa::services
