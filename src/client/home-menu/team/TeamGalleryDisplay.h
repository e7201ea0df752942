#pragma once

#include "client/home-menu/team/CardGallery.h"
#include "client/home-menu/team/TeamGalleryLayout.h"
#include "client/toolkit/gallery/GalleryDisplayBase.h"
#include "client/toolkit/gallery/GalleryMiscElementGroup.h"

namespace vexa {

enum class ClipType;
struct HomeMenuContext;

/// The team screen: the eight seats of the current team above the rest of the collection.
class TeamGalleryDisplay final : public GalleryDisplayBase {
public:
    TeamGalleryDisplay(Node& node, HomeMenuContext& menu);

    /// Of the seats that are taken; 0 for an empty team.
    static float AverageElixirCost(const Team& team);

    void ChangeOffset(float offset) override;

private:
    using Card = TeamMemberCardElementRep;

    void ManualEnable() override;
    void ManualDisable() override;
    void OnInputDown(Vec2 position) override;
    void OnInputPress(Vec2 position, InputDirection direction) override;
    void OnInputRelease(Vec2 position, float velocity, InputDirection direction) override;

    void OnCardClicked(Card& card);
    void OnBackButtonClicked();
    void OnVisualStateEnabled() const;

    void AddRemoveAction();
    void ViewAction() const;
    void UpgradeAction() const;

    void ChangeTeam(int teamIndex);
    void ClearTeam();
    void IncrementFilterType();
    void SetSeat(int seat, EIT eit);

    /// None returns to the normal mode.
    void SetSubstitutionCard(Card* card);
    void DeselectCard();
    /// Drops the selection and any substitution, and shows the team and the collection as they are now.
    void Redraw(float offset);
    void OnTeamEdited();
    void UpdateText() const;
    void PlaySound(ClipType clip) const;

    HomeMenuContext& _menu;
    TeamGalleryLayout _layout;
    CardGallery _cardGallery;
    GalleryMiscElementGroup _miscElementGroup;

    Card* _selectedTeamMemberRep = nullptr;
    Card* _substitutionTeamMemberRep = nullptr;
    /// Whether the touch under way may scroll the gallery.
    bool _followsTouch = false;
};

} // namespace vexa
