/*
 * Shows one picture as a square tile, with a mark if it is locked or in use. SetDisplay reads
 * ownership and the current choice afresh on each call.
 */
#include "client/home-menu/panels/pictures/ProfilePictureElementDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {

ProfilePictureElementDisplay::ProfilePictureElementDisplay(Node& node, const HomeMenuContext& menu)
    : DisplayBase(node),
      _menu(menu),
      _button(UiKit(menu.Kit).MakeButton(node.SetSize(Vec2(Height)))),
      _picture(UiKit(menu.Kit).Portrait(node, "Picture", Place::Fill())),
      _mark(UiKit(menu.Kit).Icon(node, "Mark", Place::Inside(Anchor::RightBottom, {4, -6}, {50, 50}))) {}

void ProfilePictureElementDisplay::SetDisplay(ProfilePictureId picture) const {
    const bool isLocked = !_menu.Data.Inventory.OwnsProfilePicture(picture);

    // The id alone picks the column: with four positions, id 5 gives 5 % 4 = 1, so x is -69.
    GetNode().SetX(XPositions[static_cast<size_t>(picture) % XPositions.size()]);
    _picture.SetSprite(_menu.Kit.ProfilePictures.GetProfilePicture(picture));
    _picture.SetAvailability(isLocked);
    // An owned picture that is not in use has no mark. The lock takes precedence over the tick.
    _mark.SetEnabled(isLocked || picture == _menu.Data.Profile.ProfilePictureId);
    _mark.SetSprite(_menu.Kit.UiSprites.GetSprite(isLocked ? "pass_lock" : "pass_check"));
}

} // namespace vexa
