/*
 * Loads the clips into an array indexed by `ClipType`, and translates the player's volume steps
 * into the mixer's decibels for each category. Clips and mixer load independently: until
 * `InitializeVolume` has the mixer, clips come with a null group and setting a volume does
 * nothing, not even store it. Afterwards the current volume is read back from the mixer, not from
 * the settings.
 */
#include "client/toolkit/sounds/AudioAssets.h"

#include "client/toolkit/EnumTable.h"
#include "core/GameLog.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/storage/SettingsStore.h"

#include <cmath>

namespace vexa {
namespace {

constexpr int SoundVolumeCount = 4;
// Leaves room for rounding in the mixer, yet stays unambiguous, as no two steps of a category are
// closer than 5 decibels.
constexpr float DecibelTolerance = 1;

// Rows are indexed by `SoundCategory` and `Decibels` by `SoundVolume`, so both orders must match
// the enums: `Medium` is 0 for `Ui` but -10 for `Music`.
constexpr struct {
    std::string_view Group;
    std::string_view Parameter;
    const char* SettingKey;
    float Decibels[SoundVolumeCount];
} Categories[] = {
    {"Ui", "Volume_Ui", "ui_volume", {-80, -30, 0, 5}},
    {"Game", "Volume_Game", "game_volume", {-80, -30, 0, 5}},
    {"Music", "Volume_Music", "music_volume", {-80, -30, -10, 5}},
};

// A missing value, or one outside 0 to 3, becomes `Medium` instead of being cast to a level that
// does not exist.
SoundVolume StoredVolume(std::optional<int> stored) {
    const bool isValid = stored && *stored >= 0 && *stored < SoundVolumeCount;
    return isValid ? static_cast<SoundVolume>(*stored) : SoundVolume::Medium;
}

} // namespace

Task<> AudioAssets::InitializeAudio() {
    std::vector<Task<const AudioClip*>> requests;
    requests.reserve(SoundCount);
    for (int i = 0; i < SoundCount; ++i) {
        requests.push_back(_assets.LoadClipAsync(std::string(ClipTypeToFileName(static_cast<ClipType>(i)))));
    }
    for (int i = 0; i < SoundCount; ++i) {
        try {
            _clips[i] = co_await requests[i];
        } catch (const AssetError&) {
            // Caught for each clip, so that one failure leaves a null slot and the loop goes on to
            // the rest.
            GameLog::Error("Huge error! Failed to load ({})", ToString(static_cast<ClipType>(i)));
        }
    }
}

Task<> AudioAssets::InitializeVolume() {
    try {
        _mixer.emplace(co_await _assets.LoadTextAsync("audio_mixer.json"));
    } catch (const AssetError&) {
        GameLog::Error("Failed to load the AudioMixer");
        co_return;
    }

    for (int i = 0; i < SoundCategoryCount; ++i) {
        _groups[i] = &_mixer->GroupNamed(Categories[i].Group);
        // Needs the mixer to be in place. It also writes the level back, so a missing setting is
        // stored as 2, `Medium`.
        SetAudioGroupVolume(static_cast<SoundCategory>(i), StoredVolume(_settings.GetInt(Categories[i].SettingKey)));
    }
}

std::optional<AudioAssets::RoutedClip> AudioAssets::TryGetAudioClip(ClipType type) const {
    const AudioClip* clip = EntryFor(_clips, type, "ct");
    if (!clip) return std::nullopt;
    return RoutedClip{*clip, _groups[static_cast<size_t>(ClipTypeToSoundCategory(type))]};
}

SoundVolume AudioAssets::GetAudioGroupVolume(SoundCategory category) const {
    const std::optional<float> decibels = _mixer ? _mixer->Level(SoundCategoryToMixerName(category)) : std::nullopt;
    if (!decibels) return SoundVolume::Off;

    const auto& levels = EntryFor(Categories, category, "category").Decibels;
    for (int i = 0; i < SoundVolumeCount; ++i) {
        if (std::abs(levels[i] - *decibels) < DecibelTolerance) return static_cast<SoundVolume>(i);
    }
    return SoundVolume::Off;
}

void AudioAssets::SetAudioGroupVolume(SoundCategory category, SoundVolume volume) {
    if (!_mixer) return;

    const auto& entry = EntryFor(Categories, category, "category");
    _mixer->SetLevel(entry.Parameter, EntryFor(entry.Decibels, volume, "volume"));
    _settings.SetInt(entry.SettingKey, static_cast<int>(volume));
}

SoundVolume AudioAssets::IncrementSoundVolume(SoundVolume volume) {
    return static_cast<SoundVolume>((static_cast<int>(volume) + 1) % SoundVolumeCount);
}

std::string_view AudioAssets::SoundCategoryToMixerName(SoundCategory category) {
    const auto index = static_cast<size_t>(category);
    // Casting to an unsigned index sends negative values to the fallback as well.
    return index < std::size(Categories) ? Categories[index].Parameter : "Volume_Master";
}

} // namespace vexa
