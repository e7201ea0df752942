#include "platform/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vexa {
namespace {

constexpr char WriterSettings[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
)";

constexpr char ReaderSettings[] = R"(
    PRAGMA foreign_keys = ON;
)";

StoreFault FaultOf(int code) {
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreFault::Damaged;
    case SQLITE_FULL: return StoreFault::Full;
    case SQLITE_IOERR: return StoreFault::DiskFailed;
    case SQLITE_READONLY: return StoreFault::ReadOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return StoreFault::CannotOpen;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreFault::Busy;
    default: return StoreFault::Other;
    }
}

bool IsFailure(int status) {
    return status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE;
}

/// SQLite would make the file readable by all; its side files take after whatever it finds. True if it was made.
bool MakeForOwnerOnly(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        close(descriptor);
        return true;
    }
    if (errno == EEXIST) return false;
    const int error = errno;
    throw StoreError(error == ENOSPC                                       ? StoreFault::Full
                     : error == EROFS || error == EACCES || error == EPERM ? StoreFault::ReadOnly
                     : error == EIO                                        ? StoreFault::DiskFailed
                                                                           : StoreFault::CannotOpen,
                     SQLITE_CANTOPEN, file, std::strerror(error));
}

} // namespace

std::string_view PlainWords(StoreFault fault) {
    switch (fault) {
    case StoreFault::Damaged: return "the file is damaged";
    case StoreFault::Full: return "the disk is full";
    case StoreFault::DiskFailed: return "the disk failed to read or write it";
    case StoreFault::ReadOnly: return "it may not be written";
    case StoreFault::CannotOpen: return "it cannot be opened";
    case StoreFault::Busy: return "another program holds it";
    case StoreFault::Other: break;
    }
    return "the database failed";
}

std::string_view Remedy(StoreFault fault) {
    switch (fault) {
    case StoreFault::Damaged: return "Put back a copy of it, or move it aside to start without it.";
    case StoreFault::Full: return "Free some space and start again; nothing has been lost.";
    case StoreFault::DiskFailed: return "Check the disk and start again; nothing has been lost.";
    case StoreFault::ReadOnly: return "Let it be written and start again; nothing has been lost.";
    case StoreFault::CannotOpen: return "Check that it may be opened and start again; nothing has been lost.";
    case StoreFault::Busy: return "Stop the program that holds it and start again; nothing has been lost.";
    case StoreFault::Other: break;
    }
    return "Start again; nothing has been lost.";
}

StoreError::StoreError(StoreFault fault, int code, const std::filesystem::path& file, const std::string& detail)
    : std::runtime_error(file.empty() ? std::string(PlainWords(fault)) + " (" + detail + ")"
                                      : file.string() + ": " + std::string(PlainWords(fault)) + " (" + detail + ")"),
      _fault(fault),
      _code(code),
      _file(file),
      _detail(detail) {}

Rows::Rows(Database& database, Sql sql) : _database(&database), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    const int status = sqlite3_prepare_v2(_database->Handle(), sql.Text(), -1, &statement, nullptr);
    _statement.reset(statement);
    _database->Check(status);
}

bool Rows::Next() {
    const int status = sqlite3_step(_statement.get());
    _database->Check(status);
    return status == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto bytes = Blob(column);
    return {bytes.begin(), bytes.end()};
}

std::span<const uint8_t> Rows::Blob(int column) const {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(_statement.get(), column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

void Rows::Bind(int64_t value) {
    _database->Check(sqlite3_bind_int64(_statement.get(), ++_boundCount, value));
}

void Rows::Bind(std::string_view text) {
    _database->Check(
        sqlite3_bind_text64(_statement.get(), ++_boundCount, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(std::span<const uint8_t> blob) {
    _database->Check(sqlite3_bind_blob64(_statement.get(), ++_boundCount, blob.data(), blob.size(), SQLITE_TRANSIENT));
}

void Rows::Reset() {
    // The last run's failure, if any, was thrown when it happened.
    sqlite3_reset(_statement.get());
    sqlite3_clear_bindings(_statement.get());
    _boundCount = 0;
}

Database::Database(const std::filesystem::path& file, DatabaseAccess access, std::chrono::milliseconds busyWait)
    : _file(file), _access(access), _busyWait(busyWait), _handle(nullptr, sqlite3_close_v2) {
    const bool isWriter = access == DatabaseAccess::ReadWrite;
    const bool isMade = !file.empty() && isWriter && MakeForOwnerOnly(file);
    try {
        Open(access, busyWait);
    } catch (const StoreError&) {
        // A file that we made and SQLite could not even begin, on a full disk say, holds nothing of anyone's; left
        // behind, the next start would find it there and empty, and could take it for one whose contents are lost.
        _handle.reset();
        std::error_code ignored;
        if (isMade && std::filesystem::file_size(file, ignored) == 0) std::filesystem::remove(file, ignored);
        throw;
    }
}

void Database::Open(DatabaseAccess access, std::chrono::milliseconds busyWait) {
    const std::filesystem::path& file = _file;
    const bool isWriter = access == DatabaseAccess::ReadWrite;
    sqlite3* handle = nullptr;
    const int flags = isWriter ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int status = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &handle, flags, nullptr);
    _handle.reset(handle);
    if (handle) sqlite3_extended_result_codes(handle, 1);
    Check(status);
    // SQLite opens a file that it may not write for reading instead, without a word, and every write would fail
    // from then on; a writer is no use then.
    if (isWriter && !file.empty() && sqlite3_db_readonly(handle, "main") == 1) {
        throw StoreError(StoreFault::ReadOnly, SQLITE_READONLY, file, "SQLite could open it only for reading");
    }
    Check(sqlite3_busy_timeout(handle, static_cast<int>(busyWait.count())));
    if (isWriter) {
        ExecuteScript(WriterSettings);
    } else {
        ExecuteScript(ReaderSettings);
    }
}

void Database::ExecuteScript(Sql script) {
    Check(sqlite3_exec(Handle(), script.Text(), nullptr, nullptr, nullptr));
}

sqlite3* Database::Handle() {
    if (!_handle) {
        try {
            Open(_access, _busyWait);
        } catch (const StoreError&) {
            _handle.reset();
            throw;
        }
    }
    return _handle.get();
}

void Database::Reopen() noexcept {
    if (_file.empty()) return;
    _handle.reset();
    try {
        Open(_access, _busyWait);
    } catch (const StoreError&) {
        _handle.reset();
    }
}

void Database::CheckIntegrity(Integrity depth) {
    // The check stops by itself after a hundred findings.
    Rows rows = depth == Integrity::Quick ? Query("PRAGMA quick_check") : Query("PRAGMA integrity_check");
    std::vector<std::string> findings;
    while (rows.Next()) findings.push_back(rows.Text(0));
    if (findings.size() == 1 && findings.front() == "ok") return;

    // A page that it could not read is a finding of its own, with the reason's code behind.
    constexpr std::string_view Mark = "error code=";
    for (const std::string& finding : findings) {
        for (size_t at = finding.find(Mark); at != std::string::npos; at = finding.find(Mark, at + 1)) {
            const int code = std::atoi(finding.c_str() + at + Mark.size());
            if (FaultOf(code) != StoreFault::Damaged) throw StoreError(FaultOf(code), code, _file, finding);
        }
    }

    // One finding may hold many lines under a heading, and there may be a hundred: the verdict is read on one line
    // beside the file's name, on a terminal or a boot screen, so the first few are enough to go on.
    constexpr size_t MostSaid = 120;
    std::string verdict;
    bool isCut = false;
    for (const std::string& finding : findings) {
        for (size_t start = 0; start < finding.size() && !isCut;) {
            const size_t end = std::min(finding.find('\n', start), finding.size());
            const std::string_view line = std::string_view(finding).substr(start, end - start);
            start = end + 1;
            if (line.empty() || line.starts_with("*** ")) continue;
            isCut = verdict.size() + line.size() > MostSaid && !verdict.empty();
            if (!isCut) verdict += (verdict.empty() ? "" : "; ") + std::string(line.substr(0, MostSaid));
        }
    }
    if (isCut) verdict += "; and more";
    if (verdict.empty()) verdict = "its own check failed";
    throw StoreError(StoreFault::Damaged, SQLITE_CORRUPT, _file, verdict);
}

void Database::Check(int status) const {
    if (!IsFailure(status)) return;
    const int code = _handle ? sqlite3_extended_errcode(_handle.get()) : status;
    const char* detail = _handle ? sqlite3_errmsg(_handle.get()) : sqlite3_errstr(status);
    // A statement's own status is the better witness when the connection has moved on.
    const int witness = IsFailure(code) ? code : status;
    StoreFault fault = FaultOf(witness);
    // A full disk often shows as a failed write of the shared memory or a failed sync, with the system's own word
    // behind, which SQLite keeps for exactly these two kinds.
    const int kind = witness & 0xff;
    if (_handle && (kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN)) {
        switch (sqlite3_system_errno(_handle.get())) {
        case ENOSPC:
        case EDQUOT: fault = StoreFault::Full; break;
        case EROFS: fault = StoreFault::ReadOnly; break;
        case EIO: fault = StoreFault::DiskFailed; break;
        default: break;
        }
    }
    throw StoreError(fault, witness, _file, detail);
}

Transaction::Transaction(Database& database, Kind kind) : _database(database) {
    // Only a database in memory is still inside a transaction that could not be undone: it is undone now.
    if (sqlite3_get_autocommit(_database.Handle()) == 0) _database.ExecuteScript("ROLLBACK");
    if (kind == Kind::Write) {
        _database.ExecuteScript("BEGIN IMMEDIATE");
    } else {
        _database.ExecuteScript("BEGIN DEFERRED");
    }
}

Transaction::~Transaction() {
    sqlite3* handle = _database._handle.get();
    if (_isCommitted || !handle) return;
    // Some failures have rolled back already, so that this one fails too; there is nothing left to undo then.
    if (sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK || sqlite3_get_autocommit(handle) != 0)
        return;
    _database.Reopen();
}

void Transaction::Commit() {
    _database.ExecuteScript("COMMIT");
    _isCommitted = true;
}

} // namespace vexa
