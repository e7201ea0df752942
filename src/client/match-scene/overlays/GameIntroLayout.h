#pragma once

namespace vexa {

class CanvasGroup;
class Label;
class Node;
class RawImage;
class SkeletonGraphic;
class SplashRenderer;
struct Toolkit;

/// One player's half of the versus card.
struct ContenderLayout {
    Node& Plate;
    SplashRenderer& Picture;
    Label& Name;
    Label& Trophies;
};

/// The cards that are shown before a match, one at a time.
struct GameIntroLayout {
    static GameIntroLayout Build(Node& root, const Toolkit& kit);

    RawImage& DarkBackdrop;

    Node& MapCard;
    Label& MapType;
    Label& ArenaName;

    Node& VersusCard;
    Node& VersusBadge;
    ContenderLayout Enemy;
    ContenderLayout Player;

    CanvasGroup& ReadyCard;

    /// At x = 0 it is at the screen's left edge; it is less than 500 wide.
    Node& TutorialCard;
    Label& TutorialExplanation;
    SkeletonGraphic& TutorialYurra;
};

} // namespace vexa
