#include "tests/local-services/ServicesTest.h"
#include "tests/match-listener/TicketWatcher.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using TicketTest = ServicesTest;

TEST_F(TicketTest, PairsTwoWatchersAndLeadsThemBackToTheirMatch) {
    const std::string ticket = _ann.NewTicket();
    const TicketWatcher ann(_services, "services", _ann.EntityId, ticket);
    Pass(4s);
    EXPECT_THAT(ann.Heard, IsEmpty());
    EXPECT_EQ(_ann.Data().TicketId, ticket);
    EXPECT_EQ(_ann.Data().Assignment, std::nullopt);

    const TicketWatcher ben(_services, "services", _ben.EntityId, _ben.NewTicket());
    Pass(2s);
    EXPECT_THAT(ann.Heard, ElementsAre("found " + ticket, "ready " + ticket + " at " + _services.Address()));
    EXPECT_EQ(ben.Heard.size(), 2u);
    EXPECT_TRUE(ann.Listening.IsDone());

    EXPECT_EQ(_ann.Data().Assignment, _services.Address());
    EXPECT_EQ(_ann.NewTicket(), ticket);

    const auto before = _ann.Data();
    EXPECT_EQ(_ann.RequestTicket({InventoryAction::UpgradeEntityCard(EIT::t_Yurra)}).DorvoError,
              DorvoError::PlayerIsAlreadyMatchmaking);
    EXPECT_EQ(_ann.Data(), before);

    // With other levels than the match began with, a client could not follow it.
    _ann.Do({InventoryAction::UpgradeEntityCard(EIT::t_Yurra)});
    EXPECT_EQ(_ann.Data().TicketId, std::nullopt);
}

TEST_F(TicketTest, ATicketThatNobodyWatchesIsPassedOverAndLapses) {
    const std::string abandoned = _ann.NewTicket();
    const TicketWatcher ben(_services, "services", _ben.EntityId, _ben.NewTicket());
    Pass(4s);
    EXPECT_THAT(ben.Heard, IsEmpty());

    Pass(27s);
    EXPECT_EQ(ben.Heard.size(), 2u);
    EXPECT_EQ(_ann.Data().TicketId, std::nullopt);
    const TicketWatcher late(_services, "services", _ann.EntityId, abandoned);
    Step();
    EXPECT_THAT(late.Heard, ElementsAre(StartsWith("error")));
}

TEST_F(TicketTest, ANewTicketReplacesTheOldSoNobodyMeetsThemselves) {
    const TicketWatcher first(_services, "services", _ann.EntityId, _ann.NewTicket());
    Step();
    const TicketWatcher second(_services, "services", _ann.EntityId, _ann.NewTicket());
    Pass(1s);

    EXPECT_THAT(first.Heard, ElementsAre(StartsWith("error")));
    EXPECT_THAT(second.Heard, IsEmpty());
}

} // namespace
} // namespace vexa
