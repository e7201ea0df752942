#pragma once

#include "core/Event.h"
#include "platform/messaging/ConnectionReasons.h"
#include "platform/messaging/Link.h"

#include <map>
#include <memory>
#include <string>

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

    void Update();

    uint16_t Port() const { return _transport->Port(); }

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
    };

    void Handle(const TransportEvent& event);
    void Handle(Connection& connection, const Frame& frame);
    void TendConnections();
    void SendAway(ConnectionId id, Frame::Kind kind, uint16_t reason, const Message& data = {});
    void Lose(ConnectionId id);
    bool IsFull() const;
    size_t CountStrangers(const std::string& address) const;
    Connection* Find(ConnectionId id, State stage);

    const Clock& _clock;
    size_t _maxClients;
    std::unique_ptr<ITransport> _transport;
    std::map<ConnectionId, Connection> _connections;
};

} // namespace vexa
