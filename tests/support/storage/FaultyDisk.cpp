/*
 * Puts a layer between SQLite and the real unix disk that can fail or delay chosen calls. While a
 * FaultyDisk is held, the layer is registered as SQLite's default disk: Open places the real file
 * behind ours, and later calls on that file arrive through FileMethods. Opens, reads, writes,
 * syncs, truncations and mappings of shared memory first ask Meet, which counts the call and
 * applies faults and delays; the other operations skip it. The rules and counts live in one shared
 * state under a mutex, which the members of FaultyDisk change and read.
 */
#include "tests/support/storage/FaultyDisk.h"

#include "core/Mutex.h"
#include "platform/storage/DiskFaults.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vexa {
namespace {

// Must equal the number of DiskCall values, which index the counting arrays.
constexpr size_t CallKinds = 5;

struct Fault {
    DiskCall call;
    DiskError error;
    std::string fileSuffix;
    int fromCall;
    // Counts the matching calls that reached this fault; a call already failed by an earlier fault
    // in the list is not among them.
    int seen = 0;
};

struct Slowness {
    DiskCall call;
    std::chrono::milliseconds delay;
    std::string fileSuffix;
};

/// What every file of the disk shares. It outlives every holder, so that a connection opened under one may close
/// after it is gone.
struct DiskState {
    Mutex mutex;
    bool isHeld GUARDED_BY(mutex) = false;
    std::vector<Fault> faults GUARDED_BY(mutex);
    std::vector<Slowness> slowness GUARDED_BY(mutex);
    /// Counts the heals, so that a call being slowed knows when to stop waiting.
    int heals GUARDED_BY(mutex) = 0;
    // The _any kind can wait on any type of lock, here the MutexLock that Meet holds.
    std::condition_variable_any healed;
    std::array<int, CallKinds> failed GUARDED_BY(mutex) = {};
    std::array<int, CallKinds> seen GUARDED_BY(mutex) = {};
    // A new holder does not reset this one, since calls slowed under the last holder may still
    // have to count themselves out.
    std::array<int, CallKinds> slowing GUARDED_BY(mutex) = {};
};

DiskState& State() {
    static DiskState state;
    return state;
}

/// A file of the real disk, behind ours.
struct FaultyFile {
    // Has to come first: SQLite knows just this part, and Of casts its address back to the whole
    // struct.
    sqlite3_file base;
    // SQLite keeps the name valid until the file is closed, so holding the pointer is enough; it
    // is null for a temporary file.
    const char* name;
    sqlite3_file* real;
};

sqlite3_vfs* RealDisk();

int FailureCode(DiskCall call, DiskError error) {
    if (error == DiskError::Full) return SQLITE_FULL;
    if (error == DiskError::ReadOnly) return SQLITE_READONLY;
    switch (call) {
    case DiskCall::Open: return SQLITE_IOERR;
    case DiskCall::Read: return SQLITE_IOERR_READ;
    case DiskCall::Write: return SQLITE_IOERR_WRITE;
    case DiskCall::Sync: return SQLITE_IOERR_FSYNC;
    case DiskCall::Truncate: return SQLITE_IOERR_TRUNCATE;
    }
    return SQLITE_IOERR;
}

/// The failure that this call meets, or `SQLITE_OK` if it may go through.
int Meet(DiskCall call, std::string_view file, int failureOnIoError = 0) {
    auto& state = State();
    MutexLock lock(state.mutex);
    const auto kind = static_cast<size_t>(call);
    ++state.seen[kind];
    for (auto& fault : state.faults) {
        // Every name ends with the empty suffix, so that one matches any file, even one without a
        // name.
        if (fault.call != call || !file.ends_with(fault.fileSuffix)) continue;
        // With fromCall at 3, the first two matching calls raise seen to 1 and 2 and move on; the
        // third and those after it fail.
        if (++fault.seen < fault.fromCall) continue;
        ++state.failed[kind];
        errno = fault.error == DiskError::Full ? ENOSPC : fault.error == DiskError::ReadOnly ? EACCES : EIO;
        // Lets ShmMap report its own code for an I/O error, while a full or read-only disk keeps
        // the same code for every kind of call.
        if (fault.error == DiskError::IoError && failureOnIoError != 0) return failureOnIoError;
        return FailureCode(call, fault.error);
    }
    std::chrono::milliseconds delay{0};
    for (const auto& slowness : state.slowness) {
        // Matching delays do not add up: of 200 ms and 300 ms, the call waits 300 ms.
        if (slowness.call == call && file.ends_with(slowness.fileSuffix)) delay = std::max(delay, slowness.delay);
    }
    if (delay.count() > 0) {
        // A heal changes this count and ends the wait early, whereas a wake-up without one goes
        // back to waiting until the deadline. Waiting gives up the mutex, so other calls and Heal
        // can proceed meanwhile.
        const int heals = state.heals;
        const auto until = std::chrono::steady_clock::now() + delay;
        ++state.slowing[kind];
        while (state.heals == heals && std::chrono::steady_clock::now() < until) state.healed.wait_until(lock, until);
        --state.slowing[kind];
    }
    return SQLITE_OK;
}

FaultyFile& Of(sqlite3_file* file) {
    return *reinterpret_cast<FaultyFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
    return Of(file).real;
}

std::string_view NameOf(sqlite3_file* file) {
    const char* name = Of(file).name;
    return name ? std::string_view(name) : std::string_view();
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Meet is asked before the real file is touched, so a failed call leaves it as it was; Write,
    // Truncate and Sync keep the same order.
    if (const int failure = Meet(DiskCall::Read, NameOf(file))) return failure;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int failure = Meet(DiskCall::Write, NameOf(file))) return failure;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int failure = Meet(DiskCall::Truncate, NameOf(file))) return failure;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    if (const int failure = Meet(DiskCall::Sync, NameOf(file))) return failure;
    return Real(file)->pMethods->xSync(Real(file), flags);
}

// Sizes and locks are no DiskCall, so they are neither counted nor failed.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    // Memory mapping would let reads past us.
    if (operation == SQLITE_FCNTL_MMAP_SIZE) {
        *static_cast<sqlite3_int64*>(argument) = 0;
        return SQLITE_OK;
    }
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** memory) {
    // The file handed in is the main one, so game.sqlite becomes game.sqlite-shm here and a fault
    // on "-shm" can match it.
    const std::string shm = std::string(NameOf(file)) + "-shm";
    if (const int failure = Meet(DiskCall::Open, shm, SQLITE_IOERR_SHMOPEN)) {
        *memory = nullptr;
        return failure;
    }
    return Real(file)->pMethods->xShmMap(Real(file), region, regionSize, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

int Fetch(sqlite3_file*, sqlite3_int64, int, void** memory) {
    // No mapping: SQLite reads the page instead.
    *memory = nullptr;
    return SQLITE_OK;
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    // Fetch hands out no pages, so there are none to give back. A null pointer is passed on if the
    // real methods are of version 3, the first with xUnfetch.
    if (memory) return SQLITE_OK;
    const auto* methods = Real(file)->pMethods;
    return methods->iVersion >= 3 ? methods->xUnfetch(Real(file), offset, nullptr) : SQLITE_OK;
}

// The entries are matched by position, so their order must follow sqlite3_io_methods; version 3 is
// the one that includes Fetch and Unfetch.
const sqlite3_io_methods FileMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto& faulty = Of(file);
    // SQLite calls xClose even after a failed open if the methods are set. Null keeps it from
    // closing a real file that was never opened.
    faulty.base.pMethods = nullptr;
    faulty.name = name;
    faulty.real = reinterpret_cast<sqlite3_file*>(&faulty + 1);
    const int failure = Meet(DiskCall::Open, name ? std::string_view(name) : std::string_view());
    // A read-only fault does not stop the open but changes its flags, though Meet has counted it
    // as failed. Without the create flag, a missing file is not made.
    if (failure == SQLITE_READONLY) {
        // What the real disk does when it may not open the file for writing.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    } else if (failure != SQLITE_OK) {
        return failure;
    }
    // The real disk's functions are given their own sqlite3_vfs instead of ours, here and in the
    // functions below, because they may rely on the data it carries.
    const int status = RealDisk()->xOpen(RealDisk(), name, faulty.real, flags, outFlags);
    // Once the real file has methods, SQLite closes it through ours whether or not it opened.
    if (faulty.real->pMethods) faulty.base.pMethods = &FileMethods;
    return status;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    return RealDisk()->xDelete(RealDisk(), name, syncDirectory);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return RealDisk()->xAccess(RealDisk(), name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return RealDisk()->xFullPathname(RealDisk(), name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
    return RealDisk()->xDlOpen(RealDisk(), name);
}

void DlError(sqlite3_vfs*, int size, char* message) {
    RealDisk()->xDlError(RealDisk(), size, message);
}

void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return RealDisk()->xDlSym(RealDisk(), library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) {
    RealDisk()->xDlClose(RealDisk(), library);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    return RealDisk()->xRandomness(RealDisk(), size, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return RealDisk()->xSleep(RealDisk(), microseconds);
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return RealDisk()->xCurrentTime(RealDisk(), now);
}

int GetLastError(sqlite3_vfs*, int size, char* message) {
    return RealDisk()->xGetLastError(RealDisk(), size, message);
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return RealDisk()->xCurrentTimeInt64(RealDisk(), now);
}

sqlite3_vfs* RealDisk() {
    static sqlite3_vfs* real = [] {
        sqlite3_initialize();
        // Asking for the disk by name matters: once ours is registered as the default, asking for
        // the default would find ours, and its calls would lead back to itself.
        return sqlite3_vfs_find("unix");
    }();
    return real;
}

sqlite3_vfs& Disk() {
    static sqlite3_vfs disk = [] {
        sqlite3_vfs* real = RealDisk();
        // Version 2 is the first with xCurrentTimeInt64, which ours passes on.
        if (!real || real->iVersion < 2) throw std::runtime_error("No disk of SQLite's to stand in front of");
        sqlite3_vfs ours{};
        ours.iVersion = 2;
        // SQLite allocates this much for each open file. On a 64-bit build our part takes 24
        // bytes, and the real file starts right after them, where Open points real.
        ours.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
        ours.mxPathname = real->mxPathname;
        ours.zName = "vexa-faulty-disk";
        ours.xOpen = Open;
        ours.xDelete = Delete;
        ours.xAccess = Access;
        ours.xFullPathname = FullPathname;
        ours.xDlOpen = DlOpen;
        ours.xDlError = DlError;
        ours.xDlSym = DlSym;
        ours.xDlClose = DlClose;
        ours.xRandomness = Randomness;
        ours.xSleep = Sleep;
        ours.xCurrentTime = CurrentTime;
        ours.xGetLastError = GetLastError;
        ours.xCurrentTimeInt64 = CurrentTimeInt64;
        return ours;
    }();
    return disk;
}

} // namespace

// The game's own files: a write of one meets the same faults as a write of a database's file.
int FaultOnWriting(const std::filesystem::path& file) noexcept {
    {
        // Outside a holder's lifetime these writes are neither counted nor failed. The lock ends
        // with this block because Meet takes the same mutex.
        auto& state = State();
        const MutexLock lock(state.mutex);
        if (!state.isHeld) return 0;
    }
    return Meet(DiskCall::Write, file.string()) == SQLITE_OK ? 0 : errno;
}

FaultyDisk::FaultyDisk() {
    auto& state = State();
    {
        const MutexLock lock(state.mutex);
        if (state.isHeld) throw std::logic_error("Only one faulty disk may be held at a time");
        state.isHeld = true;
        state.faults.clear();
        state.slowness.clear();
        state.failed = {};
        state.seen = {};
    }
    // The 1 makes this the default disk, so connections that name no other go through it.
    sqlite3_vfs_register(&Disk(), 1);
}

FaultyDisk::~FaultyDisk() {
    // Whatever connections are left go on without faults.
    sqlite3_vfs_unregister(&Disk());
    auto& state = State();
    const MutexLock lock(state.mutex);
    state.faults.clear();
    state.slowness.clear();
    // Releases the calls still being slowed, which then go on to the real disk.
    ++state.heals;
    state.healed.notify_all();
    state.isHeld = false;
}

void FaultyDisk::Fail(DiskCall call, DiskError error, std::string fileSuffix, int fromCall) {
    auto& state = State();
    const MutexLock lock(state.mutex);
    // The new fault's count starts at 0, so earlier calls do not matter. Faults are tried in the
    // order they were added, and the first one due decides the error.
    state.faults.push_back({call, error, std::move(fileSuffix), fromCall});
}

void FaultyDisk::Slow(DiskCall call, std::chrono::milliseconds delay, std::string fileSuffix) {
    auto& state = State();
    const MutexLock lock(state.mutex);
    state.slowness.push_back({call, delay, std::move(fileSuffix)});
}

void FaultyDisk::Heal() {
    auto& state = State();
    const MutexLock lock(state.mutex);
    state.faults.clear();
    state.slowness.clear();
    ++state.heals;
    state.healed.notify_all();
}

int FaultyDisk::Slowing(DiskCall call) const {
    auto& state = State();
    const MutexLock lock(state.mutex);
    // Meet raises this as a call starts to wait and lowers it as the call goes on.
    return state.slowing[static_cast<size_t>(call)];
}

int FaultyDisk::Failed(DiskCall call) const {
    auto& state = State();
    const MutexLock lock(state.mutex);
    return state.failed[static_cast<size_t>(call)];
}

int FaultyDisk::Seen(DiskCall call) const {
    auto& state = State();
    const MutexLock lock(state.mutex);
    // Meet counts on entry, so a call still being slowed is already included.
    return state.seen[static_cast<size_t>(call)];
}

} // namespace vexa
