#include "local-services/backend/BackendContext.h"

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

} // namespace

BackendContext::BackendContext(const std::filesystem::path& databaseFile, TitleContent title, const Clock& clock,
                               Chances& chances)
    : Time(clock), Chance(chances), Title(std::move(title)), Store(databaseFile) {
    Store.ExecuteScript(Schema);
    Store.Execute("DELETE FROM title WHERE content_hash != ?", Title.Fingerprint);
    Store.Execute("INSERT OR IGNORE INTO title VALUES (?, ?)", Title.Fingerprint, Now().time_since_epoch().count());

    Rows upload = Store.Query("SELECT uploaded_at FROM title");
    upload.Next();
    TitleUploadTime = std::chrono::sys_seconds(std::chrono::seconds(upload.Integer(0)));
}

} // namespace vexa::services
