#pragma once

#include "local-services/LocalServices.h"
#include "platform/http/HttpsClient.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <chrono>
#include <string>

namespace vexa {

/// Where the attacked services listen: an address of their own, for attackers to come from others (127.1.0.0/16) and
/// the player who is timed from yet another.
constexpr const char* ServicesAddress = "127.0.0.9";

/// The services on `ServicesAddress`, with a client of the game's own to call them.
struct ServicesUnderAttack {
    explicit ServicesUnderAttack(std::chrono::milliseconds botAfter = {})
        : Services({.DataDirectory = Folder.Path(), .ListenAddress = ServicesAddress, .BotAfter = botAfter},
                   Loop.Time) {}

    uint16_t Port() const {
        return static_cast<uint16_t>(std::stoi(Services.Domain().substr(Services.Domain().find(':') + 1)));
    }

    RealTimeLoop Loop;
    TemporaryFolder Folder;
    services::LocalServices Services;
    HttpsClient Http{Loop.Frames.MainThread(), Services.Certificate()};
};

} // namespace vexa
