/*
 * Declares a traveler whose behaviour hangs on three flags: whether the trap is set, whether cards
 * were thrown since the last landing and whether it is invisible. Activation clears all three. The
 * public counter and events let an observer follow them.
 */
#pragma once

#include "simulation/SimulationPanels.h"
#include "simulation/components/GameEntityTrackerCollection.h"
#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Sets one trap, then throws a fan of cards between any two landings; ten hits make it invisible for a while.
class FlikkTraveler final : public Traveler {
public:
    static constexpr int Flikk_Health = 600;
    static constexpr int Flikk_Health_Mod = 60;
    static constexpr F64 Flikk_CollisionDamage = F64(50);
    static constexpr F64 Flikk_CollisionDamage_Mod = F64(5);
    static constexpr F64 Flikk_Speed = F64(7);
    static constexpr F64 Flikk_StandingDuration = F64(2);

    // Holds until the trap is placed; afterwards Flikk_StandingDuration applies.
    static constexpr F64 Flikk_TrapStandingDuration = F64(3);
    static constexpr int Flikk_InvisibilityCardRequirement = 10;
    static constexpr F64 Flikk_InvisibilityDuration = F64(10);
    static constexpr F64 CardThrowDetectionRange = F64(8);
    static constexpr int CardCount = 3;
    // 20 degrees from the first card to the last, centred on the target.
    static constexpr F64 ArcLength = F64::_1PiOver9;
    // Three cards leave two gaps of 10 degrees. CardCount must stay above 1, or this divides by
    // zero.
    static constexpr F64 AngleDelta = ArcLength / (CardCount - 1);

    explicit FlikkTraveler(EntitySeat seat);

    /// Counts the cards' hits up, and then the ticks of invisibility down.
    Counter InvisibilityCounter;
    Event<> PlacedTrap;
    Event<> CardsThrown;
    /// Not raised when it dies invisible.
    Event<bool> InvisibilityStateChanged;
    Event<> InteractionMissed;

private:
    void ActivateEntity() override;
    void DeactivateEntity() override;
    void Act() override;
    F64 StandingDuration() const override;
    void PostStandingAction() override;
    void OnLanded() override { _cardsThrown = false; }
    InteractInfo CollisionInteractInfo(const GameEntity& target) override;
    void ProcessGreeting(InteractInfo& thisInfo, InteractInfo& otherInfo) override;
    void CloseGreeting(const InteractInfo& thisInfo, const InteractInfo& otherInfo) override;

    void ListenIfCard(const GameEntity& entity);
    void ThrowCards();
    void OnThrownCardCollisionStarted(const CollisionStartedArgs& args);
    // Non-enemies are dealt with as usual even while it is invisible.
    bool IsHiddenFrom(const InteractInfo& otherInfo) const { return _isInvisible && IsEnemy(*otherInfo.Entity); }

    CastHelperBody _cardThrowDetectionBody{*this, Shape::Circle(CardThrowDetectionRange), Enemies(),
                                           EntityLayer::Solids};
    GameEntityTrackerCollection<GameEntity> _cardTracker{Panel().EntityManager()};
    // Declared after _cardTracker and so destroyed before it, as the handlers held here read the
    // tracker.
    Subscriptions _cardSubscriptions;
    // Set once per life, and a precondition for throwing cards.
    bool _placedTrap = false;
    bool _cardsThrown = false;
    bool _isInvisible = false;
};

} // namespace vexa
