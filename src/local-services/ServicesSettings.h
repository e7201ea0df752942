#pragma once

#include "local-services/ServicesBudget.h"
#include "platform/messaging/UdpNetwork.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vexa::services {

/// How the local services are set up. The defaults suit the game's own, private instance.
struct ServicesSettings {
    /// Holds the database, the key and the certificate. Without one, `Services` keeps its players in memory.
    std::filesystem::path DataDirectory = {};

    std::string ListenAddress = "127.0.0.1";

    /// For both HTTPS and UDP; 0 picks a free one.
    uint16_t Port = 0;

    /// How long a player waits for another before the AI opponent steps in.
    std::chrono::milliseconds BotAfter = std::chrono::seconds(5);

    /// For tests: fixes every stream of chance (names, offers, marbles, matches, the AI opponent), each apart from
    /// the others. Without it, each is keyed with the system's randomness. Ids, tickets and tokens stay unguessable
    /// whatever it is.
    std::optional<uint32_t> Seed = {};

    /// What may be held at once; `ServicesBudget::FromSystem` for a server of its own.
    ServicesBudget Budget = {};

    /// For tests: how the real network's match server reads its socket.
    UdpNetwork::Settings Udp = {};
};

} // namespace vexa::services
