#pragma once

#include "client/home-menu/panels/TeamSeats.h"
#include "platform/engine/canvas/InputField.h"

namespace vexa {

/// A player's profile.
struct PlayerInfoLayout {
    SplashRenderer& Picture;
    ButtonBase& PictureButton;
    InputField& Name;
    /// The pencils on the picture and the name.
    Node& EditMarks;
    Label& EntityId;
    Label& Trophies;
    Label& WinCount;
    Label& HighestTrophies;
    Label& EntitiesUnlocked;
    Label& FavoriteEntity;
    TeamSeats Team;
};

PlayerInfoLayout BuildPlayerInfoLayout(Node& content, const Toolkit& kit);

} // namespace vexa
