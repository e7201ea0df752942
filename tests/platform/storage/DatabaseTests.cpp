#include "platform/storage/Database.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gtest/gtest.h>

#include <optional>

namespace vexa {
namespace {

/// A file of a few pages, written down in full, with an index beside its table.
void MakeMarbles(const std::filesystem::path& file) {
    Database database(file);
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
        int reads = 0;
        {
            FaultyDisk disk;
            Database database(file);
            const int before = disk.Seen(DiskCall::Read);
            database.CheckIntegrity(depth);
            reads = disk.Seen(DiskCall::Read) - before;
        }
        ASSERT_GT(reads, 10);

        for (const DiskError error : {DiskError::Full, DiskError::IoError}) {
            for (int read = 1; read <= reads; ++read) {
                SCOPED_TRACE(testing::Message() << "depth " << static_cast<int>(depth) << ", error "
                                                << static_cast<int>(error) << ", read " << read);
                FaultyDisk disk;
                Database database(file);
                disk.Fail(DiskCall::Read, error, "", read);
                std::optional<StoreFault> fault;
                try {
                    database.CheckIntegrity(depth);
                } catch (const StoreError& failure) {
                    fault = failure.Fault();
                }
                EXPECT_EQ(fault, error == DiskError::Full ? StoreFault::Full : StoreFault::DiskFailed);
            }
        }
    }
}

} // namespace
} // namespace vexa
