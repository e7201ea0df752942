#pragma once

#include "bot/Bot.h"
#include "local-services/match-server/MatchJournal.h"
#include "local-services/match-server/MatchOutcome.h"
#include "local-services/match-server/MatchSetup.h"
#include "match-protocol/MessageHelpers.h"
#include "match-protocol/MessageIds.h"
#include "simulation/sources/InputReaderGameSimulation.h"

namespace vexa::services {

/// One match on the server: it waits for its players, decides every tick and streams the ticks to them.
///
/// With a journal, whatever it decides is written there first, and its players hear of a tick only once the journal
/// has been committed (`Deliver`).
class HostedMatch {
public:
    /// How long a client's introduction takes, from when it connects.
    static constexpr std::chrono::milliseconds IntroTime{5500};

    /// After this the match starts without whoever has not come. They may still join it.
    static constexpr std::chrono::seconds ArrivalTime{20};

    /// A match opened again from the journal stands still until everyone who had come is back, or until this has
    /// passed, after which it goes on without whoever has not. One that none of them came back to ends for nothing,
    /// as a match does that nobody reached: a player told that it was called off may have gone home. Its players
    /// must first see that the services are gone and start their games again, so they are given longer than one who
    /// steps away from a running match. Whoever is back meanwhile is told, every `NoticeInterval`, what it waits for.
    static constexpr std::chrono::seconds ReturnTime{120};

    /// How long a finished match still serves its ticks, to a client that lags or has to connect again.
    static constexpr std::chrono::seconds LingerTime{60};

    /// How often players are told again that the server is waiting, for one who comes back meanwhile.
    static constexpr std::chrono::seconds NoticeInterval{3};

    /// A match that cannot go on for longer than a player may be away is called off: nobody is kept waiting longer for
    /// the server than for the other player.
    static constexpr std::chrono::seconds LongestStandStill = ArrivalTime;

    /// A new match. The journal, if any, must outlive it.
    HostedMatch(std::string matchId, MatchSetup setup, MessagingServer& server, const Clock& clock,
                MatchJournal* journal);

    /// A match from the journal, run forward to the tick where it was left. It goes on from there now: the time
    /// that it spent unrun is not made up.
    HostedMatch(MatchJournal::Entry entry, MessagingServer& server, const Clock& clock, MatchJournal* journal);

    ~HostedMatch();

    const std::string& MatchId() const { return _matchId; }
    std::span<const Seat> Seats() const { return _seats; }

    /// False, having done nothing, if the ticket is not for this match.
    bool TryAnswerRequest(ConnectionId connection, std::string_view ticketId);

    // These two ignore the connections of other matches.
    void Receive(ConnectionId connection, const Message& message);
    void Lose(ConnectionId connection);

    /// Decides the ticks that are due.
    void Update();
    /// Sends what has been decided, which the journal now holds.
    void Deliver();

    /// Instead of `Update` and `Deliver` while the journal cannot keep ticks: nothing is decided and nothing sent, and
    /// the players are told why, every few seconds. One that stands still for longer than `LongestStandStill` is
    /// called off. A finished match, whose end the journal holds, still lingers and closes.
    void StandStill();
    /// The journal keeps ticks again: the match goes on from the tick where it stood, the time it stood not made up.
    void GoOn();

    bool IsStarted() const { return _run.IsStarted(); }

    /// Until then, `Update` and `Deliver` would do nothing: it is under way, no tick is due, and nothing waits to be
    /// sent. None while anything may come sooner than a time can say (its players, before it starts or once it is
    /// reopened), or while it stands still.
    std::optional<Clock::TimePoint> QuietUntil() const;

    /// Its last tick has been decided.
    bool HasEnded() const { return _ending.has_value(); }
    /// Nothing more will happen, and everyone has been sent away.
    bool IsClosed() const { return _isClosed; }

    /// Raised once, by `Deliver`, before the last tick leaves; again, for a finished match opened from the journal.
    /// The journal holds the tick that ended the match by then, so a restart cannot end it differently.
    Event<const MatchOutcome&> Finished;

    /// Raised once, after `Finished`, for a match that ends for nothing: true if none of its players came by the
    /// arrival time (or, opened from the journal, came back by the return time), false if it was called off.
    Event<bool> EndedForNothing;

private:
    class BotView;

    void Admit(Seat& seat, ConnectionId connection);
    void TakeInput(Seat& seat, const Message& message);
    void SendPatch(Seat& seat, const Message& request);
    void Kick(Seat& seat, MMDisconnectionReason reason);

    void Replay(const MatchJournal::Entry& entry);
    bool IsEveryoneReady() const;
    bool IsNobodyComing() const;
    bool IsEveryoneBack() const;
    bool IsNobodyBack() const;
    void Start();
    void Tick();
    void SendTicksUpTo(const Seat& seat, int permittedTick);
    void Finish(CompletedState state);
    /// Nobody wins or loses anything; the match is over for everyone, and its tickets close.
    void EndForNothing(bool nobodyCame);
    void Notify(MessageHelpers::MatchNotice notice);
    void Close();

    std::span<const GameTick> DeliveredTicksFromN(int n) const;
    std::vector<EIT> CardsLaunchedBy(GameSide side) const;
    const ActiveTeam& TeamOf(GameSide side) const { return _simulation.ActiveTeamManager().GetActiveTeam(side); }
    Seat* SeatOf(ConnectionId connection);

    std::string _matchId;
    MessagingServer& _server;
    const Clock& _clock;
    MatchJournal* _journal;
    std::vector<Seat> _seats;

    /// Owns the match and runs it, a tick at a time; the server's panel has no member for that.
    InputReaderGameSimulation _run;
    /// All that the clients are told, and all that they send, goes through this.
    IServerSimulationPanel& _simulation = _run;
    std::unique_ptr<BotView> _botView;
    std::optional<Bot> _bot;
    std::optional<CompletedState> _ending;
    Subscription _completed;

    Clock::TimePoint _openedAt = _clock.Now();
    Clock::TimePoint _nextTick;
    std::optional<Clock::TimePoint> _finishedAt;
    /// While set, a reopened match waits for its players.
    std::optional<Clock::TimePoint> _heldUntil;
    /// Decided, and handed out once the journal holds the end.
    std::optional<MatchOutcome> _outcome;
    bool _isClosed = false;

    /// While set, the match stands still for the journal.
    std::optional<Clock::TimePoint> _stoodSince;
    Clock::TimePoint _nextNotice;

    /// The newest tick of each array that is due, oldest first.
    std::vector<int> _undelivered;
    int _lastDeliveredTick = -1;
};

} // namespace vexa::services
