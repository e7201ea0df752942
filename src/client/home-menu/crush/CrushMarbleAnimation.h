#pragma once

#include "client/home-menu/crush/CrushMarbleLayout.h"
#include "client/home-menu/crush/CrusherEffects.h"
#include "client/home-menu/navigation/MenuTransitionBackToggler.h"
#include "shared/records/Content.h"

#include <functional>
#include <optional>
#include <vector>

namespace vexa {

struct HomeMenuContext;

/// The crushing of marbles, from the first zoom to the last prize. It starts when its canvas begins to slide in, and
/// the crusher strains for as long as the result takes to arrive.
class CrushMarbleAnimation final : public Component {
public:
    enum class Phase { Idle, Zoom, Intro, Anticipation, CrushingStart, Crushing, Crushed, Reveal };

    CrushMarbleAnimation(Node& node, HomeMenuContext& menu);

    Phase CurrentPhase() const { return _phase; }

    void InitializeAnimation(MarbleType type, int secondaryId, int count);
    void SetResult(std::vector<Content> contents, std::function<void()> onAnimationComplete);
    void CancelCrushAndToggleBack();

private:
    void OnVerticalMovementStarted(bool isComing);
    void ResetDefaults() const;
    void Stop();

    Task<> PlayCrushAnimation();
    /// A touch hurries it.
    Task<> PlayPhase(Phase phase, Animation animation);
    Task<> WaitForTap();
    Task<> WaitForResult();
    Task<> Reveal();

    Animation TransitionAnimation() const;
    Animation ReverseTransitionAnimation() const;
    Animation IntroAnimation() const;
    Animation CrushingStartAnimation();
    Animation CrushingCompleteAnimation();

    HomeMenuContext& _menu;
    CrushMarbleLayout _layout;
    CrusherEffects _effects;
    MenuTransitionBackToggler _backToggler;

    Phase _phase = Phase::Idle;
    std::optional<std::vector<Content>> _contents;
    std::function<void()> _onAnimationComplete;
    Tween _sequence;
    Task<> _run;
};

} // namespace vexa
