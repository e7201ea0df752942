#pragma once

#include "local-services/backend/PlayerStore.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace vexa::services {

/// The connection to the players' store that one call goes through: the one writer, or a reader that SQLite lets
/// read the last commit beside it and that refuses every write.
struct StoreConnection {
    Database& Store;
    PlayerStore& Players;
    bool IsReader;
};

/// Thrown by a call on a reader that turns out to need a write, before it has changed or drawn anything, so that it
/// can be run again from the start with the writer.
struct WriterNeeded {};

/// Connections that only read the players' store, so that calls that only read wait for no write. Safe to use from
/// any thread.
class ReaderConnections {
public:
    /// As many as are kept open between calls; more are opened while more calls read at once.
    static constexpr size_t MaxIdle = 16;

    /// One open reader.
    struct Reader {
        explicit Reader(const std::filesystem::path& file) : Store(file, DatabaseAccess::ReadOnly) {}

        StoreConnection Connection() { return {Store, Players, true}; }

        Database Store;
        PlayerStore Players{Store};
    };

    /// A reader held by one call, handed back as this goes.
    class Lease {
    public:
        Lease(ReaderConnections& readers, std::unique_ptr<Reader> reader)
            : _readers(readers), _reader(std::move(reader)) {}
        Lease(Lease&&) = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

        Reader& operator*() const { return *_reader; }
        Reader* operator->() const { return _reader.get(); }

    private:
        ReaderConnections& _readers;
        std::unique_ptr<Reader> _reader;
    };

    /// None for an empty path: a database in memory belongs to its one connection, so there is nothing to read beside
    /// the writer.
    explicit ReaderConnections(std::filesystem::path file) : _file(std::move(file)) {}

    bool Exist() const { return !_file.empty(); }

    /// An idle reader, or a new one. Throws `StoreError` if it cannot be opened.
    Lease Take();

private:
    void GiveBack(std::unique_ptr<Reader> reader);

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Reader>> _idle;
};

} // namespace vexa::services
