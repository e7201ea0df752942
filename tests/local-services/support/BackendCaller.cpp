#include "tests/local-services/support/BackendCaller.h"

#include "platform/storage/Secrets.h"
#include "shared/envelope/Envelope.h"

namespace vexa {

BackendCaller::BackendCaller(IHttpClient& http, std::string domain, std::function<void()> wait, const std::string& name)
    : Backend(http, std::move(domain)), _wait(std::move(wait)) {
    const auto session = Get(Backend.LoginWithGooglePlayGamesServices({Sha256Hex(name), true})).EntityToken;
    EntityId = session.Entity.Id;
    Token = session.EntityToken;
}

FlatGetDataResult BackendCaller::Data() {
    return Deserialize<FlatGetDataResult>(Call(GetDataRequest{}).Result.value());
}

std::vector<MarbleCrushResultPointer> BackendCaller::Do(std::vector<InventoryAction> actions) {
    return Call(RunInventoryActionsRequest{{std::move(actions)}}).InventoryActionResultPiece.MarbleCrushResultPointers;
}

InitialCreateTicketResult BackendCaller::RequestTicket(std::vector<InventoryAction> actions) {
    std::vector<TeamMember> members;
    for (const EntityItemInstance& card : Data().EntityItems) members.push_back({card.EntityItemType, 0});

    const EditableProfile profile{.Teams = std::vector(C::TeamCount, Team(members))};
    return Call(InitialCreateTicketRequest{"mode", {std::move(actions)}, {profile}});
}

} // namespace vexa
