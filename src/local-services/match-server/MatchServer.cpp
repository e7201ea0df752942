#include "local-services/match-server/MatchServer.h"

#include "core/GameLog.h"
#include "local-services/match-server/HostedMatch.h"
#include "match-protocol/MessageHelpers.h"
#include "platform/storage/Secrets.h"

namespace vexa::services {
namespace {

constexpr size_t MatchIdBytes = 16;

/// Links that the messaging server lets in beyond the seats, so that a newcomer is still heard when every seat is
/// taken, and room can be made for it.
constexpr size_t LinksBeyondSeats = 64;

} // namespace

MatchServer::MatchServer(INetwork& network, const std::string& host, uint16_t port, const Clock& clock,
                         Chances& chances, MatchRules rules, MatchJournal* journal, size_t seats)
    : _clock(clock),
      _chances(chances),
      _rules(std::move(rules)),
      _journal(journal),
      _server(network, clock, host, port, seats + LinksBeyondSeats),
      // One address may take every seat that nobody else wants; it gives them back as others come.
      _seats({.Total = seats, .PerAddress = seats}),
      _refusals(clock) {
    _subscriptions += _server.ConnectionRequested.Subscribe(
        [this](ConnectionId connection, const Message& request) { AnswerRequest(connection, request); });
    _subscriptions += _server.MessageReceived.Subscribe([this](ConnectionId connection, const Message& message) {
        for (const auto& match : _matches) match->Receive(connection, message);
    });
    _subscriptions += _server.ClientDisconnected.Subscribe([this](ConnectionId connection) { LetGoOf(connection); });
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
        Host(std::move(match));
    }
    _journal->Commit();
    return seats;
}

void MatchServer::Open(const GameSessionInfo& session) {
    Host(std::make_unique<HostedMatch>(SecureRandomHex(MatchIdBytes), MatchSetup::For(session, _rules, _chances),
                                       _server, _clock, _journal));
}

void MatchServer::Host(std::unique_ptr<HostedMatch> match) {
    match->Finished.Subscribe([this](const MatchOutcome& outcome) { MatchFinished.Raise(outcome); }).Detach();
    match->EndedForNothing
        .Subscribe([this](bool nobodyCame) { _refusals.Count(nobodyCame ? NobodyCame : CalledOff, {}); })
        .Detach();
    _matches.push_back(std::move(match));
}

void MatchServer::Update() {
    _server.Update();

    // While the journal cannot keep ticks, no tick is made: a tick that is not written down could be taken back by a
    // restart, and a match that runs on where nobody can see it is lost to its players.
    const bool wasWaiting = _isWaiting;
    if (!_isWaiting) {
        for (const auto& match : _matches) match->Update();
    }
    _isWaiting = _journal && !_journal->Commit();
    for (const auto& match : _matches) {
        if (_isWaiting) {
            match->StandStill();
            continue;
        }
        if (wasWaiting) match->GoOn();
        match->Deliver();
    }
    std::erase_if(_matches, [this](const auto& match) {
        if (!match->IsClosed()) return false;
        if (_journal) LetGoOnceBoth(match->MatchId(), _credited, _closed);
        return true;
    });

    // A place is given back when its connection ends, however it ended; a running match's players keep theirs.
    for (auto entry = _places.begin(); entry != _places.end();) {
        auto& [connection, place] = *entry;
        if (!_server.IsConnected(connection)) {
            entry = ErasePlace(entry);
            continue;
        }
        if (!place.IsKept && place.Match->IsStarted()) {
            place.Share.Keep();
            place.IsKept = true;
        }
        ++entry;
    }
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
    const auto ticketId = MessageHelpers::ReadConnectionRequest(request);
    HostedMatch* match = ticketId ? MatchFor(*ticketId) : nullptr;
    if (!match) {
        return _server.Reject(connection, MessageHelpers::CreateRejectionMessage(MMRejectionReason::TicketIdNotFound));
    }

    // A player who comes again takes over the seat of their older connection, which the match sends away.
    const auto seat = std::ranges::find(match->Seats(), *ticketId, &Seat::TicketId);
    const std::optional<ConnectionId> older = seat->Connection;
    if (older && _places.contains(*older)) {
        MovePlace(*older, connection);
    } else if (!TakePlace(connection, *match)) {
        _refusals.Count(RefusedSeat, _server.AddressOf(connection));
        return _server.RefuseAsFull(connection);
    }

    match->TryAnswerRequest(connection, *ticketId);
    // The match may have refused the newer one, with too many connections, and kept the older.
    if (older && !_server.IsConnected(connection) && _server.IsConnected(*older)) MovePlace(connection, *older);
}

void MatchServer::MovePlace(ConnectionId from, ConnectionId to) {
    auto place = _places.extract(from);
    if (!place) return;
    place.key() = to;
    _places.insert(std::move(place));
}

HostedMatch* MatchServer::MatchFor(std::string_view ticketId) {
    for (const auto& match : _matches) {
        if (std::ranges::find(match->Seats(), ticketId, &Seat::TicketId) != match->Seats().end()) return match.get();
    }
    return nullptr;
}

bool MatchServer::TakePlace(ConnectionId connection, const HostedMatch& match) {
    const std::string address = _server.AddressOf(connection);

    // A player whose match has not begun may give way: they lose nothing yet, and the server's refusal tells their
    // client to come back in a while.
    // It is asked by the place's number, which stays the same when the player connects again.
    const uint64_t order = _nextPlace++;
    SharedTotal::GiveWay giveWay;
    if (!match.IsStarted()) giveWay = [this, order] { _givingWay.push_back(order); };

    auto share = _seats.TryTake(address, 1, std::move(giveWay));
    if (!share && MakeRoomInARunningMatch(address)) share = _seats.TryTake(address, 1);
    for (const uint64_t other : std::exchange(_givingWay, {})) {
        const auto place =
            std::ranges::find_if(_places, [other](const auto& entry) { return entry.second.Order == other; });
        if (place == _places.end()) continue;
        SendAway(place->first);
        _refusals.Count(SeatGaveWay, {});
    }
    if (!share) return false;

    // One whose match has begun keeps its seat from now on; see `MakeRoomInARunningMatch` for the one exception.
    const bool isKept = match.IsStarted();
    if (isKept) share->Keep();
    const std::string group = SharedTotal::GroupOf(address);
    ++_placesByGroup[group];
    _places.emplace(connection, Place{std::move(*share), group, &match, isKept, order});
    return true;
}

/// When every seat is in a running match, an address that holds at least two more seats than the newcomer would,
/// gives up its oldest. Without it, a crowd of addresses that keeps playing could hold every seat for ever; with it, a
/// player alone on their address is never sent away for another, and two addresses cannot take turns.
bool MatchServer::MakeRoomInARunningMatch(const std::string& newcomer) {
    const std::string newcomerGroup = SharedTotal::GroupOf(newcomer);
    const auto own = _placesByGroup.find(newcomerGroup);
    const size_t floor = (own == _placesByGroup.end() ? 0 : own->second) + 2;

    const auto most = std::ranges::max_element(_placesByGroup, {}, [](const auto& entry) { return entry.second; });
    if (most == _placesByGroup.end() || most->second < floor || most->first == newcomerGroup) return false;

    // Places are few, and this is for a full server only.
    const Place* oldest = nullptr;
    ConnectionId chosen = 0;
    for (const auto& [connection, place] : _places) {
        if (place.Group == most->first && (!oldest || place.Order < oldest->Order)) {
            oldest = &place;
            chosen = connection;
        }
    }
    if (!oldest) return false;

    SendAway(chosen);
    _refusals.Count(SeatGaveWay, {});
    return true;
}

void MatchServer::SendAway(ConnectionId connection) {
    _server.RefuseAsFull(connection);
    LetGoOf(connection);
}

std::map<ConnectionId, MatchServer::Place>::iterator
MatchServer::ErasePlace(std::map<ConnectionId, Place>::iterator place) {
    if (const auto group = _placesByGroup.find(place->second.Group); --group->second == 0) _placesByGroup.erase(group);
    return _places.erase(place);
}

void MatchServer::LetGoOf(ConnectionId connection) {
    if (const auto place = _places.find(connection); place != _places.end()) ErasePlace(place);
    for (const auto& match : _matches) match->Lose(connection);
}

} // namespace vexa::services
