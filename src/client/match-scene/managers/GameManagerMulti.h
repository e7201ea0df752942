#pragma once

#include "client/match-scene/managers/IGameManager.h"
#include "client/match-scene/managers/MatchConnection.h"
#include "client/match-scene/managers/MissingTickWatch.h"
#include "match-protocol/MatchInfo.h"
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

    Scheduler& _scheduler;
    DataContext& _data;
    MatchConnection _connection;
    MatchInfo _matchInfo;
    std::unique_ptr<IClientSimulationPanel> _simulation;
    bool _isStarted = false;
    MissingTickWatch _missingTickWatch;
    Subscriptions _subscriptions;
    Task<> _stallWatch;
};

} // namespace vexa
