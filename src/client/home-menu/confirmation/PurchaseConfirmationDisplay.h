#pragma once

#include "client/home-menu/confirmation/PurchaseConfirmationLayout.h"
#include "client/toolkit/animations/DarkShadePopup.h"
#include "client/toolkit/animations/PanelPopup.h"
#include "shared/store/MarbleShopItem.h"

#include <functional>

namespace vexa {

struct HomeMenuContext;

/// Shows what is about to be bought, crushed or upgraded, and does it only once the player agrees.
/// Switch its canvas on first. One action waits at a time, and runs at most once.
class PurchaseConfirmationDisplay final : public Component {
public:
    using Action = std::function<void()>;

    PurchaseConfirmationDisplay(Node& node, HomeMenuContext& menu);

    void SetStorePurchaseConfirmation(const ShopItem& item, Action action);
    void SetMarblePurchaseConfirmation(const MarbleShopItem& item, MarblePurchaseCount count, Action action);
    void SetCrushStockMarbleConfirmation(const Content& marble, Action action);
    /// The card must be owned.
    void SetUpgradePurchaseConfirmation(EIT eit, int coinCost, int pointCost, Action action);

    void OnPurchaseConfirmed();
    void OnCancel();

private:
    void Open(Action action);
    /// Gives the action that was waiting.
    Action Close();
    void Show(const PurchaseConfirmation_Piece& piece, std::string_view title);

    /// At most one of the two pictures is given; `count` may be empty.
    void ShowSmall(std::string_view title, const Sprite* splash, const Sprite* image, std::string_view count);
    void ShowMarbles(std::string_view title, Content::AsMarble marbles);

    void SetEntityPointsPurchaseConfirmation(Content::AsPoints points);
    void SetCurrencyPurchaseConfirmation(Content::AsCurrency currency);
    void SetEntitySkinPurchaseConfirmation(Content::AsSkin skin);
    void SetVexaPassPurchaseConfirmation();
    void SetProfilePicturePurchaseConfirmation(ProfilePictureId picture);

    HomeMenuContext& _menu;
    Toolkit& _kit;
    PurchaseConfirmationLayout _layout;
    DarkShadePopup _darkShadeAnimation;
    PanelPopup _panelPopupAnimation;
    Action _onConfirmationButtonClicked;
};

} // namespace vexa
