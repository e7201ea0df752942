#pragma once

#include "platform/engine/audio/AudioDevice.h"

#include <memory>
#include <vector>

namespace vexa {

class Voice;

/// Connects voices to the sound output. Without a device they are silent, but last as long as they would have.
class AudioEngine {
public:
    explicit AudioEngine(std::unique_ptr<AudioDevice> device = nullptr) : _device(std::move(device)) {}

    /// Once a frame: notes which voices have ended and applies their groups' levels.
    void Update(float seconds);

private:
    friend class Voice;

    std::unique_ptr<AudioDevice> _device;
    std::vector<Voice*> _voices;
};

} // namespace vexa
