#pragma once

#include "bot/Bot.h"
#include "local-services/match-server/MatchOutcome.h"
#include "local-services/match-server/MatchSetup.h"
#include "match-protocol/MessageIds.h"
#include "simulation/sources/InputReaderGameSimulation.h"

namespace vexa::services {

/// One match on the server: it waits for its players, decides every tick and streams the ticks to them.
class HostedMatch {
public:
    /// How long a client's introduction takes, from when it connects.
    static constexpr std::chrono::milliseconds IntroTime{5500};

    /// After this the match starts without whoever has not come. They may still join it.
    static constexpr std::chrono::seconds ArrivalTime{20};

    /// How long a finished match still serves its ticks, to a client that lags or has to connect again.
    static constexpr std::chrono::seconds LingerTime{60};

    HostedMatch(MatchSetup setup, MessagingServer& server, const Clock& clock);

    /// False, having done nothing, if the ticket is not for this match.
    bool TryAnswerRequest(ConnectionId connection, std::string_view ticketId);

    // These two ignore the connections of other matches.
    void Receive(ConnectionId connection, const Message& message);
    void Lose(ConnectionId connection);

    void Update();

    /// Nothing more will happen, and everyone has been sent away.
    bool IsClosed() const { return _isClosed; }

    /// Raised once, before the last tick leaves.
    Event<const MatchOutcome&> Finished;

private:
    void Admit(Seat& seat, ConnectionId connection);
    void TakeInput(Seat& seat, const Message& message);
    void SendPatch(Seat& seat, const Message& request);
    void Kick(Seat& seat, MMDisconnectionReason reason);

    bool IsEveryoneReady() const;
    void Start();
    void Tick();
    void SendLatestTicks(const Seat& seat);
    void Finish(CompletedState state);
    void Close();

    std::vector<EIT> CardsLaunchedBy(GameSide side) const;
    const ActiveTeam& TeamOf(GameSide side) const { return _simulation.ActiveTeamManager().GetActiveTeam(side); }
    Seat* SeatOf(ConnectionId connection);

    MessagingServer& _server;
    const Clock& _clock;
    std::vector<Seat> _seats;
    /// Owns the match and runs it, a tick at a time; the server's panel has no member for that.
    InputReaderGameSimulation _run;
    /// All that the clients are told, and all that they send, goes through this.
    IServerSimulationPanel& _simulation = _run;
    std::optional<Bot> _bot;
    std::optional<CompletedState> _ending;
    Subscription _completed;

    Clock::TimePoint _openedAt = _clock.Now();
    Clock::TimePoint _nextTick;
    std::optional<Clock::TimePoint> _finishedAt;
    bool _isClosed = false;
};

} // namespace vexa::services
