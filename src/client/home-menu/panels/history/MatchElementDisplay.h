/*
 * Gives PanelList what it asks of a row type: an Item, a Height, Clicked() and SetDisplay.
 */
#pragma once

#include "client/home-menu/panels/history/MatchElementLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "shared/records/MatchReplayEntry.h"

namespace vexa {

struct HomeMenuContext;

/// Shows how one stored match ended, and who played it.
class MatchElementDisplay final : public DisplayBase {
public:
    using Item = MatchReplayEntry;

    // With the gallery's spacing of 10, rows are 285 apart and the first two are centred at -137.5
    // and -422.5.
    static constexpr float Height = 275;

    MatchElementDisplay(Node& node, const HomeMenuContext& menu);

    // Only the watch button raises this, not the rest of the row.
    Event<>& Clicked() const { return _layout.Watch.Clicked; }
    void SetDisplay(const MatchReplayEntry& match) const;

private:
    const HomeMenuContext& _menu;
    MatchElementLayout _layout;
};

} // namespace vexa
