/*
 * Wraps the fuzzer's bytes as one message and passes it to the message readers in turn, whatever
 * kind it claims to be. Ticks that are let through must fit a team and their own tick range, and
 * game info must survive being written and read again. No exception is caught here, so one that
 * escapes a reader also ends the run.
 */
#include "match-protocol/MessageHelpers.h"
#include "simulation/teams/ActiveTeam.h"

#include <cstdlib>

namespace vexa {
namespace {

// Unlike assert, this still checks in a build with NDEBUG.
void Require(bool condition) {
    if (!condition) std::abort();
}

/// What a reader lets through must be fit to hand to the simulation.
void Use(const std::optional<PermittedTicks>& ticks) {
    if (!ticks) return;

    ActiveTeam opponent(TeamSetup::Proxy());
    for (const auto& card : ticks->OpposingEntities) {
        opponent.SetEntity(card.MemberIndex, card.EntityItemType, card.Level, card.Skin);
        Require(opponent.TryGetEntityRep(card.MemberIndex) != nullptr);
    }
    for (const auto& tick : ticks->NonEmptyGameTicks) {
        Require(tick.GameTickIndex >= ticks->StartTick && tick.GameTickIndex <= ticks->EndTick);
    }
}

void ReadAsEveryKind(const Message& message) {
    using namespace MessageHelpers;
    // These results are dropped: the readers only have to return.
    ReadConnectionRequest(message);
    ReadRejectionMessage(message);
    ReadDisconnectionMessage(message);
    ReadClientInput(message);
    ReadGameTickPatchRequest(message);
    ReadLogMessage(message);
    Use(ReadGameTickArrayMessage(message));
    Use(ReadGameTickPatchMessage(message));
    if (const auto info = ReadGameInfoMessage(message))
        Require(ReadGameInfoMessage(CreateGameInfoMessage(*info)) == info);
}

} // namespace
} // namespace vexa

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vexa::ReadAsEveryKind(vexa::Message().AddBytes({data, size}));
    return 0;
}
