#pragma once

#include "local-services/match-server/MatchSetup.h"
#include "platform/storage/Database.h"
#include "simulation/GameTick.h"

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::services {

/// Every running match, written down as it goes in an SQLite file of its own, so that the matches outlive a restart.
/// Only the match server's thread uses it: a tick never waits for the backend's writes, which go to another file.
///
/// What is handed in is kept until `Commit`, which writes all of it in one transaction.
class MatchJournal {
public:
    /// A match as it was last committed.
    struct Entry {
        std::string MatchId;
        MatchSetup Setup;
        /// By seat: who has ever connected.
        std::vector<bool> Arrived;
        /// -1 while the match has not started.
        int LastTick = -1;
        /// The inputs that took effect, in tick order.
        std::vector<GameTick> Ticks;
    };

    /// A file that SQLite finds damaged, or no database at all, is set aside under a name of its own, with an error in
    /// the log, and a new one begun. Any other failure (a full disk, a failing one, permissions) leaves every file as
    /// it was and throws `std::runtime_error`, whose `what()` is one sentence for the operator.
    explicit MatchJournal(const std::filesystem::path& file);
    ~MatchJournal();

    /// Every match in the journal, oldest first. One that can no longer be read is logged at error level and
    /// dropped. Fails as the constructor does.
    std::vector<Entry> ReadAll();

    void Open(const std::string& matchId, const MatchSetup& setup);
    void Arrive(const std::string& matchId, int seat);
    /// The tick has been simulated; `inputs` are those that took effect in it.
    void Tick(const std::string& matchId, int tick, std::span<const GameInput> inputs);
    void Remove(const std::string& matchId);

    /// False if the disk would not take it; what was handed in is then kept for the next try, and nothing of it may
    /// be told to anyone yet. The first failure is logged at error level, and the first success after failures says
    /// how many there were.
    bool Commit();

private:
    struct Pending;

    void OpenFile();
    void SetAside(const StoreError& error);
    /// Sets a damaged file aside; throws the operator's sentence for any other failure.
    void Handle(const StoreError& error);
    std::vector<Entry> ReadEntries();
    void Write(const Pending& pending);

    std::filesystem::path _file;
    std::unique_ptr<Database> _store;
    std::unique_ptr<Pending> _pending;
    int _failedCommits = 0;
};

} // namespace vexa::services
