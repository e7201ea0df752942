#pragma once

#include "client/match-scene/managers/IGameManager.h"
#include "client/match-scene/managers/MatchConnection.h"
#include "client/match-scene/managers/MissingTickWatch.h"
#include "match-protocol/MatchInfo.h"
#include "match-protocol/MessageHelpers.h"
#include "simulation/SimulationPanels.h"

namespace vexa {

struct DataContext;
struct PermittedTicks;

/// A match against another player. Inputs go to the server, and come back inside the ticks that it permits.
class GameManagerMulti final : public IGameManager {
public:
    /// Starts connecting at once.
    GameManagerMulti(std::string address, std::string ticketId, INetwork& network, Scheduler& scheduler,
                     DataContext& data);

    /// Trouble that may pass, with a level from 1 to 4.
    Event<int> ExperiencedConnectionIssue;

    /// Trouble that will not be retried.
    Event<ConnectionFailureReason> ConnectionFailure;

    /// What the server holds the match still for: it cannot save it, or it waits for players to come back to a
    /// match that it opened again after a restart. `Nothing` once the match goes on.
    enum class Wait { Nothing, Saving, Players };
    Event<Wait> ServerWaiting;

    GameSide PlayerSide() const override { return _matchInfo.Side; }
    void Update() override;
    void ProcessInput(GameInput gameInput) override;
    void CleanUp() override;

private:
    void OnMessage(const Message& message);
    void OnMatchInfo(const MatchInfo& info);
    void BuildSimulation();
    void StartGameIfNeeded();

    bool TryPermit(const std::optional<PermittedTicks>& ticks, std::string_view messageName);
    void RequestPatchIfNeeded();
    int PotentialMissingTickIndex() const;
    Task<> FailOnceStalled(ConnectionFailureReason reason);
    void OnCompleted(CompletedState state);
    void OnNotice(MessageHelpers::MatchNotice notice);
    void StartWaiting(Wait why);
    void StopWaiting();
    void OnCalledOff();

    Scheduler& _scheduler;
    DataContext& _data;
    MatchConnection _connection;
    MatchInfo _matchInfo;
    std::unique_ptr<IClientSimulationPanel> _simulation;
    bool _isStarted = false;
    bool _hasEnded = false;
    /// The newest tick that the server has let this client run; -1 before any.
    int _permittedUpTo = -1;
    /// While the server waits: the newest tick permitted when it began to.
    std::optional<int> _waitingAfter;
    Wait _waitingFor = Wait::Nothing;
    MissingTickWatch _missingTickWatch;
    Subscriptions _subscriptions;
    Task<> _stallWatch;
};

} // namespace vexa
