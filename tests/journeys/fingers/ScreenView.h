#pragma once

#include "tests/journeys/support/GameDriver.h"

#include <set>

namespace vexa {

/// What a player sees at one moment. It is out of date after the next frame.
class ScreenView {
public:
    explicit ScreenView(GameDriver& game);

    /// Whatever could be pressed if nothing lay over it.
    std::vector<const Node*> Buttons;
    /// The names of the canvases that are on, the title of an add-on panel, and the kind of a match.
    std::set<std::string> Sights;

    /// A point of the button that a finger can get at.
    std::optional<Vec2> Reach(const Node& button) const;
    /// The same for any button of that name.
    std::optional<Vec2> Reach(std::string_view name) const;

private:
    void Look(const Node& node);

    Engine& _engine;
};

} // namespace vexa
