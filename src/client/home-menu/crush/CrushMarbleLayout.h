#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

class CanvasParticles;
class MarbleRewardDisplayManager;

/// A traveler who watches from behind a rock.
struct Onlooker {
    Node& Head;
    Vec2 BasePosition;
    Vec2 HiddenPosition;
};

/// The cave with the crusher in it. Positions are from the middle of the screen.
struct CrushMarbleLayout {
    static constexpr Vec2 CrusherTop_Pos_Base{0, 389};
    static constexpr float Needle_Rot_Base = 232;

    /// What is zoomed: the scenery and the marble.
    Node& TransformBuffer;
    Node& Scenery;
    Onlooker Visa;
    Onlooker Bayu;
    Onlooker Yurra;
    Node& Needle;
    Node& CrusherTop;
    Image& Glow;
    Image& Marble;
    Image& Cracks;

    Node& TapToCrush;
    RawImage& DarkOverlay;
    Node& Rays;
    Image& Shockwave;
    CanvasParticles& Shards;
    CanvasParticles& Sparkles;
    RawImage& Flash;
    Node& TapToContinue;
    MarbleRewardDisplayManager& Rewards;
};

CrushMarbleLayout BuildCrushMarbleLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
