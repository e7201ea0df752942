#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vexa {

/// Why a store failed, in as many kinds as call for different answers. Only `Damaged` says anything about what the
/// file holds; every other kind leaves the file as it was, to be used again once the fault is gone.
enum class StoreFault {
    /// The file is no database, or SQLite found it damaged.
    Damaged,
    /// The disk has no room left.
    Full,
    /// The disk failed to read or write.
    DiskFailed,
    /// The file or its folder may not be written.
    ReadOnly,
    /// The file or a side file of it cannot be opened: permissions, a missing folder, no descriptors left.
    CannotOpen,
    /// Another connection holds the lock for longer than we wait.
    Busy,
    /// Anything else: a misused statement, a constraint, running out of memory.
    Other,
};

/// What the fault means, in a few plain words: "the disk is full".
std::string_view PlainWords(StoreFault fault);

/// What a person can do about it, as a sentence: "Free some space and start again; nothing has been lost."
std::string_view Remedy(StoreFault fault);

/// A failure of a store, told apart by its kind. `what()` names the file and says the fault in plain words, with
/// SQLite's own message behind.
class StoreError : public std::runtime_error {
public:
    StoreError(StoreFault fault, int code, const std::filesystem::path& file, const std::string& detail);

    StoreFault Fault() const { return _fault; }
    /// SQLite's extended result code.
    int Code() const { return _code; }
    const std::filesystem::path& File() const { return _file; }
    /// SQLite's own words.
    const std::string& Detail() const { return _detail; }

private:
    StoreFault _fault;
    int _code;
    std::filesystem::path _file;
    std::string _detail;
};

/// The text of a statement, written out in the source. Nothing built at run time passes for one, so that values can
/// reach a statement only as bound parameters.
class Sql {
public:
    template <size_t Size>
    consteval Sql(const char (&text)[Size]) : _text(text) {}

    const char* Text() const { return _text; }

private:
    const char* _text;
};

class Database;

/// A prepared statement and the rows that it yields. Failures throw `StoreError`.
class Rows {
public:
    /// Moves to the next row; false when there is none.
    bool Next();

    int64_t Integer(int column) const;
    std::string Text(int column) const;

    /// Valid until the next row.
    std::span<const uint8_t> Blob(int column) const;

    /// Runs the statement to its end with new values, and makes it ready for the next; for a statement that is run
    /// many times in one transaction.
    template <class... Values>
    void Run(const Values&... values) {
        Reset();
        (Bind(values), ...);
        while (Next()) {
        }
    }

private:
    friend class Database;

    Rows(Database& database, Sql sql);

    void Bind(int64_t value);
    void Bind(int value) { Bind(int64_t{value}); }
    void Bind(std::string_view text);
    void Bind(const std::string& text) { Bind(std::string_view(text)); }
    void Bind(const char* text) { Bind(std::string_view(text)); }
    void Bind(std::span<const uint8_t> blob);
    void Bind(const std::vector<uint8_t>& blob) { Bind(std::span<const uint8_t>(blob)); }
    void Reset();

    Database* _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    int _boundCount = 0;
};

/// How a connection may use its file.
enum class DatabaseAccess {
    /// Makes the file if it is missing (for its owner only), in WAL mode with `synchronous = FULL`.
    ReadWrite,
    /// Beside a writer of the same file: in WAL mode it reads the last commit while the writer goes on.
    ReadOnly,
};

/// One SQLite connection. Every failure throws `StoreError`, told apart by its kind.
class Database {
public:
    /// An empty path keeps everything in memory, on this connection alone. `busyWait` is how long a statement waits
    /// for another connection's lock before it fails with `StoreFault::Busy`.
    explicit Database(const std::filesystem::path& file, DatabaseAccess access = DatabaseAccess::ReadWrite,
                      std::chrono::milliseconds busyWait = std::chrono::seconds(2));

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(*this, sql);
        (rows.Bind(values), ...);
        return rows;
    }

    template <class... Values>
    void Execute(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    /// Runs statements that take no values, such as a schema.
    void ExecuteScript(Sql script);

    /// How thoroughly `CheckIntegrity` looks.
    enum class Integrity {
        /// Every page and the shape of every tree: cheap, and enough for most damage.
        Quick,
        /// Also that every index agrees with its table.
        Full,
    };

    /// Throws `StoreError` with `StoreFault::Damaged` unless SQLite's own check finds the file sound. A page that the
    /// check could not read for a full or failing disk is no verdict on the file, and throws that fault instead.
    void CheckIntegrity(Integrity depth = Integrity::Quick);

    const std::filesystem::path& File() const { return _file; }

    /// Throws the `StoreError` that `status` means, if it is a failure.
    void Check(int status) const;

private:
    friend class Rows;
    friend class Transaction;

    void Open(DatabaseAccess access, std::chrono::milliseconds busyWait);

    /// The connection, opened again if it had to be closed. Throws `StoreError` if it cannot be.
    sqlite3* Handle();

    /// Closes the connection and opens it again, which undoes whatever transaction it was left in and lets go of the
    /// file's locks. If it cannot be opened now, the next use tries again. A database in memory is kept as it is:
    /// closing it would lose it.
    void Reopen() noexcept;

    std::filesystem::path _file;
    DatabaseAccess _access;
    std::chrono::milliseconds _busyWait;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

/// Undoes everything done to the database during its life, unless it was committed. A connection that the undoing
/// leaves inside the transaction is closed and opened again, so that it neither refuses every transaction after this
/// one nor holds the file's lock.
class Transaction {
public:
    enum class Kind {
        /// Takes the write lock at once, so that a transaction never fails halfway for another writer.
        Write,
        /// Reads one snapshot of the file from its first statement to its end.
        Read,
    };

    explicit Transaction(Database& database, Kind kind = Kind::Write);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    bool _isCommitted = false;
};

} // namespace vexa
