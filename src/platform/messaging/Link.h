#pragma once

#include "core/Clock.h"
#include "platform/messaging/INetwork.h"

#include <chrono>
#include <optional>

namespace vexa {

/// One packet between a messaging client and its server: a kind, a 16-bit code and the bits of a message.
struct Frame {
    enum class Kind : uint8_t {
        Request,   ///< The client asks to come in; the body is its connection data.
        Welcome,   ///< The server lets it in.
        Reject,    ///< The server does not; the code is a `RejectReason`.
        Goodbye,   ///< Either end leaves; the code is a `DisconnectReason`.
        Heartbeat, ///< Keeps a quiet connection from timing out.
        Payload,   ///< A message of the application; the code is its id.
    };

    Kind What;
    uint16_t Code = 0;
    Message Body = {};
};

/// What both ends do with an open link: frame its packets, keep it alive and notice when it has gone silent.
class Link {
public:
    static constexpr std::chrono::seconds HeartbeatInterval{1};
    static constexpr std::chrono::seconds SilenceLimit{5};

    Link(ITransport& transport, LinkId id, const Clock& clock);

    LinkId Id() const { return _id; }

    void Send(Frame::Kind kind, uint16_t code = 0, const Message& body = {});
    void SendPayload(const Message& message) { Send(Frame::Kind::Payload, message.Id(), message); }

    /// The frame in a packet that came over this link; nothing if it holds none.
    std::optional<Frame> Receive(std::span<const uint8_t> packet);

    void KeepAlive();
    bool HasGoneSilent() const { return _clock.Now() - _lastHeard > SilenceLimit; }

private:
    ITransport& _transport;
    LinkId _id;
    const Clock& _clock;
    Clock::TimePoint _lastSent;
    Clock::TimePoint _lastHeard;
};

} // namespace vexa
