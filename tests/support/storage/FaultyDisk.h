#pragma once

#include <chrono>
#include <string>

namespace vexa {

/// Which call to the disk fails.
enum class DiskCall { Open, Read, Write, Sync, Truncate };

/// How it fails.
enum class DiskError {
    /// No room left.
    Full,
    /// The disk failed to read or write.
    IoError,
    /// For an open: the file opens for reading alone, as one that the user may not write does.
    ReadOnly,
};

/// A disk for tests that fails when told to: while one is held, every SQLite connection opened after it goes through
/// it, and it fails the chosen calls as a full or failing disk would.
///
///     FaultyDisk disk;                                        // from here on, new connections use it
///     disk.Fail(DiskCall::Write, DiskError::Full, "-wal");    // every write of a WAL file fails: no room
///     disk.Fail(DiskCall::Sync, DiskError::IoError, "", 3);   // the third sync of any file and all after it fail
///     ...
///     disk.Slow(DiskCall::Sync, 300ms, "-wal");               // every sync of a WAL file takes 300 ms longer
///     disk.Heal();                                            // room again: every call goes through
///
/// A full disk fails with `SQLITE_FULL`, a failing one with `SQLITE_IOERR` (`_READ`, `_WRITE`, `_FSYNC`, `_TRUNCATE`,
/// `_SHMOPEN`), and `errno` is left at `ENOSPC` or `EIO`, as the real disk leaves them. Each mapping of a
/// connection's shared memory counts as an open of its `-shm` file. Reads bypass memory mapping, so that each one can
/// be failed.
///
/// The files that the game writes itself (`WriteFileAtomically`, `WriteNewFile`) meet the faults of writes too,
/// failing with `ENOSPC` or `EIO` before anything is written.
///
/// Only one may be held at a time. Connections may outlive it: they go on to the real disk without faults.
class FaultyDisk {
public:
    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// Fails every `call` on a file whose name ends with `fileSuffix` ("" for any file, ".sqlite" for the main file
    /// alone, "-wal", "-shm"), from the `fromCall`th such call on, counted from now (1: the very next), until `Heal`.
    void Fail(DiskCall call, DiskError error, std::string fileSuffix = "", int fromCall = 1);

    /// Holds every `call` on a file whose name ends with `fileSuffix` for `delay` before it goes through, as a slow or
    /// stalled disk would, until `Heal`. Calls that fail do so at once.
    void Slow(DiskCall call, std::chrono::milliseconds delay, std::string fileSuffix = "");

    /// Lets every call through again, as when room is made, and at once those that are being slowed; the counts stay.
    void Heal();

    /// How many calls of that kind are being slowed at this moment.
    int Slowing(DiskCall call) const;

    /// How many calls of that kind it has failed since it was made.
    int Failed(DiskCall call) const;

    /// How many calls of that kind it has seen since it was made, failed or not.
    int Seen(DiskCall call) const;
};

} // namespace vexa
