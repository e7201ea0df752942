#pragma once

#include "platform/engine/canvas/CanvasParticles.h"

#include <deque>
#include <functional>

namespace vexa {

/// Streams of small pictures that fly to a counter. Its emitters are reused, and never destroyed.
class RewardFlights {
public:
    struct Flight {
        const Sprite& Picture;
        /// On the screen.
        Vec2 Source;
        Node& Target;
        /// Seconds of emitting, and particles per second.
        float Duration = 0;
        float Rate = 0;

        std::function<void()> OnFirstArrival{};
        std::function<void()> OnEachArrival{};
        std::function<void()> OnStop{};
    };

    /// Seconds from the source to the target.
    static constexpr float Lifetime = 0.75f;

    explicit RewardFlights(Node& parent) : _parent(parent) {}

    void Launch(Flight flight);
    bool IsIdle() const;

private:
    struct Emitter {
        CanvasParticles& Particles;
        Subscriptions Callbacks{};
    };

    static bool IsFree(const Emitter& emitter) { return !emitter.Particles.IsEnabled(); }
    Emitter& TakeEmitter();

    Node& _parent;
    std::deque<Emitter> _pool;
};

} // namespace vexa
