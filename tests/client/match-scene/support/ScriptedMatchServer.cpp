/*
 * Plays the server's part in a match by script: it accepts a client, sends it `Info`, records what
 * comes in and sends ticks on demand. As a component it is updated along with the scene, so
 * messages are handled while the test runs frames.
 */
#include "tests/client/match-scene/support/ScriptedMatchServer.h"

#include "platform/engine/scene/Engine.h"

namespace vexa {

using namespace MessageHelpers;

// The host and port must agree with `Address`, which clients connect to.
ScriptedMatchServer::ScriptedMatchServer(Node& node, INetwork& network)
    : Component(node),
      Info{.Seconds = 4,
           .Side = GameSide::TOP,
           .PlayerTeam = C::DefaultTeam(),
           .EnemyDisplayName = "Rival",
           .EnemyTrophyCount = 340,
           .TrophyDeltaInfo = {30, -20, -25},
           .PassDeltaInfo = {10, 0, 2},
           .CoinDeltaInfo = {50, 15, 5}},
      _server(network, GetEngine().GetClock(), "server", 7777, 8) {
    // `Info` is sent as it stands at this moment, so a test has to change it before the client
    // connects. The latest client replaces the one that Kick reaches.
    Listen(_server.ConnectionRequested, [this](ConnectionId client, const Message& request) {
        Tickets.push_back(ReadConnectionRequest(request).value());
        _client = client;
        _server.Accept(client);
        _server.Send(client, CreateGameInfoMessage(Info));
    });
    // Whatever is not an input is read as a patch request; value() throws if it cannot be read as
    // one.
    Listen(_server.MessageReceived, [this](ConnectionId, const Message& message) {
        if (static_cast<ClientToServerId>(message.Id()) == ClientToServerId::ClientInput) {
            Inputs.push_back(ReadClientInput(message).value());
        } else {
            PatchRequests.push_back(ReadGameTickPatchRequest(message).value());
        }
    });
}

// Both ends are included: 3 to 5 sends three messages, and a range that ends before it starts
// sends none.
void ScriptedMatchServer::SendTicks(int first, int last) {
    for (int tick = first; tick <= last; ++tick) Send(CreateGameTickArrayMessage(tick, {}, Info.Side, _opposingTeam));
}

void ScriptedMatchServer::SendPatch(int first, int last) {
    for (const Message& patch : CreateGameTickPatchMessages(first, last, {}, Info.Side, _opposingTeam)) Send(patch);
}

void ScriptedMatchServer::Kick(MMDisconnectionReason reason) {
    _server.Kick(_client, CreateDisconnectionMessage(reason));
}

} // namespace vexa
