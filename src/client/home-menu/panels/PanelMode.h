#pragma once

namespace vexa {

/// What the add-on panel shows.
enum class PanelMode {
    PlayerInfo,
    FriendPlayerInfo,
    SuggestionPlayerInfo,
    InvitationPlayerInfo,
    TrophyPlayerInfo,
    FriendPlayerGallery,
    TrophyPlayerGallery,
    NewsGallery,
    GiftGallery,
    NewsInfo,
    MatchHistory,
    GiftInfo,
    Options,
    ProfilePictureSelect,
};

} // namespace vexa
