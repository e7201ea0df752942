/*
 * Checks the baked sound clips by measurement: level, clicks at the ends or at the loop point, and
 * likeness to one another. The helpers reduce a clip to a number or a vector, and the one test at
 * the end runs them over each clip.
 */
#include "platform/engine/assets/BakedFile.h"
#include "tools/bake-assets/sound/SoundFilter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace vexa {
namespace {

std::map<std::string, Signal> BakedClips() {
    std::map<std::string, Signal> clips;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(VEXA_BAKED_SOUNDS)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        Signal& signal = clips[file.stem().string()];
        // Scales 16-bit samples to the range from -1 up to just below 1.
        for (int16_t sample : BakedReader::Read<AudioClip>(bytes.str()).Samples) signal.push_back(sample / 32768.0);
    }
    return clips;
}

double Peak(std::span<const double> samples) {
    // The projection only steers the search; what comes back is the sample itself, perhaps
    // negative, hence the outer abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
}

double Energy(std::span<const double> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

// Mean power of the loudest tenth of a second, with windows overlapping by three quarters. The
// added silence gives short clips a full window too: a steady 0.1 measures -20 dB, but only about
// -23 dB if it lasts half a window.
double LoudestDecibels(Signal signal) {
    const size_t window = SamplesIn(0.1);
    signal.resize(signal.size() + window);
    double most = 0;
    for (size_t start = 0; start + window <= signal.size(); start += window / 4) {
        most = std::max(most, Energy(std::span(signal).subspan(start, window)));
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

/// The sharpest corner in the waveform, which is what is heard as a click.
double SharpestBend(Signal samples) {
    // Differencing twice leaves zero for a straight line and a large value for a corner: 0, 0, 1,
    // 1 ends as 0, 0, 1, -1. The first two results lack earlier samples to compare with and are
    // skipped.
    for (int order = 0; order < 2; ++order) std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
    return Peak(std::span(samples).subspan(2));
}

void ExpectNoSeam(const Signal& loop) {
    constexpr int Nearby = 200;
    // The last two samples followed by the first two, as they are heard when the loop starts over.
    const double seam = SharpestBend({loop.end()[-2], loop.end()[-1], loop[0], loop[1]});
    const double before = SharpestBend({loop.end() - Nearby, loop.end()});
    const double after = SharpestBend({loop.begin(), loop.begin() + Nearby});
    EXPECT_LE(seam, 1.5 * std::max(before, after));
    // Silence at the end would pass the bend check, being perfectly smooth, so it is ruled out
    // here.
    EXPECT_GT(Peak(std::span(loop).last(Nearby)), 0.001) << "the loop has a gap";
}

/// A coarse spectrogram of the first second, as a unit vector.
Signal Fingerprint(const Signal& clip) {
    const size_t frame = SamplesIn(0.025);
    Signal print;
    for (double centre = 80; centre < 12'000; centre *= 1.12) {
        Signal band(clip.begin(), clip.begin() + static_cast<ptrdiff_t>(std::min(clip.size(), SamplesIn(1))));
        // Cut or padded to one second, so that all prints have the same length and can be compared
        // value by value.
        band.resize(SamplesIn(1));
        SoundFilter(SoundFilter::Pass::Band, 12).Apply(band, centre);
        for (size_t start = 0; start + frame <= band.size(); start += frame) {
            print.push_back(std::sqrt(Energy(std::span(band).subspan(start, frame))));
        }
    }
    const double length = std::sqrt(Energy(print));
    // At unit length loudness no longer counts, and the inner product of two prints is 1 when they
    // have the same shape.
    for (double& value : print) value /= length;
    return print;
}

TEST(Clips, AreCleanEvenlyLoudAndEachTheirOwn) {
    const std::set<std::string> loops = {"aros_wind_line", "beam_beam",  "crystal_idle",
                                         "match_pending",  "menu_music", "rumble_loop"};
    const std::map<std::string, Signal> clips = BakedClips();
    ASSERT_EQ(clips.size(), 80u);

    std::map<std::string, Signal> prints;
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        ASSERT_GT(clip.size(), SamplesIn(0.04));
        EXPECT_LT(Peak(clip), 0.9);
        EXPECT_NEAR(LoudestDecibels(clip), -18, 8);

        if (loops.contains(name)) {
            ExpectNoSeam(clip);
        } else {
            // A clip that does not loop has to start and end close to zero, or the jump would
            // click.
            EXPECT_LT(Peak(std::span(clip).first(2)), 0.002);
            EXPECT_LT(Peak(std::span(clip).last(100)), 0.002);
        }

        const Signal print = Fingerprint(clip);
        // Compares with the earlier clips only, which covers each pair once.
        for (const auto& [other, otherPrint] : prints) {
            EXPECT_LT(std::inner_product(print.begin(), print.end(), otherPrint.begin(), 0.0), 0.95) << other;
        }
        prints[name] = print;
    }
}

} // namespace
} // namespace vexa
