/*
 * Checks that the faulty disk fails just the calls it is told to, and that the database turns each
 * failure into the right fault. Each row of a table arms one failure, carries out one operation,
 * compares the fault, then heals the disk and repeats the operation. A second test checks from
 * which call on the failures begin.
 */
#include "platform/storage/Database.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gtest/gtest.h>

#include <optional>

namespace vexa {
namespace {

/// What the database is doing when the disk fails.
enum class Doing {
    /// A new connection reads the file.
    Reading,
    /// A connection that is open commits a row.
    Committing,
    /// The write-ahead log is folded into the file and emptied.
    Checkpointing,
};

struct DiskCase {
    const char* name;
    DiskCall call;
    DiskError error;
    // The end of the failing file's name: SQLite keeps its log and shared memory beside
    // marbles.sqlite as marbles.sqlite-wal and marbles.sqlite-shm.
    const char* fileSuffix;
    Doing doing;
    StoreFault fault;
};

int64_t CountMarbles(Database& database) {
    Rows rows = database.Query("SELECT count(*) FROM Marbles");
    // A count without grouping gives exactly one row, even for an empty table.
    rows.Next();
    return rows.Integer(0);
}

void CommitMarble(Database& database) {
    Transaction transaction(database);
    database.Execute("INSERT INTO Marbles (colour) VALUES ('blue')");
    transaction.Commit();
}

void Do(Doing doing, Database& open, const std::filesystem::path& file) {
    switch (doing) {
    case Doing::Reading: {
        // A connection of its own, opened after the failure is armed, so that opening the files is
        // part of what can fail.
        Database reader(file);
        CountMarbles(reader);
        return;
    }
    case Doing::Committing: CommitMarble(open); return;
    case Doing::Checkpointing: open.Execute("PRAGMA wal_checkpoint(TRUNCATE)"); return;
    }
}

TEST(FaultyDisk, FailsTheChosenCallsAsAFullOrFailingDiskAndGoesOnOnceHealed) {
    const DiskCase cases[] = {
        {"main file cannot be opened", DiskCall::Open, DiskError::Full, ".sqlite", Doing::Reading, StoreFault::Full},
        {"log cannot be opened", DiskCall::Open, DiskError::IoError, "-wal", Doing::Reading, StoreFault::DiskFailed},
        {"shared memory cannot be mapped", DiskCall::Open, DiskError::IoError, "-shm", Doing::Reading,
         StoreFault::DiskFailed},
        {"page cannot be read", DiskCall::Read, DiskError::IoError, ".sqlite", Doing::Reading, StoreFault::DiskFailed},
        {"log has no room", DiskCall::Write, DiskError::Full, "-wal", Doing::Committing, StoreFault::Full},
        {"any write fails", DiskCall::Write, DiskError::IoError, "", Doing::Committing, StoreFault::DiskFailed},
        {"log sync has no room", DiskCall::Sync, DiskError::Full, "-wal", Doing::Committing, StoreFault::Full},
        {"log sync fails", DiskCall::Sync, DiskError::IoError, "-wal", Doing::Committing, StoreFault::DiskFailed},
        {"log cannot be emptied", DiskCall::Truncate, DiskError::IoError, "-wal", Doing::Checkpointing,
         StoreFault::DiskFailed},
    };
    for (const auto& diskCase : cases) {
        SCOPED_TRACE(diskCase.name);
        TemporaryFolder folder;
        // Set up before the database and destroyed after it, so the disk is in place for the
        // connection's whole life.
        FaultyDisk disk;
        const auto file = folder / "marbles.sqlite";
        Database database(file);
        database.ExecuteScript("CREATE TABLE Marbles (colour TEXT NOT NULL)");
        // Gives the reader a row to count and the checkpoint something to fold in.
        CommitMarble(database);

        disk.Fail(diskCase.call, diskCase.error, diskCase.fileSuffix);
        std::optional<StoreFault> fault;
        try {
            Do(diskCase.doing, database, file);
        } catch (const StoreError& error) {
            fault = error.Fault();
        }
        EXPECT_EQ(fault, diskCase.fault);
        // Shows that the fault came from the chosen call and not from some other trouble.
        EXPECT_GT(disk.Failed(diskCase.call), 0);

        disk.Heal();
        // Nothing catches an error here, so an operation that still fails fails the test.
        Do(diskCase.doing, database, file);
        // Only the commit that was turned away is missing.
        Database reader(file);
        // For a commit, one row came before the failure, none from it and one after healing, which
        // makes 2; the other operations add no row.
        EXPECT_EQ(CountMarbles(reader), diskCase.doing == Doing::Committing ? 2 : 1);
    }
}

TEST(FaultyDisk, FailsFromTheChosenCallOn) {
    TemporaryFolder folder;
    FaultyDisk disk;
    Database database(folder / "marbles.sqlite");
    database.ExecuteScript("CREATE TABLE Marbles (colour TEXT NOT NULL)");
    const int before = disk.Seen(DiskCall::Write);
    CommitMarble(database);
    const int writesOfACommit = disk.Seen(DiskCall::Write) - before;
    ASSERT_GT(writesOfACommit, 0);

    // The count starts at this call. If a commit takes 3 writes, the 4th is the first to fail: the
    // next commit passes whole and the one after it fails at its first write.
    disk.Fail(DiskCall::Write, DiskError::Full, "", writesOfACommit + 1);
    CommitMarble(database);
    EXPECT_EQ(disk.Failed(DiskCall::Write), 0);
    EXPECT_THROW(CommitMarble(database), StoreError);
    EXPECT_THROW(CommitMarble(database), StoreError);
    // One failed write for each refused commit: the disk keeps failing after the first, and a
    // commit gives up at once.
    EXPECT_EQ(disk.Failed(DiskCall::Write), 2);
    // The measured commit and the one that just fitted; the two refused ones left no row.
    EXPECT_EQ(CountMarbles(database), 2);
}

} // namespace
} // namespace vexa
