/*
 * Writes and reads the messages that hold one field or none. `ReadOnly` does not look at the
 * message's id, so a caller must choose the reader that fits the message. Match notices have no id
 * of their own: they are log messages with a fixed text, and the writer and the reader share one
 * table of these texts.
 */
#include "core/Errors.h"
#include "core/GameLog.h"
#include "match-protocol/MessageFields.h"
#include "match-protocol/MessageHelpers.h"
#include "platform/messaging/MessagingClient.h"

namespace vexa::MessageHelpers {
namespace {

/// Reads a message of one field.
template <class Value, class Field>
std::optional<Value> ReadOnly(const Message& message, Field (MessageReader::*getField)()) {
    MessageReader reader(message);
    // The field is read while the argument is built, before `Checked` runs, so a failed read is
    // already known when it decides.
    return reader.Checked(Value((reader.*getField)()));
}

} // namespace

// The three messages of coming and going are built without `NewMessage`, so none of the match's
// message numbers is put on them.
Message CreateConnectionRequest(std::string_view ticketId) {
    return Message().AddString(ticketId);
}

std::optional<std::string> ReadConnectionRequest(const Message& message) {
    return ReadOnly<std::string>(message, &MessageReader::GetString);
}

Message CreateRejectionMessage(MMRejectionReason reason) {
    return Message().AddByte(static_cast<uint8_t>(reason));
}

// The byte is cast without a range check: 9 arrives as a reason that has no name, so code that
// switches on the result must allow for it.
std::optional<MMRejectionReason> ReadRejectionMessage(const Message& message) {
    return ReadOnly<MMRejectionReason>(message, &MessageReader::GetByte);
}

Message CreateDisconnectionMessage(MMDisconnectionReason reason) {
    return Message().AddByte(static_cast<uint8_t>(reason));
}

std::optional<MMDisconnectionReason> ReadDisconnectionMessage(const Message& message) {
    return ReadOnly<MMDisconnectionReason>(message, &MessageReader::GetByte);
}

// `NewMessage` makes this reliable by default, as it does the patch request below.
void SendClientInput(MessagingClient& client, uint32_t compressedInput) {
    client.Send(NewMessage(ClientToServerId::ClientInput).AddUInt(compressedInput));
}

void SendGameTickPatchRequest(MessagingClient& client, uint16_t gameTickIndex) {
    GameLog::Info("Sending patch request index: {0}", gameTickIndex);
    client.Send(NewMessage(ClientToServerId::GameTickPatchRequest).AddUShort(gameTickIndex));
}

// The sixteen-bit index is widened to `int`, so the result lies between 0 and 65535; whether such
// a tick exists is left to the caller.
std::optional<int> ReadGameTickPatchRequest(const Message& message) {
    return ReadOnly<int>(message, &MessageReader::GetUShort);
}

Message CreateGameStartedMessage() {
    return NewMessage(ServerToClientId::GameStartMessage);
}

Message CreateLogMessage(std::string_view text) {
    return NewMessage(ServerToClientId::LogMessage).AddString(text);
}

std::optional<std::string> ReadLogMessage(const Message& message) {
    return ReadOnly<std::string>(message, &MessageReader::GetString);
}

namespace {

// A client that shows log messages to nobody sees only these words.
constexpr std::pair<MatchNotice, std::string_view> NoticeTexts[] = {
    {MatchNotice::ServerWaiting, "notice: the server is waiting to save the match"},
    {MatchNotice::ServerGoesOn, "notice: the match goes on"},
    {MatchNotice::CalledOff, "notice: the match is called off"},
    {MatchNotice::WaitingForPlayers, "notice: the match waits for its players to come back"},
};

} // namespace

// The text is what the reader compares, so a changed word in the table is a change of protocol: a
// client with the old table would take the notice for an ordinary log message.
Message CreateMatchNoticeMessage(MatchNotice notice) {
    for (const auto& [kind, text] : NoticeTexts) {
        if (kind == notice) return CreateLogMessage(text);
    }
    // Reached only for a notice that has no row in the table, so a new kind needs its text there.
    throw ArgumentOutOfRange("notice");
}

std::optional<MatchNotice> ReadMatchNoticeMessage(const Message& message) {
    // The id is checked first, because the bytes of another kind of message might happen to read
    // as a string.
    if (message.Id() != static_cast<uint16_t>(ServerToClientId::LogMessage)) return std::nullopt;
    const auto text = ReadLogMessage(message);
    if (!text) return std::nullopt;
    for (const auto& [kind, known] : NoticeTexts) {
        // The whole text must match, so a log line that merely begins like a notice is not taken
        // for one.
        if (known == *text) return kind;
    }
    return std::nullopt;
}

} // namespace vexa::MessageHelpers
