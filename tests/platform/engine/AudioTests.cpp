/*
 * Plays a clip of constant level through a recording device and reads the gain off the samples,
 * then repeats the timing without any device. In both cases the test moves time on through the
 * engine's Update.
 */
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/Voice.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

constexpr int TenthOfASecond = AudioClip::SampleRate / 10;

/// A second at an eighth of full scale, so that any one sample of the mix tells its gain.
AudioClip Plateau() {
    return {std::vector<int16_t>(AudioClip::SampleRate, 4096)};
}

TEST(Voice, IsHeardAtItsVolumeTimesItsGroupsLevel) {
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenRecorder();
    ASSERT_TRUE(device);
    // Taken before the move: the engine owns the device from then on, and this reference stays
    // valid as long as the engine lives.
    AudioDevice& recorder = *device;
    AudioEngine engine(std::move(device));
    const AudioClip clip = Plateau();
    AudioGroup group;
    Voice voice(engine);

    const auto heard = [&] {
        engine.Update(0.1f);
        // Undoes the eighth of full scale, 4096 / 32768, so the result is the gain itself.
        return recorder.Record(TenthOfASecond).back() * 8;
    };
    voice.SetLooping(true);
    voice.Play(clip, &group);

    const struct {
        float volume, decibels, gain;
    } cases[] = {{1, 0, 1}, {0.5f, 0, 0.5f}, {3, 5, 1.778f}, {0.5f, -10, 0.158f}, {1, -80, 0}};
    for (const auto& [volume, decibels, gain] : cases) {
        voice.SetVolume(volume);
        group.Decibels = decibels;
        EXPECT_NEAR(heard(), gain, 0.01) << volume << " at " << decibels << " dB";
    }

    group.Decibels = 0;
    // Ten tenths cover the whole clip, so its end is crossed wherever playback stood.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(heard(), 1, 0.01) << "the loop broke off";
    voice.SetLooping(false);
    // Eleven tenths outlast whatever is left of the one-second clip.
    for (int i = 0; i < 11; ++i) heard();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(Voice, WithoutADeviceLastsAsLongAsItsClip) {
    AudioEngine engine;
    const AudioClip clip = Plateau();
    Voice voice(engine);

    voice.Play(clip);
    engine.Update(0.9f);
    EXPECT_TRUE(voice.IsPlaying());
    engine.Update(0.2f);
    EXPECT_FALSE(voice.IsPlaying());
}

} // namespace
} // namespace vexa
