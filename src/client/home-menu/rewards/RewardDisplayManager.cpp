/*
 * Turns gains and costs that are already booked into sounds, particle streams, pop-ups and
 * counting numbers. The shop, trophy, pass, crush and gift entry points end in PlayContent, which
 * picks an animation by content type, while match results come in through
 * CheckAndPlayGameRewardDeltas. Streamed gains hand a flight to RewardFlights, and its first
 * arrival starts the counter. Since the data already holds the new value, a start value is found
 * by subtracting the change from it. A currency flight that stops with no other in the air settles
 * the coin and gem panels on the true balances.
 */
#include "client/home-menu/rewards/RewardDisplayManager.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/bars/UpperBarDisplay.h"
#include "client/home-menu/displays/TeamMemberCardDisplay.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/home-menu/play/PlayMenuDisplay.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {
namespace {

constexpr float CurrencyParticleEmissionRate = 100;
constexpr float EntityPointParticleEmissionRate = 50;
constexpr float LoseCurrencyAnimationDuration = 0.5f;

// For what a match gave, with one particle for each unit.
constexpr float DeltaEmissionDuration = 0.2f;
constexpr float DeltaCountDuration = 0.25f;

/// How long a card or a counter stays once it has its final value.
constexpr float LingerDuration = 0.5f;
constexpr float CardXPositions[] = {140, 320, 500};

/// One particle for each unit up to `few` of them; from there the stream grows slowly, to its longest at `most`.
float EmissionDuration(int amount, float rate, int few, int most) {
    // Seconds; amounts of `most` and above stream this long.
    constexpr float Longest = 1.5f;
    if (amount < few) return amount / rate;
    // Both branches meet at `few`, so the duration never jumps. With a rate of 50, few = 50 and
    // most = 1000, an amount of 525 is halfway: between 1 s and 1.5 s that gives 1.25 s. Without
    // the cast the integer division would give 0 for everything below `most`.
    return std::lerp(few / rate, Longest, std::min(static_cast<float>(amount - few) / (most - few), 1.0f));
}

} // namespace

// Members are initialised in the order in which the header declares them. _flights takes its
// parent node from _layout, so _layout has to stay declared before it.
RewardDisplayManager::RewardDisplayManager(Node& node, HomeMenuContext& menu)
    : Component(node),
      _menu(menu),
      _canvas(node.Add<Canvas>(CanvasOrder::Rewards)),
      _layout(BuildRewardLayout(node, menu.Kit)),
      _flights(_layout.Flights) {
    Listen(menu.Transition.MenuSwitched, [this](bool isOn) { _canvas.SetEnabled(isOn); });
    // While anything is still flying this does nothing, so reaching a page does not disturb a
    // counter that waits for its particles.
    Listen(menu.Transition.PageReached, [this] { CatchUpWithBalances(); });
    Listen(menu.Data.Actions.LateCrushOpened, [this] { CatchUpWithBalances(); });
}

// 10 coins stream for 0.1 s, 25 for 0.25 s, and 100,000 or more for 1.5 s.
float RewardDisplayManager::GrantedCurrencyAmountToEmissionDuration(int amount) {
    return EmissionDuration(amount, CurrencyParticleEmissionRate, 25, 100'000);
}

// 20 points stream for 0.4 s, 50 for 1 s, and 1,000 or more for 1.5 s.
float RewardDisplayManager::GrantedEntityPointAmountToEmissionDuration(int amount) {
    return EmissionDuration(amount, EntityPointParticleEmissionRate, 50, 1'000);
}

// If the pointer leads to no item, neither the cost nor the content is shown.
void RewardDisplayManager::OnShopItemProcessedLocally(const ShopItemPointer& pointer, Source source) {
    const std::optional<ShopItem> item = _menu.Data.Inventory.GetShopItem(pointer);
    if (!item) return;

    CountDown(item->Cost);
    PlayContent(item->Content, source);
}

void RewardDisplayManager::OnTrophyElementUnlockedLocally(int index, Source source) {
    PlayContent(_menu.Data.Title.TrophyRewards.at(index), source);
}

void RewardDisplayManager::OnPassElementUnlockedLocally(VexaPassCol column, int index, Source source) {
    PlayContent(_menu.Data.Title.PassRewards.at(index).GetContent(column), source);
}

// The trophies and coins fly in from the middle of the screen, whereas the pass points just count
// on their button.
void RewardDisplayManager::CheckAndPlayGameRewardDeltas() {
    const StatDeltas deltas = _menu.Data.Rewards.ExtractDeltas();
    PlayTrophyDelta(deltas.TrophyDelta);

    PassButtonDisplay& pass = _menu.Screens.Play->Pass();
    const int points = _menu.Data.Profile.PassPoints;
    // Steps back to the value before the match: with 340 points now and a delta of 40, the button
    // is set to 300 and then counts up to 340. With a delta of 0 this line already shows the
    // present value.
    pass.SetAmount(points - deltas.PassDelta);
    if (deltas.PassDelta != 0) pass.SetAnimatedAmount(points - deltas.PassDelta, points, DeltaCountDuration);

    PlayCoinDelta(deltas.CoinDelta);
}

void RewardDisplayManager::PlayContent(const Content& content, Source source) {
    const Vec2 from = source.value_or(MiddleOfScreen());
    // A lambda and not a value, so that the entity type is read only for the kinds of content that
    // have a use for it. The cases that call it play nothing if the inventory holds no such card.
    const auto ownedCard = [&] { return _menu.Data.Inventory.GetEntityItemInstance(content.EntityItemType()); };

    switch (content.Type) {
    case ContentType::Empty: break;
    case ContentType::NewEntityItem:
        if (ownedCard()) PlayNewEntityItemReceivedAnimation(content.EntityItemType(), 0);
        break;
    case ContentType::Skin:
        if (ownedCard()) PlayNewEntityItemReceivedAnimation(content.EntityItemType(), content.ReadAsSkin().Skin);
        break;
    case ContentType::EntityItemPoints:
        if (const auto* card = ownedCard()) PlayEntityItemPointsReceivedAnimation(*card, content.Count, from);
        break;
    case ContentType::Currency:
        PlayCurrencyReceivedAnimation(content.ReadAsCurrency().Type, content.Count, from);
        break;
    case ContentType::Marble: PlayMarbleCreditReceivedAnimation(content.ReadAsMarble().Type, content.Count); break;
    case ContentType::Pass: PlayReceivedPassToken(); break;
    case ContentType::ProfilePicture: PlayReceivedProfilePicture(content.ReadAsProfilePicture()); break;
    }
}

void RewardDisplayManager::PlayCurrencyReceivedAnimation(CurrencyType currency, int amount, Vec2 source) {
    CurrencyPanel* panel = _menu.Screens.UpperBar->PanelOf(currency);
    // A negative amount is shown as a cost: -30 becomes a price of 30. For an amount of zero, or a
    // currency without a panel, CountDown returns at once.
    if (!panel || amount <= 0) {
        CountDown({currency, -amount});
        return;
    }

    const bool isGem = currency == CurrencyType::Gem;
    const float duration = GrantedCurrencyAmountToEmissionDuration(amount);
    AudioPlayer& audio = _menu.Kit.AudioPlayer;

    audio.PlaySound(isGem ? ClipType::CollectGem : ClipType::CollectCoin);
    // Covers the whole stream: the last particle sets off after `duration` and needs Lifetime to
    // land. For 25 coins that is 0.75 + 0.25 + 0.5 = 1.5 s.
    panel->Reveal(RewardFlights::Lifetime + duration + LingerDuration);
    // The callbacks run after this method has returned, so the amount and the duration are
    // captured by value. The count starts with the first arrival and takes as long as the stream,
    // so the number reaches its end as the last particles land.
    _flights.Launch({
        .Picture = _menu.Kit.UiSprites.GetCurrencyUiSprite(isGem ? CurrencyUiType::Gem : CurrencyUiType::Coin),
        .Source = source,
        .Target = panel->IconRect(),
        .Duration = duration,
        .Rate = CurrencyParticleEmissionRate,
        .OnFirstArrival = [=, this] { CountToBalance(currency, amount, duration); },
        .OnEachArrival =
            [&audio, panel, isGem] {
                panel->Bump();
                audio.PlayReusableSound(isGem ? ClipType::IncrementGem : ClipType::IncrementCoin);
            },
        .OnStop = [this] { CatchUpWithBalances(); },
    });
}

void RewardDisplayManager::PlayEntityItemPointsReceivedAnimation(const EntityItemInstance& card, int amount,
                                                                 Vec2 source) {
    // Moves on before the place is used, so the first card goes to 320, the next to 500, the third
    // to 140, and then round again. An amount of zero takes up a place too.
    _cardSlot = (_cardSlot + 1) % std::size(CardXPositions);
    if (amount == 0) return;

    const int end = card.CurrentPoints();
    // The card already holds the gain: with 120 points now and 20 gained, it counts from 100 to
    // 120.
    const int start = end - amount;
    const int required = CardProgress::Of(card).Required;
    const float duration = GrantedEntityPointAmountToEmissionDuration(amount);

    TeamMemberCardDisplay& display = TakeCard();
    display.SetRewardModeDisplay(card, {CardXPositions[_cardSlot], MiddleOfScreen().y});
    // Puts the old points back on the card, which stay there until the first particle lands.
    display.SetPointsAndOverrideCurrentPoints(start, required);

    AudioPlayer& audio = _menu.Kit.AudioPlayer;
    audio.PlaySound(ClipType::CollectEntityPoint);
    _flights.Launch({
        .Picture = _menu.Kit.UiSprites.GetLevelIconSprite(),
        .Source = source,
        .Target = display.GetNode(),
        .Duration = duration,
        .Rate = EntityPointParticleEmissionRate,
        .OnFirstArrival = [=, &display] { display.AnimatedReceivedPoints(start, end, duration, required); },
        .OnEachArrival =
            [&audio, &display] {
                display.PunchRewardScale();
                audio.PlayReusableSound(ClipType::IncrementPoint);
            },
        .OnStop = [&display] { display.DisableAfterDelay(LingerDuration); },
    });
}

// There is a single entity pop-up, so a second gain while it shows replaces both pictures and
// starts the animation over. The marble, pass and profile picture pop-ups work the same way.
void RewardDisplayManager::PlayNewEntityItemReceivedAnimation(EIT eit, int skin) {
    _menu.Kit.AudioPlayer.PlaySound(ClipType::CollectNewEntity);
    EntityItemDisplayHelper::SetMainDisplay(_menu.Kit, eit, skin, _layout.MainEntity);
    EntityItemDisplayHelper::SetInGamePreviewDisplay(_menu.Kit, eit, skin, _layout.MiniEntity);
    _layout.Entity.Show();
}

void RewardDisplayManager::PlayMarbleCreditReceivedAnimation(MarbleType type, int count) {
    _menu.Kit.AudioPlayer.PlaySound(ClipType::CollectMarble);
    _layout.MarbleImage.SetSprite(_menu.Kit.UiSprites.GetMarbleSprite(type));
    _layout.MarbleCount.SetText(fmt::format("x{}", count));
    _layout.Marble.Show();
}

void RewardDisplayManager::PlayReceivedPassToken() {
    _menu.Kit.AudioPlayer.PlaySound(ClipType::CollectPass);
    _layout.PassSplash.SetSprite(_menu.Kit.SplashArt.GetSplashArt(SplashArtType::VexaPass));
    _layout.Pass.Show();
}

void RewardDisplayManager::PlayReceivedProfilePicture(ProfilePictureId picture) {
    _menu.Kit.AudioPlayer.PlaySound(ClipType::CollectProfilePicture);
    _layout.ProfilePictureImage.SetSprite(_menu.Kit.ProfilePictures.GetProfilePicture(picture));
    _layout.ProfilePicture.Show();
}

void RewardDisplayManager::PlayTrophyDelta(int delta) {
    TrophyButtonDisplay& button = _menu.Screens.Play->Trophies();
    const int end = _menu.Data.Profile.CurrentTrophies;
    // Shared by both directions: a loss runs it at once, a win hands it to the flight. It captures
    // `end` and `delta` by value because the flight calls it later.
    const auto count = [&button, end, delta] { button.SetAnimatedAmount(end - delta, end, DeltaCountDuration); };

    // With 1,008 trophies after winning 8, the button shows 1,000 until the first trophy lands.
    // After a match without change, this is all that happens.
    button.SetAmount(end - delta);
    if (delta < 0) count();
    if (delta <= 0) return;

    // The rate follows from the fixed duration: 30 trophies in 0.2 s make 150 per second.
    _flights.Launch({
        .Picture = _menu.Kit.UiSprites.GetTrophySprite(),
        .Source = MiddleOfScreen(),
        .Target = button.TrophyRect(),
        .Duration = DeltaEmissionDuration,
        .Rate = delta / DeltaEmissionDuration,
        .OnFirstArrival = count,
        .OnEachArrival = [this] { _menu.Kit.AudioPlayer.PlayReusableSound(ClipType::IncrementTrophy); },
    });
}

// The upper bar must have a coin panel. Unlike the trophies, a coin flight settles the currency
// panels when it stops.
void RewardDisplayManager::PlayCoinDelta(int delta) {
    CurrencyPanel& panel = *_menu.Screens.UpperBar->PanelOf(CurrencyType::Coin);
    const auto count = [this, delta] { CountToBalance(CurrencyType::Coin, delta, DeltaCountDuration); };

    // The balance includes the match already, so the delta is taken off to show what the player
    // had before it. A loss then counts down at once, and a win waits for its first coin.
    panel.SetAmount(_menu.Data.Inventory.Balance(CurrencyType::Coin) - delta);
    if (delta < 0) count();
    if (delta <= 0) return;

    _flights.Launch({
        .Picture = _menu.Kit.UiSprites.GetCurrencyUiSprite(CurrencyUiType::Coin),
        .Source = MiddleOfScreen(),
        .Target = panel.IconRect(),
        .Duration = DeltaEmissionDuration,
        .Rate = delta / DeltaEmissionDuration,
        .OnFirstArrival = count,
        .OnEachArrival =
            [this, &panel] {
                panel.Bump();
                _menu.Kit.AudioPlayer.PlayReusableSound(ClipType::IncrementCoin);
            },
        .OnStop = [this] { CatchUpWithBalances(); },
    });
}

void RewardDisplayManager::CountDown(Cost cost) {
    CurrencyPanel* panel = _menu.Screens.UpperBar->PanelOf(cost.Type);
    // Free items and currencies without a panel have nothing to count.
    if (!panel || cost.Price == 0) return;

    panel->Reveal(LoseCurrencyAnimationDuration + LingerDuration);
    // The price is negated because a change is what has been added to the balance: after paying 50
    // with 150 left, the count runs from 150 - (-50) = 200 down to 150.
    CountToBalance(cost.Type, -cost.Price, LoseCurrencyAnimationDuration);
}

// The currency must have a panel; the callers check for one or use coins.
void RewardDisplayManager::CountToBalance(CurrencyType currency, int change, float duration) const {
    // Read only now: the player may have spent some while the gain was in the air.
    const int balance = _menu.Data.Inventory.Balance(currency);
    // Spending in the meantime can push the start below zero: with a gain of 100 and a balance of
    // just 10 left, it would be -90, so the count runs from 0 to 10.
    _menu.Screens.UpperBar->PanelOf(currency)->SetAnimatedAmount(std::max(balance - change, 0), balance, duration);
}

/// A crush that the backend answers after its screen has given up is booked with no animation. While gains are in
/// the air, the last of them to land catches up.
void RewardDisplayManager::CatchUpWithBalances() const {
    // The flight whose stop leads here has been freed already and does not count itself; otherwise
    // the last one would never settle the panels. Trophy and point flights count as being in the
    // air too.
    if (!_flights.IsIdle()) return;

    for (const CurrencyType currency : {CurrencyType::Coin, CurrencyType::Gem}) {
        _menu.Screens.UpperBar->PanelOf(currency)->Settle(_menu.Data.Inventory.Balance(currency));
    }
}

// A card is free again once it is hidden, which happens LingerDuration after its flight has
// stopped. The pool grows whenever all its cards are showing.
TeamMemberCardDisplay& RewardDisplayManager::TakeCard() {
    const auto free = std::ranges::find(_cardPool, false, &TeamMemberCardDisplay::IsShown);
    if (free != _cardPool.end()) {
        (*free)->GetNode().BringToFront();
        return **free;
    }

    // The pool holds pointers, so its growth moves no card, and the references that running
    // flights have captured stay valid.
    return *_cardPool.emplace_back(&BuildRewardCard(_layout, _menu.Kit));
}

} // namespace vexa
