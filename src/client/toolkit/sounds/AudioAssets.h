#pragma once

#include "client/toolkit/sounds/ClipType.h"
#include "core/Task.h"
#include "platform/engine/audio/AudioMixer.h"

#include <array>
#include <optional>

namespace vexa {

class AssetLoader;
class SettingsStore;
struct AudioClip;

enum class SoundVolume { Off, Soft, Medium, Loud };

/// The loaded clips, and the mixer that plays them at the player's volumes.
class AudioAssets {
public:
    struct RoutedClip {
        const AudioClip& Clip;
        const AudioGroup* Group; ///< Null without a mixer.
    };

    AudioAssets(AssetLoader& assets, SettingsStore& settings) : _assets(assets), _settings(settings) {}

    /// A clip that does not load is logged and stays silent.
    Task<> InitializeAudio();

    /// Loads the mixer and applies the stored volumes. Without a mixer they have no effect.
    Task<> InitializeVolume();

    std::optional<RoutedClip> TryGetAudioClip(ClipType type) const;

    SoundVolume GetAudioGroupVolume(SoundCategory category) const;
    void SetAudioGroupVolume(SoundCategory category, SoundVolume volume);

    /// The next louder level; after the loudest comes `Off`.
    static SoundVolume IncrementSoundVolume(SoundVolume volume);
    static std::string_view SoundCategoryToMixerName(SoundCategory category);

private:
    static constexpr int SoundCategoryCount = 3;

    AssetLoader& _assets;
    SettingsStore& _settings;
    std::array<const AudioClip*, SoundCount> _clips{};
    std::optional<AudioMixer> _mixer;
    std::array<const AudioGroup*, SoundCategoryCount> _groups{};
};

} // namespace vexa
