#pragma once

namespace vexa {

class ButtonBase;
class CanvasGroup;
class Label;
class Material;
class Node;
struct Toolkit;

/// The result screen: the verdict between the two names, a row for the rewards, and the way out.
struct GameResultLayout {
    static GameResultLayout Build(Node& root, const Toolkit& kit);

    Material& BackdropMaterial;
    ButtonBase& BackdropButton;

    /// Carries the names and the verdict.
    Node& NameHolder;
    CanvasGroup& Names;
    Label& EnemyName;
    Label& PlayerName;
    Label& ResultText;
    /// In place of the verdict, for a match that the server called off: a sentence in a hollow.
    CanvasGroup& CalledOff;

    Node& RewardRow;

    /// The button scales itself when it is pressed, so it pops up on a holder.
    Node& OkHolder;
    ButtonBase& OkButton;
};

} // namespace vexa
