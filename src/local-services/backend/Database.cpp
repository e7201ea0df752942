/*
 * Wraps one SQLite connection, its prepared statements and its transactions, so that a failed
 * SQLite call becomes an exception. Opening a database also sets up the connection and makes any
 * missing tables. A statement is prepared, given its values in order, then stepped, and its
 * columns are read from the row it stands on. A transaction that is destroyed without a commit is
 * rolled back.
 */
#include "local-services/backend/Database.h"

#include "platform/storage/Files.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vexa::services {
namespace {

// Times are seconds since 1970, in UTC.
constexpr const char* Schema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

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

    -- How far the client's run of the game has come with the player's actions, so that a batch that comes again is
    -- not applied twice. The crushes are the JSON of result pointers whose index is the action's number.
    CREATE TABLE IF NOT EXISTS action_runs (
        entity_id   TEXT PRIMARY KEY REFERENCES players,
        run_id      TEXT NOT NULL,
        last_number INTEGER NOT NULL,
        crushes     TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS title (
        content_hash TEXT PRIMARY KEY,
        uploaded_at  INTEGER NOT NULL);
)";

// Must run before any other call on the connection, because the message is that of the latest one.
// Row and done are how a step reports success.
void Check(sqlite3* database, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw std::runtime_error(std::string("The database failed: ") + sqlite3_errmsg(database));
    }
}

} // namespace

Rows::Rows(sqlite3* database, Sql sql) : _database(database), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves the statement null, so throwing before it is owned leaks nothing.
    Check(_database, sqlite3_prepare_v2(_database, sql.Text(), -1, &statement, nullptr));
    _statement.reset(statement);
}

// The statement runs only when stepped: a plain INSERT takes effect at the first call, which
// returns false.
bool Rows::Next() {
    const int status = sqlite3_step(_statement.get());
    Check(_database, status);
    return status == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto bytes = Blob(column);
    return {bytes.begin(), bytes.end()};
}

// The bytes belong to SQLite and last only until the next step or the statement's end; `Text`
// copies them. An empty or NULL value gives an empty span.
std::span<const uint8_t> Rows::Blob(int column) const {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(_statement.get(), column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

void Rows::Bind(int64_t value) {
    // SQLite numbers parameters from 1, so the count rises before use: after two binds the next
    // value goes to parameter 3.
    Check(_database, sqlite3_bind_int64(_statement.get(), ++_boundCount, value));
}

void Rows::Bind(std::string_view text) {
    Check(_database, sqlite3_bind_text64(_statement.get(), ++_boundCount, text.data(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8));
}

void Rows::Bind(std::span<const uint8_t> blob) {
    // SQLite copies the bytes at once, so the caller's buffer may go before the step. A null data
    // pointer binds NULL, not an empty blob.
    Check(_database, sqlite3_bind_blob64(_statement.get(), ++_boundCount, blob.data(), blob.size(), SQLITE_TRANSIENT));
}

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    // SQLite would make the file readable by all; its journal takes after whatever it finds.
    if (!file.empty() && !std::filesystem::exists(file)) WriteFileAtomically(file, "", FileReaders::OwnerOnly);

    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    // Owned before the check, since a failed open usually still gives a handle that must be
    // closed.
    _handle.reset(handle);
    Check(handle, status);
    Check(handle, sqlite3_exec(handle, Schema, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database) : _database(database) {
    // Takes the write lock at the start, waiting up to the 2000 ms busy timeout, rather than
    // failing at a later write.
    _database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Some failures have rolled back already, so that this one fails too; there is nothing left to undo then.
    if (!_isCommitted) sqlite3_exec(_database._handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _database.Execute("COMMIT");
    // Set only after COMMIT succeeds; if that throws, the destructor still rolls back.
    _isCommitted = true;
}

} // namespace vexa::services
