/*
 * Builds the frame a panel list works in: a clipped node for the rows, and a notice with rays,
 * icon and two texts for when there are none.
 */
#include "client/home-menu/panels/list/PanelListLayout.h"

#include "client/home-menu/rewards/Sunburst.h"
#include "platform/engine/canvas/CanvasGroup.h"

namespace vexa {

PanelListLayout BuildPanelListLayout(Node& content, const Toolkit& kit) {
    const UiKit ui(kit);
    ui.Well(content, "Well", Place::Fill(-8));

    Node& rows = AddRect(content, "Rows");
    // Cuts off rows that scroll past the edge of this node. The notice is a sibling, so it is not
    // clipped.
    rows.Add<CanvasGroup>().SetClips(true);

    // Hidden, with blank texts, until the list has a notice to fill in.
    Node& notice = AddRect(content, "Empty").SetActive(false);
    Put<Sunburst>(notice, "Rays", Place::Center({0, 100}, {380, 380}), kit, Colors::Muted.WithAlpha(0.22f));
    return {
        .Rows = rows,
        .Notice = notice,
        .NoticeIcon = ui.Icon(notice, "Icon", Place::Center({0, 100}, {160, 160})),
        .NoticeHeading = ui.Text(notice, "Heading", Place::Center({0, -50}, {480, 50}), "", TextStyles::Heading),
        .NoticeHint = ui.Text(notice, "Hint", Place::Center({0, -130}, {420, 90}), "",
                              TextStyles::Body.Colored(Colors::Muted).Aligned(TextVerticalAlign::Top)),
    };
}

} // namespace vexa
