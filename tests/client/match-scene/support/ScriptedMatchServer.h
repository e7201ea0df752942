#pragma once

#include "match-protocol/MessageHelpers.h"
#include "platform/engine/scene/Component.h"
#include "platform/messaging/MessagingServer.h"
#include "simulation/teams/ActiveTeam.h"

namespace vexa {

/// A match server for one client. It greets every connection with `Info`, and sends only what a test tells it to.
class ScriptedMatchServer final : public Component {
public:
    static constexpr auto Address = "server:7777";

    ScriptedMatchServer(Node& node, INetwork& network);

    /// One array for each tick of the range, without inputs.
    void SendTicks(int first, int last);
    void SendPatch(int first, int last);
    void Send(const Message& message) { _server.SendToAll(message); }
    void Kick(MMDisconnectionReason reason);

    MatchInfo Info;
    std::vector<std::string> Tickets;
    std::vector<GameInput> Inputs;
    std::vector<int> PatchRequests;

private:
    void OnUpdate() override { _server.Update(); }

    MessagingServer _server;
    ConnectionId _client{};
    ActiveTeam _opposingTeam{TeamSetup()};
};

} // namespace vexa
