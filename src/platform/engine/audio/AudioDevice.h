#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexa {

struct AudioClip;

/// The machine's sound output. A process has at most one open at a time.
class AudioDevice {
public:
    using Channel = uint32_t;

    /// Nothing if the machine has no output.
    static std::unique_ptr<AudioDevice> OpenSpeakers();

    /// An output that plays only into `Record`.
    static std::unique_ptr<AudioDevice> OpenRecorder();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    Channel OpenChannel();
    void CloseChannel(Channel channel);

    /// The device keeps a copy of each clip that it has played, which it knows by its address.
    void Play(Channel channel, const AudioClip& clip);
    void Stop(Channel channel);
    void SetGain(Channel channel, float gain);
    void SetLooping(Channel channel, bool loops);
    bool IsPlaying(Channel channel) const;

    /// Mixes the next samples of a recorder.
    std::vector<float> Record(int samples);

private:
    struct Output;

    explicit AudioDevice(std::unique_ptr<Output> output);

    static std::unique_ptr<AudioDevice> Start(std::unique_ptr<Output> output);

    std::unique_ptr<Output> _output;
    std::map<const AudioClip*, uint32_t> _buffers;
};

} // namespace vexa
