/*
 * Checks the audio side of the toolkit: how stored settings become group levels, and how handles,
 * reusable sounds and the music player share the voices. The tests on a loaded toolkit advance the
 * game's time and read the list of playing clips. Two work on a bare scene driver instead, one to
 * load the audio assets itself for each case, the other to see what happens when nothing is
 * loaded.
 */
#include "client/toolkit/sounds/MusicPlayer.h"
#include "core/Errors.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AudioAssets, StoredVolumesSetTheirCategorysLevel) {
    // A missing value and one outside 0 to 3, such as 4 or -1, both fall back to Medium. The same
    // setting need not mean the same level: Medium is 0 dB for the interface but -10 dB for music.
    const struct {
        const char* key;
        std::optional<int> stored;
        ClipType clip;
        SoundVolume volume;
        float decibels;
    } cases[] = {
        {"ui_volume", {}, ClipType::Text_Land, SoundVolume::Medium, 0},
        {"music_volume", {}, ClipType::MenuTheme, SoundVolume::Medium, -10},
        {"game_volume", 0, ClipType::RumbleLoop, SoundVolume::Off, -80},
        {"game_volume", 3, ClipType::Crystal_Touch_Ground, SoundVolume::Loud, 5},
        {"ui_volume", 1, ClipType::Click, SoundVolume::Soft, -30},
        {"ui_volume", 4, ClipType::Click, SoundVolume::Medium, 0},
        {"music_volume", -1, ClipType::MenuTheme, SoundVolume::Medium, -10},
    };
    SceneDriver driver;
    for (const auto& [key, stored, clip, volume, decibels] : cases) {
        SCOPED_TRACE(key);
        // Fresh for each case, so that a volume written back by one case is not read by the next.
        SettingsStore settings;
        if (stored) settings.SetInt(key, *stored);
        AudioAssets audio(driver.GetEngine().Assets(), settings);
        driver.Finish(audio.InitializeAudio());
        driver.Finish(audio.InitializeVolume());

        EXPECT_EQ(audio.TryGetAudioClip(clip)->Group->Decibels, decibels);
        EXPECT_EQ(audio.GetAudioGroupVolume(ClipTypeToSoundCategory(clip)), volume);
        // The volume in effect is written back, so a missing or invalid entry is replaced by a
        // valid one.
        EXPECT_EQ(settings.GetInt(key), static_cast<int>(volume));
        // Unlike a bad stored value, a bad value from a caller is an error and throws.
        EXPECT_THROW(audio.SetAudioGroupVolume(SoundCategory::Ui, static_cast<SoundVolume>(4)), ArgumentOutOfRange);
    }
    EXPECT_EQ(AudioAssets::IncrementSoundVolume(SoundVolume::Loud), SoundVolume::Off);
}

TEST(AudioPlayer, AKeptPlayerCannotTouchTheNextSoundOfItsVoice) {
    ToolkitDriver game;
    AudioPlayer& audio = game.Kit.AudioPlayer;

    const ClipPlayer rumble = audio.PlayLoopingSound(ClipType::RumbleLoop);
    game.Run(20);
    EXPECT_TRUE(rumble.IsOccupied());
    rumble.ForceStopSound();

    const ClipPlayer hit = audio.PlaySound(ClipType::Hit, 0.5f);
    // The handle's sound has ended, and its voice may already carry the hit. Both calls must do
    // nothing, or the hit would fall silent or be cut off.
    rumble.SetVolume(0);
    rumble.ForceStopSound();
    EXPECT_EQ(hit.Volume(), 0.5f);

    // Long enough for the hit to end. Had the voice kept the loop flag of the rumble, the hit
    // would still be playing.
    game.Run(3);
    EXPECT_THAT(audio.PlayingClips(), IsEmpty()) << "the loop stayed on the voice";
}

TEST(AudioPlayer, ReusableSoundsRestartWhileOthersPileUp) {
    ToolkitDriver game;
    AudioPlayer& audio = game.Kit.AudioPlayer;
    const CapturedLog log;

    for (int frame = 0; frame < 120; ++frame) {
        audio.PlayReusableSound(ClipType::Click);
        game.Step();
        ASSERT_THAT(audio.PlayingClips(), ElementsAre(ClipType::Click));
    }

    for (int i = 0; i < 50; ++i) audio.PlaySound(ClipType::Hit);
    // The last click still plays beside the 50 hits, which makes 51. Going over 50 logs an error
    // but does not refuse the sound.
    EXPECT_EQ(audio.PlayingClips().size(), 51u);
    EXPECT_THAT(log.Errors, ElementsAre("There are more than 50 ClipPlayers"));
}

TEST(AudioPlayer, WithNothingLoadedItStaysSilentAndStoresNoVolume) {
    SceneDriver driver;
    SettingsStore settings;
    Toolkit kit(driver.GetEngine(), settings);
    const CapturedLog log;

    // A missing clip yields a handle that holds no voice, not an exception.
    EXPECT_FALSE(kit.AudioPlayer.PlayLoopingSound(ClipType::Beam_Beam).IsOccupied());
    EXPECT_THAT(log.Errors, ElementsAre("Failed to get audio clip: Beam_Beam"));

    // Without loaded groups the change is dropped: the level reads as Off and the settings stay
    // untouched.
    kit.AudioAssets.SetAudioGroupVolume(SoundCategory::Ui, SoundVolume::Loud);
    EXPECT_EQ(kit.AudioAssets.GetAudioGroupVolume(SoundCategory::Ui), SoundVolume::Off);
    EXPECT_EQ(settings.GetInt("ui_volume"), std::nullopt);
}

TEST(MusicPlayer, PlaysOneThemeUntilItIsStopped) {
    ToolkitDriver game;
    MusicPlayer& music = game.Root().AddChild("Music").Add<MusicPlayer>(game.Kit.AudioPlayer);
    const CapturedLog log;

    music.PlayMusic();
    // The second call only warns; it neither restarts the theme nor adds another voice.
    music.PlayMusic();
    game.Run(2);
    EXPECT_THAT(game.Kit.AudioPlayer.PlayingClips(), ElementsAre(ClipType::MenuTheme));
    EXPECT_THAT(log.Warnings, ElementsAre("Music is already playing"));

    // Takes effect at once, without a step in between, and leaves the player ready to start again.
    music.StopMusic();
    EXPECT_THAT(game.Kit.AudioPlayer.PlayingClips(), IsEmpty());
    music.PlayMusic();
    EXPECT_TRUE(game.IsPlaying(ClipType::MenuTheme));
}

} // namespace
} // namespace vexa
