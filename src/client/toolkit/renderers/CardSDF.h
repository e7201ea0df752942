#pragma once

#include "platform/engine/scene/Vec.h"

namespace vexa {

/// The shape of a panel, in interface units. The shaders compute its distance field, so it is sharp at any size.
/// The radius and 1.4 times the lip must fit into the corner.
struct CardSDF {
    /// A panel too small for two corners is drawn as a miniature of the shape.
    float RecommendedCornerSize = 30;
    float Radius = 17;
    float Outline = 4.5f;
    /// The shaded edge at the bottom. A shape that has one also casts a shadow.
    float Lip = 8;
    float Glare = 7;

    /// What panel.glsl reads from `Uv3` when the corners are drawn at `cornerSize`.
    Vec4 Finish(float cornerSize) const {
        // A miniature's outline thins more slowly than the rest, to stay in keeping with its neighbours.
        const float outline = Outline / std::sqrt(cornerSize * RecommendedCornerSize);
        return {Radius / RecommendedCornerSize, outline, Vec2(Lip, Glare) / RecommendedCornerSize};
    }

    friend bool operator==(const CardSDF&, const CardSDF&) = default;
};

/// The shapes that the game's panels have.
struct CardShapes {
    /// Pop-ups, posters and a screen's main button.
    static constexpr CardSDF Large{44, 27, 5, 12, 8};
    static constexpr CardSDF Standard{36, 20, 5, 10, 8};
    static constexpr CardSDF StandardNoGlare{36, 20, 5, 10, 0};
    /// Rows, tabs and counters.
    static constexpr CardSDF Small{26, 16, 4.5f, 7, 5};
    static constexpr CardSDF SmallNoGlare{26, 16, 4.5f, 7, 0};
    static constexpr CardSDF Card{30, 18, 4.5f, 6, 0};
    /// Wells and portraits.
    static constexpr CardSDF Flat{18, 16, 4, 0, 0};
    /// Round at both ends up to a height of 80.
    static constexpr CardSDF Pill{40, 40, 5.5f, 0, 0};
};

} // namespace vexa
