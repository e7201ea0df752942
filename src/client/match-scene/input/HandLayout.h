#pragma once

#include <vector>

namespace vexa {

class ButtonBase;
class GameCardRenderer;
class InGameGaugeRenderer;
class Label;
class Node;
struct Toolkit;

struct GameCardLayout {
    Node& Root;
    GameCardRenderer& Renderer;
    ButtonBase& Button;
    Label& ElixirCount;
};

struct ElixirGaugeLayout {
    InGameGaugeRenderer& Bar;
    Label& ElixirText;
    Label& ElixirUsedText;
};

/// The tray at the bottom of a match, with the elixir gauge and a card for each slot of the team.
struct HandLayout {
    Node& Panel;
    ElixirGaugeLayout Gauge;
    std::vector<GameCardLayout> Cards;
};

HandLayout BuildHandLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
