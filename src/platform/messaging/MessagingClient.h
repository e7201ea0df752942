#pragma once

#include "core/Event.h"
#include "platform/messaging/ConnectionReasons.h"
#include "platform/messaging/Link.h"

#include <memory>
#include <optional>
#include <string>

namespace vexa {

/// One connection to a `MessagingServer`. What comes from the network is raised inside `Update`. A subscriber may
/// send, disconnect and connect again, but must not destroy the client.
class MessagingClient {
public:
    static constexpr std::chrono::seconds AttemptInterval{1};

    MessagingClient(INetwork& network, const Clock& clock) : _network(network), _clock(clock) {}
    MessagingClient(const MessagingClient&) = delete;
    MessagingClient& operator=(const MessagingClient&) = delete;

    /// Says goodbye to the server, without raising `Disconnected`.
    ~MessagingClient();

    /// Starts connecting to "host:port". Ignored while an earlier call is still trying.
    void Connect(std::string address, int maxAttempts, Message connectionData);

    /// Raises `Disconnected` at once, unless there was nothing to end.
    void Disconnect();

    /// Does nothing unless connected.
    void Send(const Message& message);

    void Update();

    bool IsConnected() const { return _state == State::Connected; }

    Event<> Connected;
    Event<RejectReason, const Message&> ConnectionFailed; ///< With the rejection data.
    Event<DisconnectReason, const Message&> Disconnected; ///< With the kick data.
    Event<const Message&> MessageReceived;

private:
    enum class State { Idle, Connecting, Connected };

    void Handle(const TransportEvent& event);
    void HandleWhileConnecting(const Frame& frame);
    void HandleWhileConnected(const Frame& frame);
    void Attempt();
    void Leave();
    void CloseLink();
    void DropLink();
    void Fail(RejectReason reason, const Message& data = {});
    void End(DisconnectReason reason, const Message& data = {});

    INetwork& _network;
    const Clock& _clock;
    std::unique_ptr<ITransport> _transport;
    std::optional<Link> _link;
    State _state = State::Idle;

    std::string _address;
    Message _connectionData;
    int _attemptsLeft = 0;
    bool _requestIsSent = false;
    Clock::TimePoint _nextAttempt;
};

} // namespace vexa
