#pragma once

#include "client/data/matchmaking/MatchmakingState.h"
#include "core/Event.h"
#include "core/TaskScope.h"

namespace vexa {

class IHttpClient;
class InventoryActionManager;
class PlayFabClientAsyncAPI;
class PlayerProfile;
class ProfileModificationTracker;
class Scheduler;

/// Takes the player from the play button to a match server that is ready, publishing each step.
class Matchmaker {
public:
    struct Services {
        PlayFabClientAsyncAPI& Api;
        InventoryActionManager& Actions;
        ProfileModificationTracker& ProfileChanges;
        const PlayerProfile& Profile;
        IHttpClient& Http;
        /// The host of the ticket stream.
        std::string CommunicatorDomain;
        /// Where ticket requests run. It must be cancelled before the matchmaker dies.
        TaskScope& Tasks;
        /// Times the waits before a ticket whose stream was cut is watched again.
        Scheduler& Frames;
    };

    explicit Matchmaker(Services services) : _services(std::move(services)) {}

    Event<const MatchmakingState&> MatchmakingStateUpdated;

    MatchmakingStep CurrentStep() const { return _currentStep; }

    // Each publishes its first step before it returns, or does nothing while a search is under way.
    void CreateTicketAndFindMatch();
    void FindMatchWithTicket(std::string ticketId);

    void BroadcastState(const MatchmakingState& state);

private:
    bool TryBeginRun();
    Task<> CreateTicketAndFindMatchInternal();
    Task<> FindMatch(std::string ticketId);

    Services _services;
    MatchmakingStep _currentStep = MatchmakingStep::None;
    TaskScope _listening;
};

} // namespace vexa
