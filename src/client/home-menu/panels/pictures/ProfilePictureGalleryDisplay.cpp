/*
 * Offers the pictures as a grid and stores the one the player taps. Choosing a picture and going
 * back both end in ReturnToProfile.
 */
#include "client/home-menu/panels/pictures/ProfilePictureGalleryDisplay.h"

#include "client/data/DataContext.h"

namespace vexa {
namespace {

constexpr float Spacing = 20;

} // namespace

// The column count comes from the tile's own positions, so the two cannot disagree.
ProfilePictureGalleryDisplay::ProfilePictureGalleryDisplay(Node& node, HomeMenuContext& menu)
    : PanelList(node, menu, Spacing, ProfilePictureElementDisplay::XPositions.size()) {
    UiKit(menu.Kit).Text(node, "Hint", Place::Strip(StretchAnchor::BottomStretch, 40, 80, 60),
                         "Look for more pictures in the shop.", TextStyles::Body.Colored(Colors::Muted));
}

void ProfilePictureGalleryDisplay::EnableDisplay() {
    std::vector<ProfilePictureId> pictures;
    // Includes the last id and those not owned. Tiles pick their column from the id, so the ids
    // must run from 0 without gaps.
    for (int id = 0; id <= ProfilePictureIdMax; ++id) pictures.push_back(static_cast<ProfilePictureId>(id));

    ShowItems(std::move(pictures));
    Menu().Navigation.SetPanelButtonsProxy({}, [this] { ReturnToProfile(); });
}

void ProfilePictureGalleryDisplay::OnClicked(const ProfilePictureId& picture) {
    // A tap on a locked tile does nothing, not even a sound.
    if (!Menu().Data.Inventory.OwnsProfilePicture(picture)) return;

    Menu().Kit.AudioPlayer.PlaySound(ClipType::Click);
    Menu().Data.Profile.SetProfilePictureId(picture);
    ReturnToProfile();
}

void ProfilePictureGalleryDisplay::ReturnToProfile() const {
    Menu().Navigation.PlayerInfoAddonPanel(PanelMode::PlayerInfo);
}

} // namespace vexa
