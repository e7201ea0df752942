/*
 * Holds a handle to the looping theme and one to its fade, so that both can be stopped together
 * and a second start is refused.
 */
#pragma once

#include "client/toolkit/sounds/ClipPlayer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class AudioPlayer;

/// Plays the menu theme, fading it in.
class MusicPlayer final : public Component {
public:
    MusicPlayer(Node& node, AudioPlayer& audio) : Component(node), _audio(audio) {}

    void PlayMusic();
    void StopMusic();

private:
    static constexpr float Seconds = 5;

    // Kept by reference, so it must outlive this component.
    AudioPlayer& _audio;
    ClipPlayer _clipPlayer;
    Tween _crescendo;
};

} // namespace vexa
