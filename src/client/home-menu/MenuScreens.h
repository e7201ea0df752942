#pragma once

namespace vexa {

class CrushMarbleAnimation;
class FullBodyEntityDisplay;
class GameplayPreviewDisplay;
class PanelAddonDisplay;
class PlayMenuDisplay;
class PurchaseConfirmationDisplay;
class RewardDisplayManager;
class SelectedEntityItemManager;
class ShopGalleryDisplay;
class StatsDisplay;
class UpperBarDisplay;

/// The screens that are called from outside. Each is set as the menu is built, so a constructor sees only those
/// that were built before it.
struct MenuScreens {
    UpperBarDisplay* UpperBar = nullptr;
    PlayMenuDisplay* Play = nullptr;
    RewardDisplayManager* Rewards = nullptr;

    SelectedEntityItemManager* SelectedEntity = nullptr;
    StatsDisplay* Stats = nullptr;
    GameplayPreviewDisplay* GameplayPreview = nullptr;
    FullBodyEntityDisplay* Figure = nullptr;

    ShopGalleryDisplay* Shop = nullptr;
    PurchaseConfirmationDisplay* PurchaseConfirmation = nullptr;
    CrushMarbleAnimation* Crush = nullptr;

    PanelAddonDisplay* PanelAddon = nullptr;
};

} // namespace vexa
