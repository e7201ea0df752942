#pragma once

#include <string>
#include <string_view>

namespace vexa {

enum class MatchmakingMessageType { MatchFound = 0, ServerDeployed = 1, Error = 2, WaitingForSeat = 3 };

/// One line of the ticket stream: a type letter and its fields, joined by underscores.
struct MatchmakingMessage {
    static constexpr char MatchFoundChar = 'm';
    static constexpr char ServerReadyChar = 's';
    static constexpr char ErrorChar = 'e';
    /// Every seat of the match server is held, and the ticket waits for one. Sent only to a listener that asks for it:
    /// an older one takes any other letter for an error.
    static constexpr char WaitingForSeatChar = 'w';

    /// A line that makes no sense decodes to an `Error` that says why.
    static MatchmakingMessage Deserialize(std::string_view line);

    static MatchmakingMessageType ExtractMessageType(std::string_view line);

    // The lines as the service sends them, with their endings. A ticket id must not hold an underscore.
    static std::string MatchFound(std::string_view ticketId);
    static std::string ServerReady(std::string_view ticketId, std::string_view address);
    static std::string Error(std::string_view message);
    static std::string WaitingForSeat(std::string_view ticketId);

    bool operator==(const MatchmakingMessage&) const = default;

    MatchmakingMessageType MessageType = MatchmakingMessageType::Error;
    std::string TicketId = {};
    std::string Address = {};
    std::string Message = {};
};

} // namespace vexa
