/*
 * Puts a three-byte header before each message body and takes it off again, noting when the link
 * last sent and last heard something. Those times decide when a heartbeat is due and when the link
 * counts as silent.
 */
#include "platform/messaging/Link.h"

namespace vexa {
namespace {

/// The first byte holds the kind, and this flag if the packet may be lost; the next two hold the code.
constexpr uint8_t UnreliableFlag = 0x80;
constexpr size_t HeaderSize = 3;

} // namespace

Link::Link(ITransport& transport, LinkId id, const Clock& clock)
    : _transport(transport), _id(id), _clock(clock), _lastSent(clock.Now()), _lastHeard(_lastSent) {}

void Link::Send(Frame::Kind kind, uint16_t code, const Message& body) {
    // Only a payload can go unreliably; the other kinds ignore the body's mode, since nothing here
    // would repeat a lost one.
    const bool isReliable = kind != Frame::Kind::Payload || body.SendMode() == MessageSendMode::Reliable;

    Message packet;
    packet.AddByte(static_cast<uint8_t>(kind) | (isReliable ? 0 : UnreliableFlag))
        .AddUShort(code)
        .AddBytes(body.Bytes());
    _transport.Send(_id, packet.Bytes(), isReliable ? MessageSendMode::Reliable : MessageSendMode::Unreliable);
    _lastSent = _clock.Now();
}

std::optional<Frame> Link::Receive(std::span<const uint8_t> packet) {
    if (packet.size() < HeaderSize) return std::nullopt;
    const auto kind = static_cast<Frame::Kind>(packet[0] & ~UnreliableFlag);
    if (kind > Frame::Kind::Payload) return std::nullopt;

    const auto mode = packet[0] & UnreliableFlag ? MessageSendMode::Unreliable : MessageSendMode::Reliable;
    // The low byte comes first, as `AddUShort` wrote it: 0x34, 0x12 gives 0x1234.
    const auto code = static_cast<uint16_t>(packet[1] | packet[2] << 8);
    Frame frame{kind, code, kind == Frame::Kind::Payload ? Message(mode, code) : Message()};
    frame.Body.AddBytes(packet.subspan(HeaderSize));

    // Reached only by a well-formed packet, so garbage does not keep a link alive.
    _lastHeard = _clock.Now();
    return frame;
}

void Link::KeepAlive() {
    if (_clock.Now() - _lastSent >= HeartbeatInterval) Send(Frame::Kind::Heartbeat);
}

} // namespace vexa
