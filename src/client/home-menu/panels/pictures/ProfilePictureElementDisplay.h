#pragma once

#include "client/toolkit/gallery/DisplayBase.h"
#include "client/toolkit/layout/UiKit.h"
#include "shared/records/ProfilePictureId.h"

namespace vexa {

struct HomeMenuContext;

/// One tile of the picture picker.
class ProfilePictureElementDisplay final : public DisplayBase {
public:
    using Item = ProfilePictureId;

    static constexpr float Height = 120;
    static constexpr std::array XPositions{-207.0f, -69.0f, 69.0f, 207.0f};

    ProfilePictureElementDisplay(Node& node, const HomeMenuContext& menu);

    Event<>& Clicked() const { return _button.Clicked; }
    void SetDisplay(ProfilePictureId picture) const;

private:
    const HomeMenuContext& _menu;
    ButtonBase& _button;
    SplashRenderer& _picture;
    /// A lock, or a tick on the picture in use.
    ImageRenderer& _mark;
};

} // namespace vexa
