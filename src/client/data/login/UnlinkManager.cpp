/*
 * Sends the unlink request as a task and reports its outcome through the stored callback.
 */
#include "client/data/login/UnlinkManager.h"

namespace vexa {

void UnlinkManager::UnlinkDeviceID(std::function<void(int)> callback) {
    _resultAction = std::move(callback);
    _tasks.Start(Unlink());
}

Task<> UnlinkManager::Unlink() {
    const auto answer = co_await _backend.UnlinkAndroidDeviceID({});
    const auto* error = std::get_if<PlayFabError>(&answer);
    // The member is emptied before the call, so a callback may set the next one without losing it.
    if (const auto callback = std::exchange(_resultAction, nullptr))
        callback(error ? static_cast<int>(error->Error) : 0);
}

} // namespace vexa
