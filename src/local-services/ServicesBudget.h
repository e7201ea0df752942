#pragma once

#include <cstddef>

namespace vexa::services {

/// What the services may hold at once of what the process has: every shared total is set from here, so that no
/// crowd of callers can run the process out of descriptors, threads or memory. Each total is shared among addresses
/// (`SharedTotal`). The defaults suit the game's own instance and tests; `FromSystem` sets them from the process's
/// descriptor limit, which it raises as far as it may.
struct ServicesBudget {
    /// Open HTTPS connections; each has a thread and a descriptor.
    size_t Connections = 512;
    /// Of those, per address (an IPv4 address, an IPv6 /64).
    size_t ConnectionsPerAddress = 32;
    /// Connections that are in their TLS handshake at once, across all addresses: no more than the machine has cores.
    size_t Handshakes = 4;
    /// Bytes of request bodies held at once, across all connections.
    size_t RequestBytes = 64 * 1024 * 1024;
    /// Read-only connections to the players' store, open at once; each costs a few descriptors.
    size_t Readers = 32;
    /// Readers kept open while idle.
    size_t IdleReaders = 4;
    /// Seats in matches, across all matches.
    size_t Seats = 1000;

    /// Raises the soft descriptor limit to the hard one, and fits every total under it; says the budget in the log.
    static ServicesBudget FromSystem();
};

} // namespace vexa::services
