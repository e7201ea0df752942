#pragma once

#include "match-protocol/MessageHelpers.h"
#include "platform/messaging/MessagingClient.h"
#include "simulation/MatchDigest.h"
#include "simulation/sources/StreamReaderGameSimulation.h"

namespace vexa {

/// The least that follows a networked match, and that keeps all it is told for a test to look at.
class MatchGuest {
public:
    /// `cards` are those that the player owns.
    MatchGuest(INetwork& network, const Clock& clock, std::vector<EntityItemInstance> cards);

    void Connect(const std::string& address, const std::string& ticketId);
    void Update();

    /// Throws a card at the enemy's nexus.
    void Launch(int slot);

    bool IsPlaying() const { return Simulation && Simulation->IsStarted() && !Result; }

    MessagingClient Client;
    std::vector<MatchInfo> Infos;
    std::optional<StreamReaderGameSimulation> Simulation;
    std::optional<MatchDigest> Digest;
    std::optional<MatchResult> Result;
    std::optional<MMRejectionReason> Rejection;
    std::optional<MMDisconnectionReason> Kick;
    int PatchCount = 0;
    /// What the server said of the match, in order.
    std::vector<MessageHelpers::MatchNotice> Notices;
    /// The last tick that the server has let it run; -1 before any.
    int PermittedUpTo = -1;

private:
    void Receive(const Message& message);
    void Prepare(const MatchInfo& info);
    void Permit(const PermittedTicks& ticks);
    void AskForMissingTicks();

    const Clock& _clock;
    std::vector<EntityItemInstance> _cards;
    int _arraysWithAGap = 0;
    Subscriptions _subscriptions;
};

} // namespace vexa
