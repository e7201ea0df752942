#pragma once

#include "client/match-scene/visuals/jumpers/JumperLook.h"
#include "shared/records/EIT.h"
#include "simulation/GameSide.h"
#include "simulation/entities/EntityTypeUnion.h"
#include "simulation/fixed/F64.h"
#include "simulation/physics/EntityLayer.h"

#include <string_view>
#include <variant>

namespace vexa {

class GameEntity;

struct SkeletonOutcomePreview {
    JumperLook Look;
};

struct CrystalOutcomePreview {
    CE CrystalEnum;
};

struct BuildingOutcomePreview {
    static constexpr std::string_view CreatorSprite = "BuildingCreatorSprite";

    std::string_view BuildingSprite;
};

struct HitCircleOutcomePreview {
    F64 Radius;
};

/// What is shown at the end of a path.
using AnyOutcomePreview =
    std::variant<SkeletonOutcomePreview, CrystalOutcomePreview, BuildingOutcomePreview, HitCircleOutcomePreview>;

/// The bodies that turn a guide red.
struct GuideTargets {
    bool (*CanHitBody)(const GameEntity& entity, GameSide aimingSide);
    EntityLayer TargetLayers;
};

/// The flight of one body.
struct MovingCircleBodySwipeGuide {
    /// It meets walls with the first, and other bodies with the second.
    F64 TransformBodyRadius;
    F64 ContactBodyRadius;
    GuideTargets Targets;
    AnyOutcomePreview OutcomePreview;
};

/// The flights of a group, side by side.
struct MovingCircleBodyCollectionSwipeGuide {
    int Count;
    F64 Offset;
    MovingCircleBodySwipeGuide SingleGuide;
};

/// A band from the nexus to the edge of the field.
struct ExtendingLineSwipeGuide {
    F64 Width;
    GuideTargets Targets;
};

/// A fan of strips; the arc is in radians.
struct SectorSwipeGuide {
    F64 ArcLength;
    F64 StripHeight;
    F64 StripLength;
    int StripCount;
    GuideTargets Targets;
};

using SwipeGuide = std::variant<MovingCircleBodySwipeGuide, MovingCircleBodyCollectionSwipeGuide,
                                ExtendingLineSwipeGuide, SectorSwipeGuide>;

/// How each card is aimed.
struct SwipeGuides {
    /// Throws for a number that names nothing.
    static const SwipeGuide& GetGuide(EIT eit);
};

} // namespace vexa
