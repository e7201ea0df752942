#include "local-services/ServicesBudget.h"

#include "core/GameLog.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

namespace vexa::services {
namespace {

/// Descriptors that are not a caller's connection nor a reader: the listening sockets, the UDP socket, the writer
/// and its journal, the match journal, the players' store files, the lock, the certificate and key as they are
/// read, the log, and whatever a test or an operator's tools open in the same process; half the limit where that is
/// less.
constexpr size_t ReservedDescriptors = 64;

/// A read-only connection to the players' store opens the database, its write-ahead log and its shared memory.
constexpr size_t DescriptorsPerReader = 3;

/// Readers beyond this would only wait for the writer's lock on the disk.
constexpr size_t MostReaders = ServicesBudget{}.Readers;

/// Each connection has a thread, and threads beyond this would cost more memory than the calls need.
constexpr size_t MostConnections = ServicesBudget{}.Connections;

/// The cores that this thread may run on, which a process started on a few of them (`taskset`, a container's share)
/// has fewer of than the machine.
size_t UsableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<size_t>(CPU_COUNT(&allowed));
    return std::max<size_t>(std::thread::hardware_concurrency(), 1);
}

} // namespace

ServicesBudget ServicesBudget::FromSystem() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    const size_t descriptors = limit.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<size_t>(limit.rlim_cur);

    ServicesBudget budget;
    // Readers take an eighth of what is left after the reserve, and connections the rest: never more than there is,
    // however few that is.
    const size_t left = descriptors - std::min(ReservedDescriptors, descriptors / 2);
    budget.Readers = std::clamp<size_t>(left / 8 / DescriptorsPerReader, 1, MostReaders);
    budget.IdleReaders = std::min(budget.IdleReaders, budget.Readers);
    const size_t forReaders = budget.Readers * DescriptorsPerReader;
    budget.Connections = std::clamp<size_t>(left > forReaders ? left - forReaders : 0, 1, MostConnections);
    budget.ConnectionsPerAddress =
        std::clamp<size_t>(budget.Connections / 4, 1, ServicesBudget{}.ConnectionsPerAddress);
    budget.Handshakes = UsableCores();

    const size_t used = budget.Connections + budget.Readers * DescriptorsPerReader;
    GameLog::Info("The services may hold {} descriptors: {} connections ({} per address, {} in their handshake at "
                  "once), {} readers of the players' store, and {} for files",
                  descriptors, budget.Connections, budget.ConnectionsPerAddress, budget.Handshakes, budget.Readers,
                  descriptors > used ? descriptors - used : 0);
    return budget;
}

} // namespace vexa::services
