#include "local-services/match-server/MatchServer.h"

#include "core/GameLog.h"
#include "local-services/match-server/HostedMatch.h"
#include "match-protocol/MessageHelpers.h"
#include "platform/storage/Secrets.h"

namespace vexa::services {
namespace {

constexpr size_t MatchIdBytes = 16;

/// Connections that the messaging server lets in beyond the seats. Each seat has one connection at a time, and a player
/// who comes again is let in while their older connection still counts; every such newcomer is a stranger until then,
/// of whom there are at most `MaxStrangers`, so a ticket's holder never finds the server full. No more: ENet walks
/// every link it has at each update.
constexpr size_t LinksBeyondSeats = MessagingServer::MaxStrangers;

std::vector<SeatBook::Holder> HoldersOf(std::span<const Seat> seats) {
    std::vector<SeatBook::Holder> holders;
    for (const Seat& seat : seats) holders.push_back({seat.TicketId});
    return holders;
}

} // namespace

MatchServer::MatchServer(INetwork& network, const std::string& host, uint16_t port, const Clock& clock,
                         Chances& chances, MatchRules rules, MatchJournal* journal, size_t seats)
    : _clock(clock),
      _chances(chances),
      _rules(std::move(rules)),
      _journal(journal),
      _server(network, clock, host, port, seats + LinksBeyondSeats),
      _seats(seats),
      _refusals(clock) {
    _subscriptions += _server.ConnectionRequested.Subscribe(
        [this](ConnectionId connection, const Message& request) { AnswerRequest(connection, request); });
    _subscriptions += _server.MessageReceived.Subscribe([this](ConnectionId connection, const Message& message) {
        if (const auto match = _matchOf.find(connection); match != _matchOf.end())
            match->second->Receive(connection, message);
    });
    _subscriptions += _server.ClientDisconnected.Subscribe([this](ConnectionId connection) {
        if (const auto match = _matchOf.find(connection); match != _matchOf.end()) {
            match->second->Lose(connection);
            _matchOf.erase(match);
        }
    });
}

MatchServer::~MatchServer() = default;

std::vector<Seat> MatchServer::Reopen(const std::function<bool(const std::string& matchId)>& isSettled) {
    std::vector<Seat> seats;
    if (!_journal) return seats;

    for (MatchJournal::Entry& entry : _journal->ReadAll()) {
        const std::string matchId = entry.MatchId;
        const int lastTick = entry.LastTick;
        auto match = std::make_unique<HostedMatch>(std::move(entry), _server, _clock, _journal);
        // The journal holds no end of it, yet its players' accounts do: it was called off while nothing could be
        // written down, and its players have been told so.
        if (!match->HasEnded() && isSettled && isSettled(matchId)) {
            GameLog::Info("Match {} was called off before, and is not played again", matchId);
            _journal->Remove(matchId);
            continue;
        }
        GameLog::Info("Match {} goes on from tick {}", matchId, lastTick);
        if (!match->HasEnded()) seats.insert(seats.end(), match->Seats().begin(), match->Seats().end());
        // Its players had their seats before the restart, and keep them, even if the server now has fewer.
        _seats.Take(HoldersOf(match->Seats()));
        Host(std::move(match));
    }
    _journal->Commit();
    return seats;
}

bool MatchServer::Open(const GameSessionInfo& session) {
    std::vector<SeatBook::Holder> holders;
    for (const auto& [entityId, ticketId] : session.EntityTicketIds) holders.push_back({ticketId});
    if (!_seats.TryTake(holders)) return false;
    Host(std::make_unique<HostedMatch>(SecureRandomHex(MatchIdBytes), MatchSetup::For(session, _rules, _chances),
                                       _server, _clock, _journal));
    return true;
}

void MatchServer::Host(std::unique_ptr<HostedMatch> match) {
    match->Finished.Subscribe([this](const MatchOutcome& outcome) { MatchFinished.Raise(outcome); }).Detach();
    match->EndedForNothing
        .Subscribe([this](bool nobodyCame) { _refusals.Count(nobodyCame ? NobodyCame : CalledOff, {}); })
        .Detach();
    _matches.push_back({std::move(match)});
}

void MatchServer::Update() {
    _server.Update();

    // While the journal cannot keep ticks, no tick is made: a tick that is not written down could be taken back by a
    // restart, and a match that runs on where nobody can see it is lost to its players.
    const Clock::TimePoint now = _clock.Now();
    const bool wasWaiting = _isWaiting;
    if (!_isWaiting) {
        for (const Hosted& hosted : _matches) {
            if (now >= hosted.QuietUntil) hosted.Match->Update();
        }
    }
    _isWaiting = _journal && !_journal->Commit();
    for (Hosted& hosted : _matches) {
        HostedMatch& match = *hosted.Match;
        if (_isWaiting) {
            match.StandStill();
        } else if (wasWaiting) {
            match.GoOn();
            match.Deliver();
        } else if (now >= hosted.QuietUntil) {
            match.Deliver();
        } else {
            continue;
        }
        hosted.QuietUntil = match.QuietUntil().value_or(now);
        hosted.IsClosed = match.IsClosed();
    }
    std::erase_if(_matches, [this](const Hosted& hosted) {
        if (!hosted.IsClosed) return false;
        const HostedMatch& match = *hosted.Match;
        if (_journal) LetGoOnceBoth(match.MatchId(), _credited, _closed);
        std::erase_if(_matchOf, [&](const auto& entry) { return entry.second == &match; });
        // Everyone has been sent away: its seats are free for the next match.
        std::vector<std::string> tickets;
        for (const Seat& seat : match.Seats()) tickets.push_back(seat.TicketId);
        _seats.GiveBack(tickets);
        return true;
    });
    _refusals.Report();
    _server.Flush();
}

void MatchServer::Forget(const std::string& matchId) {
    if (_journal) LetGoOnceBoth(matchId, _closed, _credited);
}

/// One of the two has happened to the match; `other` holds those to which the other one has.
void MatchServer::LetGoOnceBoth(const std::string& matchId, std::set<std::string>& other,
                                std::set<std::string>& happened) {
    if (other.erase(matchId) != 0) {
        _journal->Remove(matchId);
    } else {
        happened.insert(matchId);
    }
}

void MatchServer::AnswerRequest(ConnectionId connection, const Message& request) {
    // A ticket's match holds its seat, so whoever shows one is let in however full the server is; a player who comes
    // again takes over their own seat, and the match sends the older connection away.
    const auto ticketId = MessageHelpers::ReadConnectionRequest(request);
    HostedMatch* match = ticketId ? MatchFor(*ticketId) : nullptr;
    if (!match) {
        return _server.Reject(connection, MessageHelpers::CreateRejectionMessage(MMRejectionReason::TicketIdNotFound));
    }
    match->TryAnswerRequest(connection, *ticketId);
    _matchOf[connection] = match;
}

HostedMatch* MatchServer::MatchFor(std::string_view ticketId) {
    for (const Hosted& hosted : _matches) {
        const auto seats = hosted.Match->Seats();
        if (std::ranges::find(seats, ticketId, &Seat::TicketId) != seats.end()) return hosted.Match.get();
    }
    return nullptr;
}

} // namespace vexa::services
