#include "local-services/match-server/MatchJournal.h"

#include "core/GameLog.h"
#include "local-services/match-server/MatchRecord.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vexa::services {
namespace {

// A match's rows go with it. `last_tick` is written with every tick, so that a restart knows how far the match had
// gone even where the ticks had no inputs: its players have seen those ticks too.
constexpr char Schema[] = R"(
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

/// The first name under which none of the journal's files is kept yet, so that no file set aside replaces another.
std::filesystem::path FreeNameBeside(const std::filesystem::path& file) {
    constexpr int MostCopies = 1000;
    for (int number = 1; number <= MostCopies; ++number) {
        auto aside =
            std::filesystem::path(file).concat(number == 1 ? ".unreadable" : fmt::format(".unreadable.{}", number));
        const bool isFree =
            std::ranges::none_of(std::initializer_list<const char*>{"", "-wal", "-shm"}, [&](const char* suffix) {
                std::error_code ignored;
                return std::filesystem::exists(std::filesystem::path(aside).concat(suffix), ignored);
            });
        if (isFree) return aside;
    }
    throw std::runtime_error(fmt::format("Cannot set the damaged match journal {} aside: {} copies of it are kept "
                                         "already. Move them elsewhere and start again.",
                                         file.string(), MostCopies));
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

MatchJournal::MatchJournal(const std::filesystem::path& file) : _file(file), _pending(std::make_unique<Pending>()) {
    try {
        OpenFile();
    } catch (const StoreError& error) {
        Handle(error);
    }
}

MatchJournal::~MatchJournal() = default;

void MatchJournal::OpenFile() {
    _store.reset();
    // A tick never waits for a lock: a commit that cannot have it at once is tried again at the next update.
    _store = std::make_unique<Database>(_file, DatabaseAccess::ReadWrite, std::chrono::milliseconds(0));
    // Cheap at the size of a journal, and it finds damage that the first reads would pass over.
    _store->CheckIntegrity();
    _store->ExecuteScript(Schema);
}

void MatchJournal::Handle(const StoreError& error) {
    if (error.Fault() == StoreFault::Damaged) {
        SetAside(error);
        return;
    }
    // Whatever else keeps the file from us leaves it as it was, to go on with once the fault is gone.
    _store.reset();
    if (error.Fault() == StoreFault::Other) {
        // Such as a format that only a later SQLite reads: a new start meets the same file, so only its operator can
        // choose between its matches and going on without them.
        throw std::runtime_error(fmt::format("Cannot open the match journal {}: SQLite cannot read it ({}). Move it "
                                             "aside to start without the matches in it; their players lose nothing "
                                             "else.",
                                             _file.string(), error.Detail()));
    }
    throw std::runtime_error(fmt::format("Cannot open the match journal {}: {}. {}", _file.string(),
                                         PlainWords(error.Fault()), Remedy(error.Fault())));
}

void MatchJournal::SetAside(const StoreError& error) {
    _store.reset();
    const auto aside = FreeNameBeside(_file);
    // Its matches are lost, but not their players: they are in another file.
    GameLog::Error("The match journal could not be read, and its matches end without reward ({}). It is kept as {}",
                   error.what(), aside.filename().string());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const auto from = std::filesystem::path(_file).concat(suffix);
        std::error_code failure;
        std::filesystem::rename(from, std::filesystem::path(aside).concat(suffix), failure);
        // A side file that is not there has nothing to keep.
        if (failure && failure != std::errc::no_such_file_or_directory) {
            throw std::runtime_error(fmt::format("Cannot set the damaged match journal {} aside: {}. Move it "
                                                 "elsewhere and start again.",
                                                 from.string(), failure.message()));
        }
    }
    try {
        OpenFile();
    } catch (const StoreError& fresh) {
        Handle(fresh);
    }
}

std::vector<MatchJournal::Entry> MatchJournal::ReadAll() {
    try {
        return ReadEntries();
    } catch (const StoreError& error) {
        Handle(error);
        return {};
    }
}

std::vector<MatchJournal::Entry> MatchJournal::ReadEntries() {
    std::vector<Entry> entries;
    std::vector<std::string> unreadable;

    Rows matches = _store->Query("SELECT match_id, setup, arrived, last_tick FROM matches ORDER BY rowid");
    while (matches.Next()) {
        Entry entry{.MatchId = matches.Text(0)};
        const auto setup = MatchRecord::ReadSetup(matches.Blob(1));
        const int64_t arrived = matches.Integer(2);
        const int64_t lastTick = matches.Integer(3);

        bool isSound = setup.has_value() && lastTick >= -1 && lastTick <= UINT16_MAX;
        if (isSound) {
            entry.Setup = *setup;
            entry.LastTick = static_cast<int>(lastTick);
            for (size_t seat = 0; seat < entry.Setup.Seats.size(); ++seat) {
                entry.Arrived.push_back((arrived >> seat & 1) != 0);
            }

            Rows ticks =
                _store->Query("SELECT tick, inputs FROM ticks WHERE match_id = ? ORDER BY tick", entry.MatchId);
            while (isSound && ticks.Next()) {
                const int64_t tick = ticks.Integer(0);
                const auto inputs = MatchRecord::ReadInputs(ticks.Blob(1));
                isSound = inputs && tick >= 0 && tick <= entry.LastTick;
                if (isSound) entry.Ticks.push_back({static_cast<int>(tick), *inputs});
            }
        }

        if (isSound) {
            entries.push_back(std::move(entry));
        } else {
            GameLog::Error("Match {} in the journal can no longer be read, and ends without reward", entry.MatchId);
            unreadable.push_back(entry.MatchId);
        }
    }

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
        Transaction transaction(*_store);
        Write(*_pending);
        transaction.Commit();
    } catch (const StoreError& error) {
        // Once, and not at every update, however long the disk stays full.
        if (_failedCommits++ == 0) {
            GameLog::Error("The match journal cannot be written: {}; the matches stand still until it can",
                           error.what());
        }
        return false;
    }
    *_pending = {};
    if (_failedCommits > 0) {
        GameLog::Warning("The match journal is written again after {} failed commits", _failedCommits);
        _failedCommits = 0;
    }
    return true;
}

void MatchJournal::Write(const Pending& pending) {
    // Prepared once a transaction, which is once a tick for all matches together.
    Rows open = _store->Query("INSERT INTO matches (match_id, setup) VALUES (?, ?)");
    for (const auto& [matchId, setup] : pending.Opened) open.Run(matchId, setup);

    Rows arrive = _store->Query("UPDATE matches SET arrived = arrived | (1 << ?2) WHERE match_id = ?1");
    for (const auto& [matchId, seat] : pending.Arrivals) arrive.Run(matchId, int64_t{seat});

    Rows tick = _store->Query("INSERT OR REPLACE INTO ticks (match_id, tick, inputs) VALUES (?, ?, ?)");
    for (const auto& [matchId, index, inputs] : pending.Ticks) tick.Run(matchId, int64_t{index}, inputs);

    Rows last = _store->Query("UPDATE matches SET last_tick = ?2 WHERE match_id = ?1");
    for (const auto& [matchId, index] : pending.LastTicks) last.Run(matchId, int64_t{index});

    Rows remove = _store->Query("DELETE FROM matches WHERE match_id = ?");
    for (const std::string& matchId : pending.Removed) remove.Run(matchId);
}

} // namespace vexa::services
