#pragma once

#include "platform/messaging/Message.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vexa {

/// Names one link of a transport; a number is never used twice.
using LinkId = uint64_t;

struct TransportEvent {
    enum class Kind {
        Opened,   ///< The link is up.
        Received, ///< `Packet` came over the link.
        Closed,   ///< The other end closed the link, or reliable packets no longer get through.
        Failed,   ///< The socket itself reported an error that does not pass; no link is named.
        Refused,  ///< A peer's handshake was given up before it had a link; `Why` says why.
    };

    /// Why a handshake was given up.
    enum class Refusal : uint8_t {
        None,
        GaveWay,  ///< Every place for a handshake was taken, and this was the oldest, so it made room for a newer one.
        TimedOut, ///< The peer did not answer within the time a handshake is given.
    };

    Kind What;
    LinkId Link = 0;
    std::vector<uint8_t> Packet = {};

    /// With `Opened` and `Refused`: the other end's address without its port; empty if the network has no addresses.
    /// With `Failed`: what the system said.
    std::string PeerAddress = {};

    Refusal Why = Refusal::None;
};

/// One socket that carries packets over links, reliably or not. It never blocks.
class ITransport {
public:
    virtual ~ITransport() = default;

    /// Starts opening a link to "host:port"; nothing if that is no address.
    virtual std::optional<LinkId> Open(const std::string& address) = 0;

    virtual void Send(LinkId link, std::span<const uint8_t> packet, MessageSendMode mode) = 0;

    /// Closes the link once the packets sent so far are delivered, and reports nothing more about it.
    virtual void Close(LinkId link) = 0;

    /// Forgets the link at once, without a word to the other end.
    virtual void Drop(LinkId link) = 0;

    /// Puts what was sent on the wire now, rather than at the next `Poll`.
    virtual void Flush() = 0;

    virtual std::optional<TransportEvent> Poll() = 0;

    virtual uint16_t Port() const = 0;
};

/// Where transports come from: real UDP in the game, memory in a test.
class INetwork {
public:
    virtual ~INetwork() = default;

    /// A transport for opening links; null if the machine has no socket to give.
    virtual std::unique_ptr<ITransport> CreateClient() = 0;

    /// A transport that accepts up to `maxLinks` links; null if the address is taken. Port 0 picks a free one.
    virtual std::unique_ptr<ITransport> Listen(const std::string& host, uint16_t port, size_t maxLinks) = 0;
};

} // namespace vexa
