/*
 * Declares a player row and the Item it shows. The gallery turns its different player records into
 * Items, so the row needs to know just this one shape.
 */
#pragma once

#include "client/home-menu/panels/players/PlayerElementLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "shared/records/ProfilePictureId.h"

#include <chrono>

namespace vexa {

struct HomeMenuContext;

/// Shows one player in a list.
class PlayerElementDisplay final : public DisplayBase {
public:
    static constexpr float Height = 80;

    struct Item {
        std::string EntityId;
        std::string DisplayName;
        ProfilePictureId Picture;
        int Trophies;
        // Empty unless the list ranks its players. The default lets an Item be built from the
        // first four fields.
        std::optional<int> Ranking{};
        // Empty hides the login line.
        std::optional<std::chrono::sys_seconds> LastLoginTime{};
    };

    PlayerElementDisplay(Node& node, const HomeMenuContext& menu);

    Event<>& Clicked() const { return _layout.Button.Clicked; }
    void SetDisplay(const Item& player) const;

private:
    const HomeMenuContext& _menu;
    PlayerElementLayout _layout;
};

} // namespace vexa
