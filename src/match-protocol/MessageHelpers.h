#pragma once

#include "match-protocol/MatchInfo.h"
#include "match-protocol/MessageIds.h"
#include "match-protocol/PermittedTicks.h"
#include "platform/messaging/Message.h"

#include <optional>
#include <span>

namespace vexa {

class ActiveTeam;
class MessagingClient;

/// Writes and reads every message of a match. A reader yields nothing for a message that is cut short or that names a
/// card, slot or tick which cannot exist. A writer throws `std::length_error` rather than let a count wrap its byte.
namespace MessageHelpers {

/// Each tick array repeats the two ticks before its newest, so two arrays in a row can be lost without harm.
inline constexpr int MaxGameTickClustersToSend = 3;
inline constexpr int GameTickClusterLength = 1;
inline constexpr int MaxGameTicksToSend = MaxGameTickClustersToSend * GameTickClusterLength;

// Coming and going. A reason that this version does not know is read as its number.

Message CreateConnectionRequest(std::string_view ticketId);
std::optional<std::string> ReadConnectionRequest(const Message& message);

Message CreateRejectionMessage(MMRejectionReason reason);
std::optional<MMRejectionReason> ReadRejectionMessage(const Message& message);

Message CreateDisconnectionMessage(MMDisconnectionReason reason);
std::optional<MMDisconnectionReason> ReadDisconnectionMessage(const Message& message);

// From a client.

void SendClientInput(MessagingClient& client, uint32_t compressedInput);
std::optional<GameInput> ReadClientInput(const Message& message);

void SendGameTickPatchRequest(MessagingClient& client, uint16_t gameTickIndex);
std::optional<int> ReadGameTickPatchRequest(const Message& message);

// From the server.

Message CreateGameInfoMessage(const MatchInfo& matchInfo);
std::optional<MatchInfo> ReadGameInfoMessage(const Message& message);

Message CreateGameStartedMessage();

/// `nonEmptyTicks` are those of the `MaxGameTicksToSend` ticks up to `permittedTick`; `side` is the receiver's.
Message CreateGameTickArrayMessage(int permittedTick, std::span<const GameTick> nonEmptyTicks, GameSide side,
                                   const ActiveTeam& opposingTeam);
std::optional<PermittedTicks> ReadGameTickArrayMessage(const Message& message);

/// One patch, or several that join up if there are more non-empty ticks than a byte can count.
std::vector<Message> CreateGameTickPatchMessages(int startTick, int lastSimulatedTick,
                                                 std::span<const GameTick> nonEmptyTicks, GameSide side,
                                                 const ActiveTeam& opposingTeam);
std::optional<PermittedTicks> ReadGameTickPatchMessage(const Message& message);

Message CreateLogMessage(std::string_view text);
std::optional<std::string> ReadLogMessage(const Message& message);

/// What the server says of a running match that it cannot go on with for now. It travels as a log message, which a
/// client that knows nothing of it ignores, as it ignores every other log message.
enum class MatchNotice {
    /// The server cannot keep the match's ticks just now, so it has stopped the match where it stood. Said again every
    /// few seconds while it lasts, so that a player who comes back hears of it too.
    ServerWaiting,
    /// The ticks flow again from where they stood.
    ServerGoesOn,
    /// The server could not go on for longer than a player may be away, so the match has ended for nothing: nobody wins
    /// and nobody's trophies move. The connection is closed after it.
    CalledOff,
    /// The services have started again, and hold the match they reopened until the players who had come to it are
    /// back. Said again every few seconds while it lasts; ticks, or `ServerGoesOn`, end it.
    WaitingForPlayers,
};

Message CreateMatchNoticeMessage(MatchNotice notice);
/// Nothing for any other log message.
std::optional<MatchNotice> ReadMatchNoticeMessage(const Message& message);

} // namespace MessageHelpers
} // namespace vexa
