#pragma once

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "platform/backend/ISignInService.h"

namespace vexa {

/// Signs in with the device's account service, and trades its code for a backend session.
class GooglePlayAuth {
public:
    GooglePlayAuth(Scheduler& scheduler, ISignInService& service, PlayFabClientAsyncAPI& api, std::string titleId)
        : _scheduler(scheduler), _service(service), _api(api), _titleId(std::move(titleId)) {}

    /// Tries silently, then through the service's own screen. The first login creates the account.
    Task<LoadResult<LoginResult>> Login();

private:
    Task<LoadResult<>> AttemptAuthentication();
    Task<LoadResult<>> AttemptManualAuthentication();
    Task<std::string> RequestServerSideAccess();

    Scheduler& _scheduler;
    ISignInService& _service;
    PlayFabClientAsyncAPI& _api;
    std::string _titleId;
};

} // namespace vexa
