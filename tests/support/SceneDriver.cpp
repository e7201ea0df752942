/*
 * Runs engines frame by frame on a clock moved by hand and feeds them pointer and keyboard input.
 * Drivers made from a partner share one stage, which holds the clock and the list of engines, so a
 * step of one goes through RunFrame and steps them all. Input calls report the new state first and
 * then run a frame, so a tap is a press in one frame and a release in the next.
 */
#include "tests/support/SceneDriver.h"

#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Window.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace vexa {
namespace {

EngineSettings Offscreen(EngineSettings settings) {
    settings.IsOffscreen = true;
    return settings;
}

int FramesIn(double seconds) {
    // With nanosecond ticks FrameLength is 16,666,667 ns, a little over a sixtieth of a second, so
    // one second rounds up to 60 frames and not 61.
    return static_cast<int>(std::ceil(Scheduler::Seconds(seconds) / SceneDriver::FrameLength));
}

} // namespace

SceneDriver::SceneDriver(EngineSettings settings) : SceneDriver(std::make_shared<Stage>(), std::move(settings)) {}

SceneDriver::SceneDriver(SceneDriver& partner, EngineSettings settings)
    : SceneDriver(partner._stage, std::move(settings)) {}

// The stage is set before the engine, which takes its clock from there, and is released after it,
// because members are destroyed in reverse order.
SceneDriver::SceneDriver(std::shared_ptr<Stage> stage, EngineSettings settings)
    : _stage(std::move(stage)), _engine(_stage->Time, Offscreen(std::move(settings))) {
    _stage->Engines.push_back(&_engine);
}

SceneDriver::~SceneDriver() {
    // The list holds plain pointers, so the engine has to leave it before being destroyed, or a
    // partner's next frame would step a dead one.
    std::erase(_stage->Engines, &_engine);
}

void SceneDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(FrameLength);
}

void SceneDriver::StepBy(double seconds) {
    RunFrame(std::chrono::round<Clock::Duration>(Scheduler::Seconds(seconds)));
}

void SceneDriver::Run(double seconds) {
    Step(FramesIn(seconds));
}

bool SceneDriver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last, so a limit of zero
    // seconds checks once and runs nothing.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

Node& SceneDriver::Find(std::string_view path) {
    if (Node* node = Root().Find(path, Canvas::Shows)) return *node;
    // The second search ignores visibility and serves only to choose the message.
    throw std::runtime_error(std::string(path) + (Root().Find(path) ? " is not shown" : " is not in the scene"));
}

bool SceneDriver::IsShown(std::string_view path) {
    return Root().Find(path, Canvas::Shows) != nullptr;
}

std::string SceneDriver::TextOf(std::string_view path) {
    return Find(path).GetBelow<Label>()->Text();
}

void SceneDriver::Press(Vec2 position) {
    _engine.GetPointer().Report(position, true);
    Step();
}

void SceneDriver::MoveTo(Vec2 position, double seconds) {
    Pointer& pointer = _engine.GetPointer();
    const Vec2 start = pointer.Position();
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last share is exactly 1, so the pointer lands on the target; the default 0.2 seconds
        // takes 12 frames.
        pointer.Report(glm::mix(start, position, static_cast<float>(frame) / static_cast<float>(frames)),
                       pointer.IsDown());
        Step();
    }
}

void SceneDriver::Release() {
    _engine.GetPointer().Report(_engine.GetPointer().Position(), false);
    Step();
}

void SceneDriver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void SceneDriver::Tap(const Node& node) {
    const Vec2 middle = node.WorldBounds().Center();
    if (!Rect{Vec2(0), _engine.ScreenSize()}.Contains(middle))
        throw std::runtime_error(node.Name() + " is off the screen");
    Tap(middle);
}

void SceneDriver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void SceneDriver::Type(const std::string& text) {
    _engine.GetKeyboard().Typed.Raise(text);
    Step();
}

void SceneDriver::PressKey(EditKey key) {
    _engine.GetKeyboard().KeyPressed.Raise(key);
    Step();
}

int SceneDriver::CountDrawCalls() {
    RenderDevice nowhere;
    return _engine.GetGraphics().DrawFrame(nowhere, 0);
}

Bitmap SceneDriver::SavePicture(std::string_view name) {
    Bitmap picture = Capture();
    SavePicture(name, picture);
    return picture;
}

void SceneDriver::SavePicture(std::string_view name, const Bitmap& picture) {
    // Compressing them under the sanitizers would take longer than the tests, and the release build has the same.
    if (__has_feature(address_sanitizer)) return;

    const std::filesystem::path file = Window::ProgramDirectory() / ".." / "screens" / (std::string(name) + ".png");
    std::filesystem::create_directories(file.parent_path());
    // A stride of 0 tells stb that the rows follow each other without gaps.
    if (!stbi_write_png(file.c_str(), picture.Width, picture.Height, picture.Channels, picture.Pixels.data(), 0)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

void SceneDriver::RunFrame(Clock::Duration length) {
    // The clock moves once, before any engine steps, so all of them see the same new time.
    _stage->Time.Advance(length);
    for (Engine* engine : _stage->Engines) engine->Step();
}

} // namespace vexa
