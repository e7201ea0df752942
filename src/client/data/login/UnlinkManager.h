#pragma once

#include "core/TaskScope.h"
#include "platform/backend/IBackendClient.h"

#include <functional>

namespace vexa {

/// Unlinks this device from the backend account.
class UnlinkManager {
public:
    explicit UnlinkManager(IBackendClient& backend) : _backend(backend) {}

    /// `callback` gets 0, or the backend's error code. It replaces one that is still waiting.
    void UnlinkDeviceID(std::function<void(int)> callback);

private:
    Task<> Unlink();

    IBackendClient& _backend;
    std::function<void(int)> _resultAction;
    TaskScope _tasks;
};

} // namespace vexa
