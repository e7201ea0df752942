#pragma once

#include "core/FairGate.h"
#include "core/Mutex.h"
#include "local-services/backend/PlayerStore.h"

#include <filesystem>
#include <memory>
#include <string_view>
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

/// Connections that only read the players' store, so that calls that only read wait for no write. No more than a total
/// are open at once, each costing a few descriptors; a call that finds them all taken waits for one in turn with the
/// others, round the addresses that wait (a refusal would lose the call: the game's call layer tries again only when a
/// connection fails). Only a few are kept open while idle. Safe to use from any thread.
class ReaderConnections {
public:
    /// One open reader.
    struct Reader {
        explicit Reader(const std::filesystem::path& file) : Store(file, DatabaseAccess::ReadOnly) {}

        StoreConnection Connection() { return {Store, Players, true}; }

        Database Store;
        PlayerStore Players{Store};
    };

    /// A reader held by one call, handed back as this goes; then its place passes on.
    class Lease {
    public:
        Lease(ReaderConnections& readers, FairGate::Pass place, std::unique_ptr<Reader> reader)
            : _readers(readers), _place(std::move(place)), _reader(std::move(reader)) {}
        Lease(Lease&&) = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

        Reader& operator*() const { return *_reader; }
        Reader* operator->() const { return _reader.get(); }

    private:
        ReaderConnections& _readers;
        FairGate::Pass _place;
        std::unique_ptr<Reader> _reader;
    };

    /// None for an empty path: a database in memory belongs to its one connection, so there is nothing to read beside
    /// the writer. At most `total` open at once, of which `idle` are kept open between calls.
    ReaderConnections(std::filesystem::path file, size_t total, size_t idle)
        : _file(std::move(file)), _mostIdle(idle), _places(total) {}

    bool Exist() const { return !_file.empty(); }

    /// An idle reader, or a new one, once it is the turn of the caller's address. Throws `StoreError` if it cannot be
    /// opened.
    Lease Take(std::string_view address) EXCLUDES(_mutex);

    /// How many are open, and how many calls wait for one; for tests.
    size_t Open() const EXCLUDES(_mutex);
    size_t Waiting() const { return _places.Waiting(); }

private:
    void GiveBack(std::unique_ptr<Reader> reader) EXCLUDES(_mutex);

    const std::filesystem::path _file;
    const size_t _mostIdle;
    /// One for each reader that may be open.
    FairGate _places;
    mutable Mutex _mutex;
    std::vector<std::unique_ptr<Reader>> _idle GUARDED_BY(_mutex);
    size_t _open GUARDED_BY(_mutex) = 0;
};

} // namespace vexa::services
