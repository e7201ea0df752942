/*
 * Drives one connection through idle, connecting and connected. `Connect` makes the first attempt;
 * `Update` applies what the transport reports, then tries again, gives up or keeps the link alive.
 * The request goes out once the link opens, and a welcome or a rejection answers it. `Fail` and
 * `End` drop the link and go idle before they raise their event, so that a subscriber may connect
 * again from inside it.
 */
#include "platform/messaging/MessagingClient.h"

namespace vexa {
namespace {

// A code other than these two reads as a plain rejection, so an unknown number never becomes a
// nameless enum value.
RejectReason ReadRejectReason(uint16_t code) {
    for (const auto reason : {RejectReason::ServerFull, RejectReason::Custom}) {
        if (code == static_cast<uint16_t>(reason)) return reason;
    }
    return RejectReason::Rejected;
}

DisconnectReason ReadGoodbyeReason(uint16_t code) {
    return code == static_cast<uint16_t>(DisconnectReason::ServerStopped) ? DisconnectReason::ServerStopped
                                                                          : DisconnectReason::Kicked;
}

} // namespace

MessagingClient::~MessagingClient() {
    Leave();
}

void MessagingClient::Connect(std::string address, int maxAttempts, Message connectionData) {
    if (_state == State::Connecting) return;
    if (_state == State::Connected) return ConnectionFailed.Raise(RejectReason::AlreadyConnected, Message());

    // A new socket: the old one may be broken, and a late goodbye to it would end the new link as it opens.
    _transport.reset();

    // An idle client holds no link, so none is left referring to the transport just destroyed.
    _state = State::Connecting;
    _address = std::move(address);
    _connectionData = std::move(connectionData);
    _attemptsLeft = maxAttempts;
    _requestIsSent = false;
    Attempt();
}

void MessagingClient::Disconnect() {
    if (_state == State::Idle) return;
    const auto reason = IsConnected() ? DisconnectReason::Disconnected : DisconnectReason::NeverConnected;
    Leave();
    End(reason);
}

void MessagingClient::Send(const Message& message) {
    if (!IsConnected()) return;
    _link->SendPayload(message);
    _transport->Flush();
}

void MessagingClient::Update() {
    // `_transport` is looked at anew each round, because a subscriber may have called `Connect`,
    // which replaces it.
    while (auto event = _transport ? _transport->Poll() : std::nullopt) {
        Handle(*event);
        if (event->What == TransportEvent::Kind::Failed) break;
    }

    if (_state == State::Connecting && _clock.Now() >= _nextAttempt) {
        // The last attempt gets its full interval too: with `maxAttempts` 3 and no answer,
        // attempts start at 0, 1 and 2 seconds, and the failure comes at 3.
        _attemptsLeft > 0 ? Attempt() : Fail(RejectReason::NoConnection);
    } else if (IsConnected()) {
        _link->HasGoneSilent() ? End(DisconnectReason::TimedOut) : _link->KeepAlive();
    }
}

void MessagingClient::Handle(const TransportEvent& event) {
    if (event.What == TransportEvent::Kind::Failed) {
        if (IsConnected()) End(DisconnectReason::TransportError);
        return;
    }
    // Something left over from an earlier link must not act on the present one.
    if (!_link || event.Link != _link->Id()) return;

    if (event.What == TransportEvent::Kind::Opened) {
        _link->Send(Frame::Kind::Request, 0, _connectionData);
        _requestIsSent = true;
    } else if (event.What == TransportEvent::Kind::Closed) {
        // While connecting, a closed link is no failure yet: dropping it also clears
        // `_requestIsSent`, so the next attempt opens a new one.
        IsConnected() ? End(DisconnectReason::PoorConnection) : DropLink();
    } else if (const auto frame = _link->Receive(event.Packet)) {
        IsConnected() ? HandleWhileConnected(*frame) : HandleWhileConnecting(*frame);
    }
}

void MessagingClient::HandleWhileConnecting(const Frame& frame) {
    if (frame.What == Frame::Kind::Welcome) {
        _state = State::Connected;
        Connected.Raise();
    } else if (frame.What == Frame::Kind::Reject) {
        // Closed before `Fail`, whose `DropLink` would otherwise cut the link without a word to
        // the server.
        CloseLink();
        Fail(ReadRejectReason(frame.Code), frame.Body);
    }
}

void MessagingClient::HandleWhileConnected(const Frame& frame) {
    if (frame.What == Frame::Kind::Payload) {
        MessageReceived.Raise(frame.Body);
    } else if (frame.What == Frame::Kind::Goodbye) {
        CloseLink();
        End(ReadGoodbyeReason(frame.Code), frame.Body);
    } else if (frame.What == Frame::Kind::Reject) {
        CloseLink();
        End(DisconnectReason::ConnectionRejected, frame.Body);
    }
}

void MessagingClient::Attempt() {
    --_attemptsLeft;
    _nextAttempt = _clock.Now() + AttemptInterval;

    // A request that is under way is being repeated by the transport; starting over would only throw it away.
    if (_requestIsSent && !_link->HasGoneSilent()) return;

    DropLink();
    if (!_transport) _transport = _network.CreateClient();
    // If no link can be opened, the attempt is simply spent, and `Update` tries again after the
    // interval.
    if (const auto id = _transport ? _transport->Open(_address) : std::nullopt) {
        _link.emplace(*_transport, *id, _clock);
        _transport->Flush();
    }
}

void MessagingClient::Leave() {
    // `_requestIsSent` is true only while `_link` holds a link, which the lines below rely on.
    if (!_requestIsSent) return DropLink();
    _link->Send(Frame::Kind::Goodbye, static_cast<uint16_t>(DisconnectReason::Disconnected));
    CloseLink();
}

void MessagingClient::CloseLink() {
    _transport->Close(_link->Id());
    _transport->Flush();
    _link.reset();
    _requestIsSent = false;
}

void MessagingClient::DropLink() {
    if (_link) _transport->Drop(_link->Id());
    _link.reset();
    _requestIsSent = false;
}

void MessagingClient::Fail(RejectReason reason, const Message& data) {
    DropLink();
    _state = State::Idle;
    ConnectionFailed.Raise(reason, data);
}

void MessagingClient::End(DisconnectReason reason, const Message& data) {
    DropLink();
    _state = State::Idle;
    Disconnected.Raise(reason, data);
}

} // namespace vexa
