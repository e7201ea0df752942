#pragma once

#include "core/Event.h"
#include "core/Scheduler.h"
#include "platform/engine/input/Keyboard.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Dice.h"
#include "platform/engine/scene/EngineSettings.h"
#include "platform/engine/scene/Node.h"

#include <memory>

namespace vexa {

class AssetLoader;
class AudioEngine;
class CanvasInput;
class FontLibrary;
class Graphics;
class Scene;
class TweenRunner;
class Window;
struct Bitmap;

/// Owns a scene and everything that runs and shows it. Several can live in one process, all on the main thread.
class Engine {
public:
    static constexpr float FixedStep = 0.04f;
    /// In screen units, which the pointer and the canvases use whatever the window's size.
    static constexpr float ScreenWidth = 640;

    Engine(const Clock& clock, EngineSettings settings);
    ~Engine();

    Event<bool> FocusChanged;
    Event<const std::string&> LinkOpened;

    Node& Root();
    Scene& GetScene() { return *_scene; }
    Scheduler& GetScheduler() { return _scheduler; }
    const Clock& GetClock() const { return _scheduler.GetClock(); }
    Pointer& GetPointer() { return _pointer; }
    Keyboard& GetKeyboard() { return _keyboard; }
    Dice& GetDice() { return _dice; }
    Graphics& GetGraphics() { return *_graphics; }
    TweenRunner& Tweens() { return *_tweens; }
    FontLibrary& Fonts() { return *_fonts; }
    CanvasInput& GetCanvasInput() { return *_canvasInput; }
    AssetLoader& Assets() { return *_assets; }
    AudioEngine& Audio() { return *_audio; }
    const EngineSettings& Settings() const { return _settings; }

    /// Seconds: the length of this frame, and the sum of all frames so far.
    float DeltaTime() const { return _deltaTime; }
    double Time() const { return Scheduler::Seconds(_time).count(); }

    /// In screen units; it never changes.
    Vec2 ScreenSize() const;
    Vec2 PixelSize() const;

    void SetFocus(bool hasFocus);

    /// Opens a web address in the player's browser. Offscreen it only raises `LinkOpened`.
    void OpenLink(const std::string& address);

    /// Steps and draws at the frame rate, until the window is closed or `Quit` is called.
    void Run();
    void Quit() { _isQuitting = true; }

    /// One frame, as long as the clock has moved since the last, without drawing it.
    void Step();

    /// Draws the scene as it stands, and gives the number of draw calls.
    int Draw();
    /// Draws it and gives the picture.
    Bitmap Capture();

private:
    void AdvanceTime();
    Window& GetWindow();

    EngineSettings _settings;
    Scheduler _scheduler;
    Pointer _pointer;
    Keyboard _keyboard;
    Dice _dice;

    Clock::TimePoint _lastFrame;
    Clock::Duration _time{};
    Clock::Duration _unstepped{};
    float _deltaTime = 0;
    bool _hasFocus = true;
    bool _isQuitting = false;

    std::unique_ptr<Window> _window;
    std::unique_ptr<Graphics> _graphics;
    std::unique_ptr<AssetLoader> _assets;
    std::unique_ptr<AudioEngine> _audio;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<CanvasInput> _canvasInput;

    // Last, so that it goes first.
    std::unique_ptr<Scene> _scene;
};

} // namespace vexa
