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
        data       BLOB NOT NULL,
        checksum   TEXT);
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

// How far each of the client's runs of the game has come with the player's actions, so that a batch that comes again
// is not applied twice, whichever of the player's devices sent it. The crushes are the JSON of result pointers whose
// index is the action's number; `used` orders a player's runs by their last batch, the oldest being dropped first.
constexpr char ActionRuns[] = R"(
    CREATE TABLE IF NOT EXISTS action_runs (
        entity_id   TEXT NOT NULL REFERENCES players,
        run_id      TEXT NOT NULL,
        last_number INTEGER NOT NULL,
        crushes     TEXT NOT NULL,
        used        INTEGER NOT NULL,
        PRIMARY KEY (entity_id, run_id));
)";

// Stores written before the table kept more than one run a player; their runs are carried over as the oldest.
constexpr char OneRunAPlayer[] = R"(
    ALTER TABLE action_runs RENAME TO action_runs_one_a_player;
    CREATE TABLE action_runs (
        entity_id   TEXT NOT NULL REFERENCES players,
        run_id      TEXT NOT NULL,
        last_number INTEGER NOT NULL,
        crushes     TEXT NOT NULL,
        used        INTEGER NOT NULL,
        PRIMARY KEY (entity_id, run_id));
    INSERT INTO action_runs SELECT entity_id, run_id, last_number, crushes, 0 FROM action_runs_one_a_player;
    DROP TABLE action_runs_one_a_player;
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

bool KeepsOneRunAPlayer(Database& store) {
    Rows key = store.Query("SELECT count(*), count(*) FILTER (WHERE name = 'run_id' AND pk > 0) "
                           "FROM pragma_table_info('action_runs')");
    key.Next();
    return key.Integer(0) > 0 && key.Integer(1) == 0;
}

void MakeSchema(Database& store) {
    Transaction transaction(store);
    store.ExecuteScript(Schema);
    // A checksum of each player's row, in stores written before it was kept: those rows have none until they are
    // written again.
    if (!HasColumn(store, "SELECT count(*) FROM pragma_table_info('players') WHERE name = 'checksum'")) {
        store.ExecuteScript("ALTER TABLE players ADD COLUMN checksum TEXT");
    }
    if (KeepsOneRunAPlayer(store)) store.ExecuteScript(OneRunAPlayer);
    store.ExecuteScript(ActionRuns);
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
