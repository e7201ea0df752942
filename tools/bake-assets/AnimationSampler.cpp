/*
 * Turns the JSON description of an animation into evenly spaced samples per bone channel. Each
 * channel of a bone is a plain number, a list of keys or a wave, and the kind of JSON value
 * decides which path computes it. Errors from any depth surface in one place, where the
 * animation's name is put in front.
 */
#include "tools/bake-assets/AnimationSampler.h"

#include "platform/engine/tween/Easing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace vexa {
namespace {

using Json = nlohmann::json;

// An animation of 2 seconds gets 120 steps, one of half a second would get 30 and is raised to the
// minimum.
constexpr float SamplesPerSecond = 60;

/// A short blow gets this many all the same, since the match slows it down to the length of a collision.
constexpr int FewestSamples = 48;

// The table holds just the "In" curves. "Out" is the same curve turned by half a circle, and
// "InOut" joins a half-size copy of each at the middle: with a quadratic curve, 0.25 gives 0.5² /
// 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float Eased(const std::string& name, float time) {
    static const std::map<std::string, Ease> Curves = {
        {"Sine", Ease::InSine},   {"Quad", Ease::InQuad}, {"Cubic", Ease::InCubic},
        {"Quart", Ease::InQuart}, {"Expo", Ease::InExpo}, {"Back", Ease::InBack},
    };
    if (name == "Linear") return time;

    for (const auto& [curve, ease] : Curves) {
        const Easing in(ease);
        if (name == "In" + curve) return in(time);
        if (name == "Out" + curve) return 1 - in(1 - time);
        if (name == "InOut" + curve) return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
    throw std::runtime_error("there is no ease \"" + name + '"');
}

// Keys are [time, value, ease] and must be in order of time. Before the first and after the last
// key the value holds still. An empty list throws in at(0).
float BetweenKeys(const Json& keys, float seconds) {
    // Being strictly later, the next key never shares its time with the one before it, so the
    // division below is not by zero. Two keys at one time make a jump, with the second in force
    // from that moment.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Json& key) { return key.at(0) > seconds; });
    if (next == keys.begin()) return keys.at(0).at(1);
    if (next == keys.end()) return keys.back().at(1);

    const Json& from = *(next - 1);
    const Json& to = *next;
    const float start = from.at(0);
    const float share = (seconds - start) / (to.at(0).get<float>() - start);
    // The ease belongs to the key being approached, so one given on the first key has no effect.
    const std::string ease = to.size() > 2 ? to.at(2) : "InOutSine";
    return std::lerp(from.at(1).get<float>(), to.at(1).get<float>(), Eased(ease, share));
}

// Progress runs from 0 to 1 over the whole animation, and the phase is in turns, not radians. A
// whole number of cycles ends where it began, which a loop needs. A wave of 10 with one cycle is
// at -10 when progress is 0.75.
float OnWave(const Json& wave, float progress) {
    const float turns = progress * wave.value("cycles", 1.0f) - wave.value("phase", 0.0f);
    return wave.value("offset", 0.0f) + wave.at("wave").get<float>() * std::sin(2 * std::numbers::pi_v<float> * turns);
}

// A number becomes a single sample that holds throughout. Keys replace the rest value, while a
// wave swings around it.
std::vector<float> Sample(const Json& channel, float rest, float duration) {
    if (channel.is_number()) return {channel.get<float>()};

    const int steps = std::max(FewestSamples, static_cast<int>(std::ceil(duration * SamplesPerSecond)));
    std::vector<float> samples;
    // Both ends are included, so 120 steps give 121 samples and the last one falls exactly on the
    // duration.
    for (int step = 0; step <= steps; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(steps);
        samples.push_back(channel.is_array() ? BetweenKeys(channel, progress * duration)
                                             : rest + OnWave(channel, progress));
    }
    return samples;
}

std::vector<BoneChannel> ChannelsNamed(const std::string& name) {
    if (name == "x") return {BoneChannel::X};
    if (name == "y") return {BoneChannel::Y};
    if (name == "rotate") return {BoneChannel::Rotation};
    if (name == "scale") return {BoneChannel::ScaleX, BoneChannel::ScaleY};
    if (name == "scaleX") return {BoneChannel::ScaleX};
    if (name == "scaleY") return {BoneChannel::ScaleY};
    if (name == "alpha") return {BoneChannel::Alpha};
    throw std::runtime_error("there is no channel \"" + name + '"');
}

// Moves and turns are relative to the bone, so they rest at 0 and scales at 1, but alpha is the
// bone's own value.
float RestValue(BoneChannel channel, const Bone& bone) {
    if (channel == BoneChannel::Alpha) return bone.Alpha;
    return channel == BoneChannel::ScaleX || channel == BoneChannel::ScaleY ? 1 : 0;
}

} // namespace

// Names and bones are parallel: both are read with the same index, which also goes into the track.
SkeletonAnimation SampleAnimation(const std::string& name, const Json& source, std::span<const std::string> boneNames,
                                  std::span<const Bone> bones) try {
    SkeletonAnimation animation{.Name = name, .Duration = source.at("duration"), .Tracks = {}};
    if (animation.Duration <= 0) throw std::runtime_error("its duration must be positive");

    const Json moves = source.value("bones", Json::object());
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        // Besides skipping bones that the animation leaves alone, this guards the lookup below,
        // since indexing a constant JSON object needs an existing key.
        if (!moves.contains(boneNames[bone])) continue;

        for (const auto& [channelName, values] : moves[boneNames[bone]].items()) {
            for (const BoneChannel channel : ChannelsNamed(channelName)) {
                const float rest = RestValue(channel, bones[bone]);
                animation.Tracks.push_back({bone, channel, Sample(values, rest, animation.Duration)});
            }
        }
    }
    return animation;
} catch (const std::exception& error) {
    throw std::runtime_error("animation \"" + name + "\": " + error.what());
}

} // namespace vexa
