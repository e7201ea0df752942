/*
 * Puts the signboard on its node and adds a back button that plays the closing sound and then
 * starts the menu's way back. The listener keeps a reference to `menu`, which therefore has to
 * outlive it.
 */
#pragma once

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/placeholders/ComingSoonLayout.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {

/// The quests screen, which so far has only its way back.
class QuestDisplay final : public Component {
public:
    QuestDisplay(Node& node, HomeMenuContext& menu) : Component(node) {
        BuildComingSoonLayout(node, menu.Kit, "Quests", "icon_quests",
                              "The travelers are still writing their to-do lists.");
        Listen(UiKit(menu.Kit).BackButton(node).Button.Clicked, [&menu] {
            menu.Kit.AudioPlayer.PlayReusableSound(ClipType::Close);
            menu.Navigation.BackTransitionProxy();
        });
    }
};

} // namespace vexa
