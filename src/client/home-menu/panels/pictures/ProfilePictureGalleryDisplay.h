#pragma once

#include "client/home-menu/panels/list/PanelList.h"
#include "client/home-menu/panels/pictures/ProfilePictureElementDisplay.h"

namespace vexa {

/// Lets the player choose among the pictures that they own.
class ProfilePictureGalleryDisplay final : public PanelList<ProfilePictureElementDisplay> {
public:
    ProfilePictureGalleryDisplay(Node& node, HomeMenuContext& menu);

    void EnableDisplay();

private:
    void OnClicked(const ProfilePictureId& picture) override;
    void ReturnToProfile() const;
};

} // namespace vexa
