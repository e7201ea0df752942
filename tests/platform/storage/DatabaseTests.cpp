/*
 * Checks how a database reports trouble and recovers from it, on real SQLite files in a temporary
 * folder. Integrity checks run at both depths, first against a disk that fails at each read in
 * turn, then against a file with overwritten pages, and the two must give different faults. The
 * last test starves SQLite of memory during a rollback and then expects the same connection to
 * write again.
 */
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

namespace vexa {
namespace {

/// A file of a few pages, written down in full, with an index beside its table.
void MakeMarbles(const std::filesystem::path& file) {
    Database database(file);
    // The query counts i from 1 to 2000, one marble each. The checkpoint then moves the pages from
    // the write-ahead log into the main file, where the tests read and damage them.
    database.ExecuteScript(R"(
        CREATE TABLE Marbles (colour TEXT NOT NULL, weight INTEGER NOT NULL);
        CREATE INDEX MarblesByColour ON Marbles (colour);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
            INSERT INTO Marbles SELECT printf('colour %d', i), i FROM n;
        PRAGMA wal_checkpoint(TRUNCATE);
    )");
}

TEST(Database, ACheckThatCannotReadAPageBlamesTheDiskNotTheFile) {
    const TemporaryFolder folder;
    const auto file = folder / "marbles.sqlite";
    MakeMarbles(file);

    for (const auto depth : {Database::Integrity::Quick, Database::Integrity::Full}) {
        // A run on a healthy disk counts the reads of one check, without those made in opening the
        // file. The loop below can then start the failure at each of them.
        int reads = 0;
        {
            FaultyDisk disk;
            Database database(file);
            const int before = disk.Seen(DiskCall::Read);
            database.CheckIntegrity(depth);
            reads = disk.Seen(DiskCall::Read) - before;
        }
        // With no reads the loop below would pass without testing anything.
        ASSERT_GT(reads, 10);

        for (const DiskError error : {DiskError::Full, DiskError::IoError}) {
            for (int read = 1; read <= reads; ++read) {
                SCOPED_TRACE(testing::Message() << "depth " << static_cast<int>(depth) << ", error "
                                                << static_cast<int>(error) << ", read " << read);
                FaultyDisk disk;
                Database database(file);
                // Armed only after the opening, so that read 1 is the first read of the check
                // itself, as in the count above.
                disk.Fail(DiskCall::Read, error, "", read);
                std::optional<StoreFault> fault;
                try {
                    database.CheckIntegrity(depth);
                } catch (const StoreError& failure) {
                    fault = failure.Fault();
                }
                // A check that ends without throwing leaves the fault empty, which matches neither
                // value and fails here as well.
                EXPECT_EQ(fault, error == DiskError::Full ? StoreFault::Full : StoreFault::DiskFailed);
            }
        }
    }
}

TEST(Database, ADamagedFileIsSaidInOneShortLine) {
    const TemporaryFolder folder;
    const auto file = folder / "marbles.sqlite";
    MakeMarbles(file);
    // Nonsense over the cells' places on every few pages: each page shows as many findings, a line each.
    std::string bytes = ReadWholeFile(file);
    constexpr size_t PageSize = 4096;
    ASSERT_GT(bytes.size(), 12 * PageSize);
    // Pages count from 0, so page 4 starts at byte 16384 and its bytes 16484 to 16513 are
    // inverted. Pages 0 to 3 stay whole, among them the file header that SQLite needs to open the
    // file. The size asserted above makes sure that at least pages 4 and 8 are hit.
    for (size_t page = 4; (page + 1) * PageSize <= bytes.size(); page += 4) {
        for (size_t at = page * PageSize + 100; at < page * PageSize + 130; ++at) bytes[at] ^= '\xff';
    }
    WriteFileAtomically(file, bytes);

    for (const auto depth : {Database::Integrity::Quick, Database::Integrity::Full}) {
        SCOPED_TRACE(static_cast<int>(depth));
        Database database(file);
        try {
            database.CheckIntegrity(depth);
            ADD_FAILURE() << "the damage was not found";
        } catch (const StoreError& error) {
            const std::string said = error.what();
            EXPECT_EQ(error.Fault(), StoreFault::Damaged);
            EXPECT_EQ(said.find('\n'), std::string::npos) << said;
            // The path's length is added so that a long temporary folder cannot break the limit.
            EXPECT_LT(said.size(), file.string().size() + 200) << said;
            EXPECT_NE(said.find("tree page"), std::string::npos) << said;
        }
    }
}

TEST(Database, AWriterThatCannotUndoATransactionIsOpenedAgainAndTakesTheNextOne) {
    const TemporaryFolder folder;
    Database writer(folder / "store.sqlite");
    writer.ExecuteScript("CREATE TABLE numbers (n INTEGER)");
    {
        Transaction transaction(writer);
        writer.Execute("INSERT INTO numbers VALUES (1)");
        // No memory is left for SQLite to undo it with.
        sqlite3_hard_heap_limit64(sqlite3_memory_used());
    }
    // The limit holds for the whole process, so it is lifted before anything else uses SQLite; 0
    // means no limit.
    sqlite3_hard_heap_limit64(0);

    // The file's lock has been let go, and the writer takes a transaction again.
    Database other(folder / "store.sqlite", DatabaseAccess::ReadWrite, std::chrono::milliseconds(0));
    Transaction othersTransaction(other);
    other.Execute("INSERT INTO numbers VALUES (2)");
    // SQLite lets one connection write at a time, so this one commits before the writer begins.
    othersTransaction.Commit();
    Transaction next(writer);
    writer.Execute("INSERT INTO numbers VALUES (3)");
    next.Commit();

    std::vector<int64_t> numbers;
    for (Rows rows = writer.Query("SELECT n FROM numbers ORDER BY n"); rows.Next();) numbers.push_back(rows.Integer(0));
    // The 1 is missing because its transaction ended without a commit.
    EXPECT_EQ(numbers, (std::vector<int64_t>{2, 3}));
}

} // namespace
} // namespace vexa
