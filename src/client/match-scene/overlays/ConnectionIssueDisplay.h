#pragma once

#include "client/match-scene/managers/ConnectionFailureReason.h"
#include "client/match-scene/managers/GameManagerMulti.h"
#include "client/match-scene/overlays/ConnectionIssueLayout.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// Warns of a shaky connection with a pulsing icon, says so when it is lost for good, and says why the match stands
/// still while the server waits. One panel at a time: the lost connection's takes the place of the waiting one.
class ConnectionIssueDisplay final : public Component {
public:
    /// Its panels keep clear of `intro` while it shows.
    ConnectionIssueDisplay(Node& node, const Toolkit& kit, const Node& intro);

    void OnGameManagerInitialized(const GameManagerMulti& manager);

    /// Hides every warning and lets go of the manager.
    void Disable();

private:
    void PlayWifiWarning(int pulses);
    void OnConnectionFailure(ConnectionFailureReason reason);
    void ShowWaiting(GameManagerMulti::Wait why);

    const Node& _intro;
    ConnectionIssueLayout _layout;
    Tween _warningAnimation;
    Tween _failureAnimation;
    Tween _waitingAnimation;
    Subscriptions _matchSubscriptions;
};

} // namespace vexa
