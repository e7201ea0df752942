#pragma once

#include <cstddef>
#include <cstdint>

namespace vexa {

/// Why a client could not connect.
enum class RejectReason : uint8_t {
    NoConnection,     ///< No answer came within the attempts allowed.
    AlreadyConnected, ///< This client is connected already, and stays so.
    ServerFull,
    Rejected, ///< The server said no without giving a reason.
    Custom,   ///< The server said no; its reason is in the rejection data.
};

/// Why a connection ended.
enum class DisconnectReason : uint8_t {
    NeverConnected,     ///< The client gave up while it was still connecting.
    ConnectionRejected, ///< The server took back a connection that it had accepted.
    TransportError,
    TimedOut, ///< Nothing was heard for too long.
    Kicked,   ///< The server's reason is in the kick data.
    ServerStopped,
    Disconnected,   ///< The client chose to leave.
    PoorConnection, ///< Something was still heard, but reliable messages no longer got through.
};

} // namespace vexa
