/*
 * Encodes and decodes the single lines of the ticket stream. `Deserialize` takes the type from the
 * first letter and cuts the rest at underscores; a line that it cannot parse takes the same form
 * as an error sent by the service. The builders end their lines with a newline, which
 * `Deserialize` does not strip, so it must be given the line without it.
 */
#include "match-listener/MatchmakingMessage.h"

#include <fmt/core.h>

namespace vexa {
namespace {

constexpr char Separator = '_';
constexpr std::string_view MissingField = "The message lacks a field";

MatchmakingMessage Failure(std::string_view message) {
    return {.MessageType = MatchmakingMessageType::Error, .Message = std::string(message)};
}

} // namespace

MatchmakingMessage MatchmakingMessage::Deserialize(std::string_view line) {
    if (line.empty()) return Failure("Message length was 0");

    const auto type = ExtractMessageType(line);
    // `Error` stands both for the error letter and for any unknown one; only the letter itself
    // tells them apart.
    if (type == MatchmakingMessageType::Error && line.front() != ErrorChar) {
        return Failure("Initial message character was invalid");
    }

    const size_t first = line.find(Separator);
    if (first == line.npos) return Failure(MissingField);

    // Only the first underscore is cut away, so an error text may hold more: "e_no_seat" gives
    // "no_seat".
    const std::string fields(line.substr(first + 1));
    if (type == MatchmakingMessageType::Error) return Failure(fields);
    if (type == MatchmakingMessageType::MatchFound || type == MatchmakingMessageType::WaitingForSeat) {
        return {type, fields};
    }

    // The next underscore ends the ticket id, and the address keeps any later ones: "s_t1_host_a"
    // gives "t1" and "host_a".
    const size_t second = fields.find(Separator);
    if (second == fields.npos) return Failure(MissingField);
    return {type, fields.substr(0, second), fields.substr(second + 1)};
}

// Looks at the first letter alone: "move" counts as `MatchFound` here, and `Deserialize` then
// turns it down for its missing separator.
MatchmakingMessageType MatchmakingMessage::ExtractMessageType(std::string_view line) {
    if (line.starts_with(MatchFoundChar)) return MatchmakingMessageType::MatchFound;
    if (line.starts_with(ServerReadyChar)) return MatchmakingMessageType::ServerDeployed;
    if (line.starts_with(WaitingForSeatChar)) return MatchmakingMessageType::WaitingForSeat;
    return MatchmakingMessageType::Error;
}

std::string MatchmakingMessage::MatchFound(std::string_view ticketId) {
    return fmt::format("{0}_{1}\n", MatchFoundChar, ticketId);
}

std::string MatchmakingMessage::ServerReady(std::string_view ticketId, std::string_view address) {
    return fmt::format("{0}_{1}_{2}\n", ServerReadyChar, ticketId, address);
}

std::string MatchmakingMessage::WaitingForSeat(std::string_view ticketId) {
    return fmt::format("{0}_{1}\n", WaitingForSeatChar, ticketId);
}

std::string MatchmakingMessage::Error(std::string_view message) {
    return fmt::format("{0}_{1}\n", ErrorChar, message);
}

} // namespace vexa
