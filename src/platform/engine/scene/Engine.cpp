/*
 * Builds the engine's parts and drives them frame by frame. `Run` pumps window events, steps,
 * draws and presents, while `Step` alone advances the game without drawing. The clock is read once
 * per step, and that one length feeds the total time, the fixed updates, the tweens and the audio.
 * The window is made only when something first asks for it.
 */
#include "platform/engine/scene/Engine.h"

#include "core/GameLog.h"
#include "platform/engine/assets/AssetError.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/canvas/CanvasInput.h"
#include "platform/engine/render/GlDevice.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Window.h"
#include "platform/engine/text/FontLibrary.h"
#include "platform/engine/tween/TweenRunner.h"

#include <thread>

namespace vexa {
namespace {

/// After a stall the scene skips ahead by no more than this.
constexpr Clock::Duration LongestFrame = std::chrono::milliseconds(333);
// Kept in whole clock ticks, about 40 ms, so that the time carried over between frames is added
// and subtracted without float drift.
constexpr auto FixedStepLength = std::chrono::round<Clock::Duration>(Scheduler::Seconds(Engine::FixedStep));

EngineSettings Completed(EngineSettings settings) {
    if (settings.AssetDirectory.empty()) settings.AssetDirectory = Window::ProgramDirectory() / "assets";
    return settings;
}

} // namespace

// Members are made in the order the class declares them: the settings are completed first because
// the shader, asset and font paths come from them, and the scene comes last.
Engine::Engine(const Clock& clock, EngineSettings settings)
    : _settings(Completed(std::move(settings))),
      _scheduler(clock),
      _dice(_settings.Seed),
      _lastFrame(clock.Now()),
      _graphics(std::make_unique<Graphics>(_settings.AssetDirectory / "shaders")),
      _assets(std::make_unique<AssetLoader>(_settings.AssetDirectory, _scheduler)),
      _audio(std::make_unique<AudioEngine>(_settings.IsOffscreen ? nullptr : AudioDevice::OpenSpeakers())),
      _tweens(std::make_unique<TweenRunner>()),
      _fonts(std::make_unique<FontLibrary>(_settings.AssetDirectory / "fonts")),
      _canvasInput(std::make_unique<CanvasInput>()),
      _scene(std::make_unique<Scene>(*this)) {
    if (_settings.IsOffscreen) return;

    Window& window = GetWindow();
    // A picture that cannot be loaded costs only the icon; the engine still starts.
    try {
        if (!_settings.Icon.empty()) window.SetIcon(_assets->LoadPicture(_settings.Icon).Page->ReadPixels());
    } catch (const AssetError& error) {
        GameLog::Warning("The window has no icon: {}", error.what());
    }
}

Engine::~Engine() = default;

Node& Engine::Root() {
    return _scene->Root();
}

// The width is fixed and the height follows the shape in the settings: 540 by 1170 pixels gives
// 640 by about 1386.7 units.
Vec2 Engine::ScreenSize() const {
    return {ScreenWidth, static_cast<float>(_settings.Height) * ScreenWidth / static_cast<float>(_settings.Width)};
}

Vec2 Engine::PixelSize() const {
    return _window ? _window->Picture().Size() : Vec2(_settings.Width, _settings.Height);
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) FocusChanged.Raise(hasFocus);
}

void Engine::OpenLink(const std::string& address) {
    if (!_settings.IsOffscreen) Window::OpenInBrowser(address);
    LinkOpened.Raise(address);
}

// Each frame is due one period after the last. At 60 frames a second, 10 ms of work leaves about
// 6.7 ms of sleep; 30 ms of work leaves none, and `due` moves up to now, so lost time is not made
// up by a burst of short frames. `Quit` takes effect once the current frame is finished.
void Engine::Run() {
    const auto period = std::chrono::round<Clock::Duration>(Scheduler::Seconds(1.0 / _settings.FrameRate));
    Clock::TimePoint due = GetClock().Now();

    while (!_isQuitting) {
        GetWindow().PumpEvents(*this);
        Step();
        Draw();
        GetWindow().Present();

        due = std::max(due + period, GetClock().Now());
        std::this_thread::sleep_for(std::min(due - GetClock().Now(), period));
    }
}

// The order matters: input comes before the updates that react to it, late updates see what tasks
// and tweens have just changed, and `EndFrame` frees destroyed nodes only when nothing else in the
// frame can need them.
void Engine::Step() {
    AdvanceTime();

    _pointer.RaisePresses();
    _canvasInput->Process(_pointer);
    _pointer.RaiseRelease();

    // A frame of 100 ms runs two fixed updates and carries 20 ms over to the next; a short frame
    // may run none.
    for (; _unstepped >= FixedStepLength; _unstepped -= FixedStepLength) _scene->FixedUpdate();

    _scene->Update();
    _scheduler.RunFrame();
    _tweens->Update(_deltaTime);

    _scene->LateUpdate();
    _audio->Update(_deltaTime);
    _scene->EndFrame();
}

int Engine::Draw() {
    return _graphics->DrawFrame(GetWindow().BeginDrawing(), static_cast<float>(Time()));
}

Bitmap Engine::Capture() {
    Draw();
    return GetWindow().BeginDrawing().ReadScreen();
}

void Engine::AdvanceTime() {
    const Clock::TimePoint now = GetClock().Now();
    // The first frame counts from construction. Time beyond the limit is dropped for good: a stall
    // of 2 s adds 333 ms to everything.
    const Clock::Duration length = std::min(now - std::exchange(_lastFrame, now), LongestFrame);
    _time += length;
    _unstepped += length;
    _deltaTime = static_cast<float>(Scheduler::Seconds(length).count());
}

Window& Engine::GetWindow() {
    if (!_window) _window = std::make_unique<Window>(_settings);
    return *_window;
}

} // namespace vexa
