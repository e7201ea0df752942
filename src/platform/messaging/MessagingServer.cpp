/*
 * Takes each link from opened through requested to accepted, and raises events for requests,
 * messages and lost clients. `Update` handles a bounded number of transport events, then weeds out
 * silent links and strangers who stayed too long, and last reports the refusals. Until it is
 * accepted, a link whose address is known carries a share of `_strangers`, which limits how many
 * there can be. A connection leaves `_connections` before its loss is raised, so subscribers find
 * it already gone.
 */
#include "platform/messaging/MessagingServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vexa {
namespace {

/// Links beyond the clients', for strangers, who may be a full server's newcomers to make room for, and one more, so
/// that a newcomer's link always finds one free.
constexpr size_t SpareLinks = MessagingServer::MaxStrangers + 1;

/// A flood of packets must not keep the caller from its other work.
constexpr int MaxEventsPerUpdate = 4096;

} // namespace

MessagingServer::MessagingServer(INetwork& network, const Clock& clock, const std::string& host, uint16_t port,
                                 size_t maxClients)
    : _clock(clock), _maxClients(maxClients), _transport(network.Listen(host, port, maxClients + SpareLinks)) {
    if (!_transport) throw std::runtime_error("Cannot listen for UDP on " + host + ":" + std::to_string(port));
}

MessagingServer::~MessagingServer() {
    // `SendAway` takes out the entry it is given, so the loop ends, and no `ClientDisconnected` is
    // raised on the way.
    while (!_connections.empty()) {
        SendAway(_connections.begin()->first, Frame::Kind::Goodbye,
                 static_cast<uint16_t>(DisconnectReason::ServerStopped));
    }
    // No `Poll` follows that would put the goodbyes on the wire.
    Flush();
    _refusals.ReportAll();
}

void MessagingServer::Accept(ConnectionId connection) {
    // Only a connection still waiting for its answer is let in; a second call, or one for a
    // connection that has left meanwhile, does nothing.
    if (Connection* requested = Find(connection, State::Requested)) {
        requested->Stage = State::Accepted;
        // A client let in is a stranger no longer, so it gives up its share at once.
        requested->Stranger.reset();
        requested->Line.Send(Frame::Kind::Welcome);
    }
}

void MessagingServer::Reject(ConnectionId connection) {
    SendAway(connection, Frame::Kind::Reject, static_cast<uint16_t>(RejectReason::Rejected));
}

void MessagingServer::Reject(ConnectionId connection, const Message& rejectionData) {
    SendAway(connection, Frame::Kind::Reject, static_cast<uint16_t>(RejectReason::Custom), rejectionData);
}

void MessagingServer::Kick(ConnectionId connection, const Message& kickData) {
    SendAway(connection, Frame::Kind::Goodbye, static_cast<uint16_t>(DisconnectReason::Kicked), kickData);
}

void MessagingServer::RefuseAsFull(ConnectionId connection) {
    SendAway(connection, Frame::Kind::Reject, static_cast<uint16_t>(RejectReason::ServerFull));
}

bool MessagingServer::IsConnected(ConnectionId connection) const {
    const auto entry = _connections.find(connection);
    return entry != _connections.end() && entry->second.Stage == State::Accepted;
}

std::string MessagingServer::AddressOf(ConnectionId connection) const {
    const auto entry = _connections.find(connection);
    return entry == _connections.end() ? std::string() : entry->second.Address;
}

void MessagingServer::Send(ConnectionId connection, const Message& message) {
    if (Connection* accepted = Find(connection, State::Accepted)) accepted->Line.SendPayload(message);
}

void MessagingServer::SendToAll(const Message& message) {
    // Strangers are passed over, because `Send` looks only for accepted connections.
    for (const auto& entry : _connections) Send(entry.first, message);
}

void MessagingServer::Update() {
    for (int handled = 0; handled < MaxEventsPerUpdate; ++handled) {
        const auto event = _transport->Poll();
        if (!event) break;
        if (event->What == TransportEvent::Kind::Failed) {
            throw std::runtime_error(fmt::format("The match server's socket has failed ({}), and nobody can reach it "
                                                 "any more",
                                                 event->PeerAddress.empty() ? "no reason given" : event->PeerAddress));
        }
        Handle(*event);
    }
    // Comes after the events, so that packets just read count as heard before silence is judged.
    TendConnections();
    _refusals.Report();
}

void MessagingServer::Handle(const TransportEvent& event) {
    if (event.What == TransportEvent::Kind::Opened) {
        Open(event);
    } else if (event.What == TransportEvent::Kind::Refused) {
        _refusals.Count(event.Why == TransportEvent::Refusal::TimedOut ? HandshakeTimedOut : HandshakeGaveWay,
                        event.PeerAddress);
    } else if (event.What == TransportEvent::Kind::Closed) {
        Lose(event.Link);
    } else if (const auto entry = _connections.find(event.Link); entry != _connections.end()) {
        if (const auto frame = entry->second.Line.Receive(event.Packet)) Handle(entry->second, *frame);
    }
}

void MessagingServer::Open(const TransportEvent& event) {
    std::optional<SharedTotal::Share> stranger;
    // A network without addresses has nobody to share among.
    if (!event.PeerAddress.empty()) {
        // The callback only lists the links that give way; their connections, and the shares in
        // them, are erased after `TryTake` has returned.
        stranger = _strangers.TryTake(event.PeerAddress, 1, [this, link = event.Link] { _givingWay.push_back(link); });
        for (const ConnectionId other : std::exchange(_givingWay, {})) {
            _transport->Close(other);
            _connections.erase(other);
        }
        if (!stranger) {
            _refusals.Count(StrangerTooMany, event.PeerAddress);
            return _transport->Drop(event.Link);
        }
    }
    _connections.emplace(event.Link, Connection{Link(*_transport, event.Link, _clock), event.PeerAddress, _clock.Now(),
                                                State::Opened, std::move(stranger)});
}

void MessagingServer::Handle(Connection& connection, const Frame& frame) {
    // Copied first, since the branches below may erase the entry that `connection` refers to.
    const ConnectionId id = connection.Line.Id();

    if (frame.What == Frame::Kind::Goodbye) {
        _transport->Close(id);
        Lose(id);
    } else if (connection.Stage == State::Accepted) {
        // Other frames from a client, such as heartbeats, need no handling: `Receive` has already
        // noted that the link was heard.
        if (frame.What == Frame::Kind::Payload) MessageReceived.Raise(id, frame.Body);
    } else if (frame.What != Frame::Kind::Request || connection.Stage == State::Requested) {
        // A stranger gets to say one thing; chatter would let it hold a link without ever being let in.
        Reject(id);
    } else if (IsFull()) {
        // The newcomer is still `Opened` here, so `IsFull` has not counted it among the clients.
        SendAway(id, Frame::Kind::Reject, static_cast<uint16_t>(RejectReason::ServerFull));
    } else {
        // Set before the event, because `Accept` finds only requested connections and a subscriber
        // may call it right there.
        connection.Stage = State::Requested;
        ConnectionRequested.Raise(id, frame.Body);
    }
}

void MessagingServer::TendConnections() {
    // Collected first and removed afterwards: erasing would upset the loop over the map, and
    // `Lose` runs subscribers who may change it too.
    std::vector<ConnectionId> silent;
    std::vector<ConnectionId> overstayed;
    for (auto& [id, connection] : _connections) {
        if (connection.Line.HasGoneSilent()) {
            silent.push_back(id);
        } else if (connection.Stage == State::Accepted) {
            connection.Line.KeepAlive();
        } else if (_clock.Now() - connection.OpenedAt >= StrangerTimeLimit) {
            // This holds for requested connections as well, so the application has to answer
            // before `StrangerTimeLimit` has passed since the link opened.
            overstayed.push_back(id);
        }
    }
    for (const ConnectionId id : silent) {
        _transport->Drop(id);
        Lose(id);
    }

    // Closed rather than dropped, so that a client on a slow line knows to try again.
    for (const ConnectionId id : overstayed) {
        _transport->Close(id);
        // Erased without an event, as nobody was told that this stranger had become a client.
        _connections.erase(id);
    }
}

void MessagingServer::SendAway(ConnectionId id, Frame::Kind kind, uint16_t reason, const Message& data) {
    // Taking the entry out keeps its `Line` alive for the last frame. The stage is not looked at,
    // so this also ends an accepted connection, and raises no `ClientDisconnected`: that event is
    // for losses the server did not decide on.
    auto entry = _connections.extract(id);
    if (!entry) return;
    entry.mapped().Line.Send(kind, reason, data);
    _transport->Close(id);
}

void MessagingServer::Lose(ConnectionId id) {
    const auto entry = _connections.extract(id);
    // Strangers vanish without an event, and an unknown or already removed link does nothing.
    if (entry && entry.mapped().Stage == State::Accepted) ClientDisconnected.Raise(id);
}

bool MessagingServer::IsFull() const {
    // Requested connections count too, so that several waiting for an answer cannot all be
    // promised the last place: with `_maxClients` 2, one accepted and one requested make the
    // server full.
    const auto clients =
        std::ranges::count_if(_connections, [](const auto& entry) { return entry.second.Stage != State::Opened; });
    return static_cast<size_t>(clients) >= _maxClients;
}

MessagingServer::Connection* MessagingServer::Find(ConnectionId id, State stage) {
    const auto entry = _connections.find(id);
    return entry != _connections.end() && entry->second.Stage == stage ? &entry->second : nullptr;
}

} // namespace vexa
