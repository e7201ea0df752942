#pragma once

#include "client/data/DataContext.h"
#include "client/data/DataManager.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/InstallationSignIn.h"
#include "platform/http/HttpsClient.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/ServicesProcess.h"

#include <gmock/gmock.h>

namespace vexa {

/// The game's whole data side, started as the game starts it.
struct Installation {
    Installation(RealTimeLoop& loop, const ServicesProcess& services, const std::filesystem::path& folder)
        : Installation(loop, services.Certificate, services.Domain, folder) {}

    /// Reaches the services at `domain`, which may be on the way to them.
    Installation(RealTimeLoop& loop, const std::string& certificate, const std::string& domain,
                 const std::filesystem::path& folder)
        : Http(loop.Frames.MainThread(), certificate),
          Backend(Http, domain),
          SignIn(folder / "secret"),
          Data(loop.Frames, Backend, SignIn, Http, {.DataDirectory = folder, .CommunicatorDomain = domain}) {
        EXPECT_TRUE(loop.Await(Data.Authentication.Login()).IsSuccess());
        EXPECT_TRUE(loop.Await(DataManager::InitializePlayerData(Data)).IsSuccess());
    }

    HttpsClient Http;
    HttpBackendClient Backend;
    InstallationSignIn SignIn;
    DataContext Data;
};

} // namespace vexa
