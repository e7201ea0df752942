#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// What a list says while it has no rows.
struct EmptyListNotice {
    std::string_view Icon;
    std::string_view Heading;
    std::string_view Hint;
};

/// A hollow in the add-on panel, through which rows scroll.
struct PanelListLayout {
    Node& Rows;
    Node& Notice;
    ImageRenderer& NoticeIcon;
    Label& NoticeHeading;
    Label& NoticeHint;
};

PanelListLayout BuildPanelListLayout(Node& content, const Toolkit& kit);

} // namespace vexa
