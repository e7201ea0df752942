#pragma once

#include "client/home-menu/displays/ContentDisplayHelper.h"

namespace vexa {

/// One row of the news or of the gifts.
struct MailElementLayout {
    ButtonBase& Button;

    Node& News;
    Label& NewsTitle;
    Label& Date;
    Label& Message;

    Node& Gift;
    Label& GiftTitle;
    ContentSlot GiftImage;
    Label& ContentCount;
};

/// An opened letter: a piece of news, or a gift.
struct MailInfoLayout {
    Label& Title;

    Node& News;
    Label& TimeStamp;
    Label& Message;

    Node& Gift;
    ContentSlot GiftImage;
    Label& ContentId;
};

MailElementLayout BuildMailElementLayout(Node& row, const Toolkit& kit);
MailInfoLayout BuildMailInfoLayout(Node& content, const Toolkit& kit);

} // namespace vexa
