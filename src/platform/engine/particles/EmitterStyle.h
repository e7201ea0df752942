#pragma once

#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Dice.h"

#include <vector>

namespace vexa {

struct Sprite;

/// A number that each particle draws for itself.
struct Spread {
    float Low = 0;
    float High = Low;

    float Pick(Dice& dice) const { return dice.Between(Low, High); }
};

enum class ParticleSpace {
    /// Particles move and turn with the node.
    Local,
    /// They stay where they were born.
    World,
    /// They move with the node, but their up is the screen's, however node and camera are turned.
    Upright,
};

/// What one emitter of a particle system gives off. Lengths are in world units, angles in degrees, times in seconds.
struct EmitterStyle {
    const Sprite* Picture = nullptr;
    ParticleSpace Space = ParticleSpace::Local;

    // When. After the delay comes the burst, then a steady stream for the duration (or until stopped, if it loops).
    float Delay = 0;
    int Burst = 0;
    float Rate = 0;
    float Duration = 0;
    bool Loops = false;
    Spread Lifetime{1};

    // Where. A particle starts `Radius` from the centre along its heading, anywhere within `Box` of that.
    Vec2 Center{0};
    Vec2 Box{0};
    Spread Radius;
    Spread Heading{0, 360};
    /// A burst fans out over the headings in equal steps.
    bool IsEven = false;

    // How it moves.
    Spread Speed;
    /// It loses this many times its speed in a second, so it comes to rest after speed / drag.
    float Drag = 0;
    Vec2 Gravity{0};
    /// Degrees a second about the node.
    float Orbit = 0;
    Spread Rotation;
    Spread Spin;
    /// Its rotation counts from the direction that it travels in.
    bool FacesHeading = false;

    // How it looks. The lists are spread evenly over its life.
    Spread Size{1};
    Vec2 Stretch{1};
    std::vector<float> Scales{1};
    std::vector<float> Alphas{1};
    std::vector<Color> Colors{Color::White()};
    /// From 0, which covers what is behind it, to 1, which only adds light.
    float Glow = 0;
};

} // namespace vexa
