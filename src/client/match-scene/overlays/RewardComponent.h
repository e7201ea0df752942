#pragma once

#include "platform/engine/tween/Animation.h"

#include <string>

namespace vexa {

class AudioPlayer;
class Label;
class Node;
struct Toolkit;

/// One counter of the result screen: it opens, counts up what the match earned, and drops that into the total.
class RewardComponent {
public:
    static constexpr float InitialSizeDelX = 40;
    static constexpr float EndSizeDelX = 170;

    /// `icon` is a key of `UiSprites`.
    RewardComponent(Node& parent, Toolkit& kit, std::string name, std::string_view icon);

    Node& Root() const { return _root; }

    /// Sets it up at once, unseen, and gives the animation to play.
    Animation EnableAndAnimate(int previousValue, int bonus);

private:
    void ShowBonus(int bonus);

    AudioPlayer& _audio;
    Node& _root;
    Label& _countText;
    Label& _bonusText;
    int _currentBonusCount = 0;
};

} // namespace vexa
