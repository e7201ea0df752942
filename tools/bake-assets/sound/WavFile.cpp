/*
 * Writes a clip as 16-bit mono PCM by nesting a format chunk and a sample chunk inside a RIFF
 * chunk.
 */
#include "tools/bake-assets/sound/WavFile.h"

namespace vexa {
namespace {

std::string LittleEndian(size_t value, int bytes) {
    std::string text;
    // Low byte first: 258 in two bytes becomes 2, 1.
    for (int i = 0; i < bytes; ++i) text.push_back(static_cast<char>(value >> (8 * i)));
    return text;
}

// Adds no padding, which RIFF requires after content of odd length; the format's 16 bytes and the
// two-byte samples are both even.
std::string Chunk(const std::string& name, const std::string& content) {
    return name + LittleEndian(content.size(), 4) + content;
}

} // namespace

std::string WavFileOf(const AudioClip& clip) {
    constexpr int Pcm = 1;
    constexpr int Channels = 1;
    constexpr size_t SampleBytes = 2;
    const std::string format = LittleEndian(Pcm, 2) + LittleEndian(Channels, 2) +
                               LittleEndian(AudioClip::SampleRate, 4) +
                               LittleEndian(AudioClip::SampleRate * SampleBytes, 4) + LittleEndian(SampleBytes, 2) +
                               LittleEndian(8 * SampleBytes, 2);

    std::string samples;
    for (int16_t sample : clip.Samples) samples += LittleEndian(static_cast<uint16_t>(sample), SampleBytes);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

} // namespace vexa
