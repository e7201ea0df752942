#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// An emblem inside a turning ring, above a line that tells how the search is going.
struct MatchmakerLayout {
    Node& Ring;
    Node& Emblem;
    Label& LoadingText;
};

MatchmakerLayout BuildMatchmakerLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
