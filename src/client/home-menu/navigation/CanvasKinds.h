#pragma once

#include <variant>

namespace vexa {

/// The pages that lie side by side, from left to right.
enum class MainCanvas { Shop, MarbleShop, Play, Team, Club };
inline constexpr int MainCanvasCount = 5;

/// The screens that slide down from above.
enum class TopCanvas { Stats, VexaPass, TrophyReward, CrushMarbleAnimationDisplay, Quests };

/// The screen that slides up from below.
enum class BotCanvas { Matchmaking };

/// What is switched on in place, over whatever is showing.
enum class PopUpCanvas { PurchaseConfirmation, LoadScreen, AddonPanel, InConstruction };

/// Names one canvas of the menu.
using CanvasHolder = std::variant<MainCanvas, TopCanvas, BotCanvas, PopUpCanvas>;

} // namespace vexa
