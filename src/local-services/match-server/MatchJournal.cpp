#include "local-services/match-server/MatchJournal.h"

#include "core/GameLog.h"
#include "local-services/match-server/MatchRecord.h"
#include "platform/storage/Files.h"

#include <sqlite3.h>

#include <map>
#include <stdexcept>

namespace vexa::services {
namespace {

// A match's rows go with it. `last_tick` is written with every tick, so that a restart knows how far the match had
// gone even where the ticks had no inputs: its players have seen those ticks too.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS matches (
        match_id  TEXT PRIMARY KEY NOT NULL,
        setup     BLOB NOT NULL,
        arrived   INTEGER NOT NULL DEFAULT 0,
        last_tick INTEGER NOT NULL DEFAULT -1);

    CREATE TABLE IF NOT EXISTS ticks (
        match_id TEXT NOT NULL REFERENCES matches ON DELETE CASCADE,
        tick     INTEGER NOT NULL,
        inputs   BLOB NOT NULL,
        PRIMARY KEY (match_id, tick)) WITHOUT ROWID;
)";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

void Check(sqlite3* database, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw std::runtime_error(std::string("The match journal failed: ") + sqlite3_errmsg(database));
    }
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void Bind(sqlite3* database, sqlite3_stmt* statement, int index, const std::string& text) {
    Check(database, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Bind(sqlite3* database, sqlite3_stmt* statement, int index, std::span<const uint8_t> blob) {
    Check(database, sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_TRANSIENT));
}

void Bind(sqlite3* database, sqlite3_stmt* statement, int index, int64_t value) {
    Check(database, sqlite3_bind_int64(statement, index, value));
}

std::span<const uint8_t> BlobOf(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

void Run(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

/// Runs a prepared statement once with the values given, and makes it ready for the next.
template <class... Values>
void Step(sqlite3* database, sqlite3_stmt* statement, const Values&... values) {
    int index = 0;
    (Bind(database, statement, ++index, values), ...);
    const int status = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    Check(database, status);
}

} // namespace

struct MatchJournal::Pending {
    struct Opened {
        std::string MatchId;
        std::vector<uint8_t> Setup;
    };
    struct Arrival {
        std::string MatchId;
        int Seat = 0;
    };
    struct Inputs {
        std::string MatchId;
        int Tick = 0;
        std::vector<uint8_t> Packed;
    };

    bool IsEmpty() const {
        return Opened.empty() && Arrivals.empty() && Ticks.empty() && LastTicks.empty() && Removed.empty();
    }

    std::vector<Pending::Opened> Opened;
    std::vector<Arrival> Arrivals;
    std::vector<Inputs> Ticks;
    std::map<std::string, int> LastTicks;
    std::vector<std::string> Removed;
};

MatchJournal::MatchJournal(const std::filesystem::path& file)
    : _file(file), _handle(nullptr, sqlite3_close), _pending(std::make_unique<Pending>()) {
    try {
        OpenFile();
    } catch (const std::runtime_error& error) {
        SetAside(error);
    }
}

MatchJournal::~MatchJournal() = default;

void MatchJournal::OpenFile() {
    // SQLite would make the file readable by all; its journal takes after whatever it finds.
    if (!std::filesystem::exists(_file)) WriteFileAtomically(_file, "", FileReaders::OwnerOnly);

    sqlite3* handle = nullptr;
    const int status = sqlite3_open(_file.c_str(), &handle);
    _handle.reset(handle);
    Check(handle, status);
    Run(handle, Schema);
}

void MatchJournal::SetAside(const std::runtime_error& error) {
    // Its matches are lost, but not their players: they are in another file.
    const auto aside = std::filesystem::path(_file).concat(".unreadable");
    GameLog::Error("The match journal could not be read, and its matches end without reward ({}). It is kept as {}",
                   error.what(), aside.filename().string());
    _handle.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(std::filesystem::path(_file).concat(suffix),
                                std::filesystem::path(aside).concat(suffix), ignored);
    }
    OpenFile();
}

std::vector<MatchJournal::Entry> MatchJournal::ReadAll() {
    try {
        return ReadEntries();
    } catch (const std::runtime_error& error) {
        SetAside(error);
        return {};
    }
}

std::vector<MatchJournal::Entry> MatchJournal::ReadEntries() {
    sqlite3* database = _handle.get();
    std::vector<Entry> entries;
    std::vector<std::string> unreadable;

    const Statement matches =
        Prepare(database, "SELECT match_id, setup, arrived, last_tick FROM matches ORDER BY rowid");
    const Statement ticks = Prepare(database, "SELECT tick, inputs FROM ticks WHERE match_id = ? ORDER BY tick");
    int status = SQLITE_OK;
    while ((status = sqlite3_step(matches.get())) == SQLITE_ROW) {
        const auto* matchId = reinterpret_cast<const char*>(sqlite3_column_text(matches.get(), 0));
        Entry entry{.MatchId = matchId ? matchId : ""};
        const auto setup = MatchRecord::ReadSetup(BlobOf(matches.get(), 1));
        const int64_t arrived = sqlite3_column_int64(matches.get(), 2);
        const int64_t lastTick = sqlite3_column_int64(matches.get(), 3);

        bool isSound = setup.has_value() && lastTick >= -1 && lastTick <= UINT16_MAX;
        if (isSound) {
            entry.Setup = *setup;
            entry.LastTick = static_cast<int>(lastTick);
            for (size_t seat = 0; seat < entry.Setup.Seats.size(); ++seat) {
                entry.Arrived.push_back((arrived >> seat & 1) != 0);
            }

            Bind(database, ticks.get(), 1, entry.MatchId);
            int tickStatus = SQLITE_OK;
            while (isSound && (tickStatus = sqlite3_step(ticks.get())) == SQLITE_ROW) {
                const int64_t tick = sqlite3_column_int64(ticks.get(), 0);
                const auto inputs = MatchRecord::ReadInputs(BlobOf(ticks.get(), 1));
                isSound = inputs && tick >= 0 && tick <= entry.LastTick;
                if (isSound) entry.Ticks.push_back({static_cast<int>(tick), *inputs});
            }
            isSound = isSound && tickStatus == SQLITE_DONE;
            sqlite3_reset(ticks.get());
            sqlite3_clear_bindings(ticks.get());
        }

        if (isSound) {
            entries.push_back(std::move(entry));
        } else {
            GameLog::Error("Match {} in the journal can no longer be read, and ends without reward", entry.MatchId);
            unreadable.push_back(entry.MatchId);
        }
    }

    Check(database, status);

    for (std::string& matchId : unreadable) Remove(matchId);
    return entries;
}

void MatchJournal::Open(const std::string& matchId, const MatchSetup& setup) {
    _pending->Opened.push_back({matchId, MatchRecord::WriteSetup(setup)});
}

void MatchJournal::Arrive(const std::string& matchId, int seat) {
    _pending->Arrivals.push_back({matchId, seat});
}

void MatchJournal::Tick(const std::string& matchId, int tick, std::span<const GameInput> inputs) {
    if (!inputs.empty()) _pending->Ticks.push_back({matchId, tick, MatchRecord::WriteInputs(inputs)});
    _pending->LastTicks[matchId] = tick;
}

void MatchJournal::Remove(const std::string& matchId) {
    _pending->Removed.push_back(matchId);
}

bool MatchJournal::Commit() {
    if (_pending->IsEmpty()) return true;
    try {
        Run(_handle.get(), "BEGIN IMMEDIATE");
        Write(*_pending);
        Run(_handle.get(), "COMMIT");
    } catch (const std::runtime_error& error) {
        // Some failures roll back by themselves, and then this one fails harmlessly.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        GameLog::Error("{}; the ticks wait for the next try", error.what());
        return false;
    }
    *_pending = {};
    return true;
}

void MatchJournal::Write(const Pending& pending) {
    sqlite3* database = _handle.get();

    // Prepared once a transaction, which is once a tick for all matches together.
    const Statement open = Prepare(database, "INSERT INTO matches (match_id, setup) VALUES (?, ?)");
    for (const auto& [matchId, setup] : pending.Opened) Step(database, open.get(), matchId, setup);

    const Statement arrive = Prepare(database, "UPDATE matches SET arrived = arrived | (1 << ?2) WHERE match_id = ?1");
    for (const auto& [matchId, seat] : pending.Arrivals) Step(database, arrive.get(), matchId, int64_t{seat});

    const Statement tick = Prepare(database, "INSERT OR REPLACE INTO ticks (match_id, tick, inputs) VALUES (?, ?, ?)");
    for (const auto& [matchId, index, inputs] : pending.Ticks)
        Step(database, tick.get(), matchId, int64_t{index}, inputs);

    const Statement last = Prepare(database, "UPDATE matches SET last_tick = ?2 WHERE match_id = ?1");
    for (const auto& [matchId, index] : pending.LastTicks) Step(database, last.get(), matchId, int64_t{index});

    const Statement remove = Prepare(database, "DELETE FROM matches WHERE match_id = ?");
    for (const std::string& matchId : pending.Removed) Step(database, remove.get(), matchId);
}

} // namespace vexa::services
