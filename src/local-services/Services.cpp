#include "local-services/Services.h"

#include "match-listener/MatchListenerClient.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace vexa::services {
namespace {

std::filesystem::path DatabaseFile(const ServicesSettings& settings) {
    return settings.DataDirectory.empty() ? "" : settings.DataDirectory / "players.sqlite";
}

/// A file of its own, since SQLite lets one writer at a time into a file: a tick never waits for a backend call.
std::unique_ptr<MatchJournal> JournalOf(const ServicesSettings& settings) {
    if (settings.DataDirectory.empty()) return nullptr;
    return std::make_unique<MatchJournal>(settings.DataDirectory / "matches.sqlite");
}

/// The players whose data the outcome changes once it is booked, a note that it ended for nothing included.
std::vector<std::string> PlayersItChanges(const MatchOutcome& outcome) {
    std::vector<std::string> players;
    for (const PlayerOutcome& share : outcome.Players) {
        if (!share.LeavesTheDataAsItWas()) players.push_back(share.EntityId);
    }
    return players;
}

} // namespace

Services::Services(const ServicesSettings& settings, const Clock& clock, INetwork& network)
    : _listenAddress(settings.ListenAddress),
      _chances(settings.Seed),
      _context(DatabaseFile(settings), TitleContent::Parse(TitleContent::BuiltInText()), clock, _chances),
      _readers(DatabaseFile(settings), settings.Budget.Readers, settings.Budget.IdleReaders),
      _tickets(clock, settings.BotAfter),
      _journal(JournalOf(settings)),
      _matches(network, settings.ListenAddress, settings.Port, clock, _chances, _context.Title.Matches, _journal.get(),
               settings.Budget.Seats),
      _port(_matches.Port()) {
    _subscriptions += _tickets.Visit([this](TicketOffice& office) {
        office.UseSeats(_matches.Seats());
        return office.MatchFormed.Subscribe([this](const GameSessionInfo& session) {
            const MutexLock lock(_handoverLock);
            _formed.push_back(session);
        });
    });
    _subscriptions += _matches.MatchFinished.Subscribe([this](const MatchOutcome& outcome) { Settle(outcome); });
    _subscriptions += _ledger.Credited.Subscribe([this](const std::string& matchId) {
        const MutexLock lock(_handoverLock);
        _credited.push_back(matchId);
    });

    // Their players find the ticket and the new address in their data, and come back through the way they know.
    const std::vector<Seat> seats =
        _matches.Reopen([this](const std::string& matchId) { return _ledger.HasCredited(matchId); });
    _tickets.Visit([&](TicketOffice& office) {
        for (const Seat& seat : seats) office.Readmit(seat.TicketId, seat.EntityId);
    });
}

ServiceResponse Services::Answer(const ServiceRequest& request) {
    // We may be listening on every address at once; the caller knows one that works from where it is.
    const std::string host = request.Host();
    const std::string ownAddress = fmt::format("{}:{}", host.empty() ? _listenAddress : host, Port());

    if (request.Path == MatchListenerClient::Path) return _tickets.Watch(request, ownAddress);

    const PreparedCall call = PreparedCall::Read(request);
    // Only a live token stands for an account of its own; a made-up one is refused before it can wait for anything.
    if (std::optional<ServiceResponse> refusal = _backend.Screen(call)) return std::move(*refusal);
    const FairTurns::Caller caller{call.IsLogin() ? "" : call.Token(), call.PeerAddress()};
    const FairTurns::Pass pass = _backendTurn.Enter(caller);
    if (call.OnlyReads() && _readers.Exist()) {
        // A player who has just seen their match end may ask for their data at once: it holds what they won. What
        // others won, or matches that nobody reached, do not hold up their read.
        if (HasWinningsToBook(_backend.CallerOf(call))) {
            const FairTurns::Turn turn = pass.TakeTurn();
            BookWinnings();
        }
        try {
            const ReaderConnections::Lease reader = _readers.Take(caller.Address);
            return _backend.AnswerReading(call, ownAddress, *reader);
        } catch (const WriterNeeded&) {
        } catch (const StoreError&) {
            // No reader could be opened, with no descriptors left, say: the writer still answers, and says its own
            // failure if it has one.
        }
    }
    const FairTurns::Turn turn = pass.TakeTurn();
    BookWinnings();
    return _backend.Answer(call, ownAddress);
}

void Services::UpdateMatches() {
    _tickets.Visit([](TicketOffice& office) { office.Update(); });
    std::vector<GameSessionInfo> formed;
    std::vector<std::string> credited;
    {
        const MutexLock lock(_handoverLock);
        formed.swap(_formed);
        credited.swap(_credited);
    }
    for (const std::string& matchId : credited) _matches.Forget(matchId);
    for (const GameSessionInfo& session : formed) _matches.Open(session);
    // Reads the network and commits the journal, with its sync: no lock of a call's is held here.
    _matches.Update();
}

void Services::UpdateBackend() {
    // It waits for the turn like a caller of its own; finished matches are booked by any call that comes first.
    const FairTurns::Turn turn = _backendTurn.TakeTurn({"", "the services"});
    BookWinnings();
    _ledger.Update();
    _context.Refusals.Report();
}

void Services::ReportAllRefusals() {
    _context.Refusals.ReportAll();
    _matches.ReportAllRefusals();
    _tickets.Visit([](TicketOffice& office) { office.ReportAllRefusals(); });
}

void Services::Settle(const MatchOutcome& outcome) {
    {
        const MutexLock lock(_trayLock);
        _tray.push_back(outcome);
        for (const std::string& player : PlayersItChanges(outcome)) ++_unbooked[player];
    }
    _tickets.Visit([&](TicketOffice& office) {
        for (const std::string& ticketId : outcome.TicketIds) office.CloseTicket(ticketId);
    });
}

bool Services::HasWinningsToBook(const std::optional<std::string>& player) {
    const MutexLock lock(_trayLock);
    // A caller whom memory cannot name might be any of them.
    return player ? _unbooked.contains(*player) : !_unbooked.empty();
}

void Services::BookWinnings() {
    std::vector<MatchOutcome> finished;
    {
        const MutexLock lock(_trayLock);
        finished.swap(_tray);
    }
    std::vector<std::string> booked;
    for (MatchOutcome& outcome : finished) {
        std::ranges::copy(PlayersItChanges(outcome), std::back_inserter(booked));
        _ledger.Credit(std::move(outcome));
    }
    const MutexLock lock(_trayLock);
    for (const std::string& player : booked) {
        if (const auto counted = _unbooked.find(player); --counted->second == 0) _unbooked.erase(counted);
    }
}

} // namespace vexa::services
