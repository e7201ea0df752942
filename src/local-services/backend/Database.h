#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vexa::services {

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

/// The rows that a statement yields. Failures throw `std::runtime_error`.
class Rows {
public:
    /// Moves to the next row; false when there is none.
    bool Next();

    int64_t Integer(int column) const;
    std::string Text(int column) const;

    /// Valid until the next row.
    std::span<const uint8_t> Blob(int column) const;

private:
    friend class Database;

    Rows(sqlite3* database, Sql sql);

    void Bind(int64_t value);
    void Bind(std::string_view text);
    void Bind(std::span<const uint8_t> blob);

    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    int _boundCount = 0;
};

/// The backend's SQLite store, with its tables made.
class Database {
public:
    /// An empty path keeps everything in memory.
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(_handle.get(), sql);
        (rows.Bind(values), ...);
        return rows;
    }

    template <class... Values>
    void Execute(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

/// Undoes everything done to the database during its life, unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    bool _isCommitted = false;
};

} // namespace vexa::services
