#pragma once

#include "client/home-menu/rewards/RewardFlights.h"
#include "client/home-menu/rewards/RewardLayout.h"
#include "shared/records/Content.h"

#include <optional>
#include <vector>

namespace vexa {

class TeamMemberCardDisplay;
enum class VexaPassCol;
struct EntityItemInstance;
struct HomeMenuContext;
struct ShopItemPointer;

/// Shows every gain and every cost, once it has been booked: it changes nothing, and counts from the old value to the
/// present one. It brings its own canvas.
class RewardDisplayManager final : public Component {
public:
    /// The point of the screen that a gain flies from; without one, the middle.
    using Source = std::optional<Vec2>;

    RewardDisplayManager(Node& node, HomeMenuContext& menu);

    void OnShopItemProcessedLocally(const ShopItemPointer& pointer, Source source = {});
    void OnTrophyElementUnlockedLocally(int index, Source source = {});
    void OnPassElementUnlockedLocally(VexaPassCol column, int index, Source source = {});
    void PlayMarbleCrushReceivedAnimation(const Content& content, Source source = {}) { PlayContent(content, source); }
    void GiftReceivedAnimation(const Content& content) { PlayContent(content, {}); }

    void ReduceCurrencyAfterEntityUpgrade(int coinCost) { CountDown({CurrencyType::Coin, coinCost}); }
    void ReduceCurrencyAfterMarblePurchase(Cost cost) { CountDown(cost); }

    /// Plays what the last match won or lost, once; after that it just shows the present values.
    void CheckAndPlayGameRewardDeltas();

    // For how many seconds a gain streams.
    static float GrantedCurrencyAmountToEmissionDuration(int amount);
    static float GrantedEntityPointAmountToEmissionDuration(int amount);

private:
    void PlayContent(const Content& content, Source source);
    void PlayCurrencyReceivedAnimation(CurrencyType currency, int amount, Vec2 source);
    void PlayEntityItemPointsReceivedAnimation(const EntityItemInstance& card, int amount, Vec2 source);
    void PlayNewEntityItemReceivedAnimation(EIT eit, int skin);
    void PlayMarbleCreditReceivedAnimation(MarbleType type, int count);
    void PlayReceivedPassToken();
    void PlayReceivedProfilePicture(ProfilePictureId picture);

    void PlayTrophyDelta(int delta);
    void PlayCoinDelta(int delta);

    void CountDown(Cost cost);
    void CountToBalance(CurrencyType currency, int change, float duration) const;
    void CatchUpWithBalances() const;

    TeamMemberCardDisplay& TakeCard();
    Vec2 MiddleOfScreen() const { return GetNode().WorldBounds().Center(); }

    HomeMenuContext& _menu;
    Canvas& _canvas;
    RewardLayout _layout;
    RewardFlights _flights;
    std::vector<TeamMemberCardDisplay*> _cardPool;
    /// The place that the last card with points took.
    size_t _cardSlot = 0;
};

} // namespace vexa
