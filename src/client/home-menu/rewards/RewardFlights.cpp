#include "client/home-menu/rewards/RewardFlights.h"

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

/// A dense burst sprays wider, so that it does not fly as one lump.
float SpreadFor(float rate) {
    return std::clamp(15 * std::sqrt(rate), 150.0f, 320.0f);
}

} // namespace

void RewardFlights::Launch(Flight flight) {
    Emitter& emitter = TakeEmitter();
    CanvasParticles& particles = emitter.Particles;

    emitter.Callbacks.Clear();
    const auto listen = [&emitter](Event<>& event, std::function<void()> callback) {
        if (callback) emitter.Callbacks += event.Subscribe(std::move(callback));
    };
    listen(particles.FirstArrived, std::move(flight.OnFirstArrival));
    listen(particles.Arrived, std::move(flight.OnEachArrival));
    // Free before its owner hears of it, who may ask whether every flight has landed.
    listen(particles.Stopped, [&particles] { particles.SetEnabled(false); });
    listen(particles.Stopped, std::move(flight.OnStop));

    particles.SetEnabled(true);
    particles.GetNode().SetWorldPosition(flight.Source).SendToBack();
    particles.Emit({.Picture = &flight.Picture,
                    .Target = flight.Target,
                    .Duration = flight.Duration,
                    .Rate = flight.Rate,
                    .Lifetime = Lifetime,
                    .Spread = SpreadFor(flight.Rate)});
}

bool RewardFlights::IsIdle() const {
    return std::ranges::all_of(_pool, IsFree);
}

RewardFlights::Emitter& RewardFlights::TakeEmitter() {
    if (const auto free = std::ranges::find_if(_pool, IsFree); free != _pool.end()) return *free;

    _pool.push_back({_parent.AddChild("Emitter").Add<CanvasParticles>()});
    return _pool.back();
}

} // namespace vexa
