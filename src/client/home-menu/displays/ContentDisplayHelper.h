#pragma once

#include "client/toolkit/layout/UiKit.h"
#include "client/toolkit/renderers/TeamMemberRenderer.h"
#include "shared/records/Content.h"

namespace vexa {

/// A place for any reward: a title, and three pictures of which at most one is on.
struct ContentSlot {
    /// The pictures share the square `picture`, and let touches through.
    static ContentSlot Build(Node& parent, const Toolkit& kit, const Place& picture, const Place& title,
                             const TextStyle& style = TextStyles::Small);

    void Hide() const;

    SplashRenderer& Splash;
    ImageRenderer& Image;
    TeamMemberRenderer& Card;
    Label& Title;
};

namespace ContentDisplayHelper {

/// The picture of an amount of a currency.
const Sprite* PileOf(const Toolkit& kit, CurrencyType currency, int amount);

/// Empty content switches all of the slot on and leaves it as it was.
void DisplayContent(const Toolkit& kit, const Content& content, const ContentSlot& slot);

} // namespace ContentDisplayHelper

} // namespace vexa
