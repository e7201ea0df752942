#pragma once

#include "core/Event.h"
#include "core/RefusalTally.h"
#include "core/SharedTotal.h"
#include "platform/messaging/ConnectionReasons.h"
#include "platform/messaging/Link.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

using ConnectionId = LinkId;

/// The end that `MessagingClient`s connect to. Events are raised inside `Update`; a call that names a connection
/// which has ended does nothing.
///
/// A link that has not been let in is a stranger's. Strangers are few per address and soon sent away, so that however
/// fast one address opens links, the others find one free.
class MessagingServer {
public:
    /// A client asks to come in as soon as its link is up; one that has not been let in by then is closed.
    static constexpr std::chrono::seconds StrangerTimeLimit{1};

    /// A link opened beyond these is dropped at once, without a word.
    static constexpr size_t MaxStrangersPerAddress = 4;

    /// Strangers at once, across addresses. When they are all there, the address with the most loses its oldest to a
    /// newcomer, so that a crowd of addresses cannot keep another out while each of them stays under its share.
    static constexpr size_t MaxStrangers = 32;

    /// The refusals that the log is told of, every few seconds.
    static constexpr std::string_view HandshakeGaveWay =
        "Refused a handshake: it was the oldest when every place for one was taken";
    static constexpr std::string_view HandshakeTimedOut = "Refused a handshake: it was not answered in time";
    static constexpr std::string_view StrangerTooMany = "Refused a link: its address had too many that were not let in";

    /// Throws `std::runtime_error` if the address cannot be listened on. Port 0 picks a free one.
    MessagingServer(INetwork& network, const Clock& clock, const std::string& host, uint16_t port, size_t maxClients);
    MessagingServer(const MessagingServer&) = delete;
    MessagingServer& operator=(const MessagingServer&) = delete;

    /// Tells every client that the server has stopped.
    ~MessagingServer();

    void Accept(ConnectionId connection);
    void Reject(ConnectionId connection);
    void Reject(ConnectionId connection, const Message& rejectionData);
    void Kick(ConnectionId connection, const Message& kickData);
    /// Sends the client away for want of room, whether it is asking to come in or was let in before: then it hears
    /// that its connection was taken back.
    void RefuseAsFull(ConnectionId connection);

    /// It has been let in, and has not ended.
    bool IsConnected(ConnectionId connection) const;

    /// The address that the connection comes from, without its port; empty if it has ended or the network has none.
    std::string AddressOf(ConnectionId connection) const;

    void Send(ConnectionId connection, const Message& message);
    void SendToAll(const Message& message);

    /// Puts what was sent on the wire now, rather than at the next `Update`.
    void Flush() { _transport->Flush(); }

    /// Throws `std::runtime_error` if the socket has failed in a way that does not pass: the server can hear nobody.
    void Update();

    uint16_t Port() const { return _transport->Port(); }

    const RefusalTally& Refusals() const { return _refusals; }

    /// With the connection data. The subscriber answers with `Accept` or `Reject`.
    Event<ConnectionId, const Message&> ConnectionRequested;

    /// An accepted client left or was lost; not raised for one that the server sent away.
    Event<ConnectionId> ClientDisconnected;

    Event<ConnectionId, const Message&> MessageReceived;

private:
    enum class State { Opened, Requested, Accepted };

    struct Connection {
        Link Line;
        std::string Address;
        Clock::TimePoint OpenedAt;
        State Stage = State::Opened;
        /// A stranger's share of `_strangers`, given back once it is let in.
        std::optional<SharedTotal::Share> Stranger = {};
    };

    void Handle(const TransportEvent& event);
    void Open(const TransportEvent& event);
    void Handle(Connection& connection, const Frame& frame);
    void TendConnections();
    void SendAway(ConnectionId id, Frame::Kind kind, uint16_t reason, const Message& data = {});
    void Lose(ConnectionId id);
    bool IsFull() const;
    Connection* Find(ConnectionId id, State stage);

    const Clock& _clock;
    RefusalTally _refusals{_clock};
    size_t _maxClients;
    std::unique_ptr<ITransport> _transport;
    std::map<ConnectionId, Connection> _connections;
    SharedTotal _strangers{{.Total = MaxStrangers, .PerAddress = MaxStrangersPerAddress}};
    /// Strangers that were asked to make room while a newcomer's link opened; they are closed right after.
    std::vector<ConnectionId> _givingWay;
};

} // namespace vexa
