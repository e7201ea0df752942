#pragma once

#include "core/Clock.h"
#include "platform/engine/render/Bitmap.h"
#include "platform/engine/scene/Engine.h"

#include <functional>

namespace vexa {

/// Plays an offscreen engine as a player would, on a clock that moves only when frames are run.
/// It draws nothing unless asked to.
class SceneDriver {
public:
    static constexpr Clock::Duration FrameLength{Clock::Duration::period::den / 60 + 1};

    explicit SceneDriver(EngineSettings settings = {});
    /// A second engine in the same time as `partner`: a frame run through either is a frame of both.
    SceneDriver(SceneDriver& partner, EngineSettings settings);
    ~SceneDriver();

    Engine& GetEngine() { return _engine; }
    Node& Root() { return _engine.Root(); }
    ManualClock& GetClock() { return _stage->Time; }

    void Step(int frames = 1);
    /// One frame of the given length.
    void StepBy(double seconds);
    void Run(double seconds);
    /// Runs frames until `condition` holds, and says whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Runs frames until the task is done, and gives its result.
    template <class T>
    T Finish(Task<T> task, double seconds = 10) {
        if (!RunUntil([&] { return task.IsDone(); }, seconds)) throw std::runtime_error("The task did not finish");
        return task.Result();
    }

    /// The first node at a path (see `Node::Find`) that is active and on no disabled canvas. Throws if there is none.
    Node& Find(std::string_view path);
    bool IsShown(std::string_view path);
    /// What the first label at or below a shown node reads.
    std::string TextOf(std::string_view path);

    // Positions are in screen units. Each call runs the frames that it takes.

    void Press(Vec2 position);
    void MoveTo(Vec2 position, double seconds = 0.2);
    void Release();
    void Tap(Vec2 position);
    /// Taps the middle of a node on a canvas, so whatever covers it takes the tap. Throws if that is off the screen.
    void Tap(const Node& node);
    void Tap(std::string_view path) { Tap(Find(path)); }
    void Drag(Vec2 from, Vec2 to, double seconds = 0.2);

    void Type(const std::string& text);
    void PressKey(EditKey key);

    /// What a frame would cost, found without the graphics driver.
    int CountDrawCalls();
    Bitmap Capture() { return _engine.Capture(); }
    /// Draws the scene into <build>/screens/`name`.png.
    Bitmap SavePicture(std::string_view name);
    void SavePicture(std::string_view name, const Bitmap& picture);

private:
    struct Stage {
        ManualClock Time;
        std::vector<Engine*> Engines;
    };

    SceneDriver(std::shared_ptr<Stage> stage, EngineSettings settings);
    void RunFrame(Clock::Duration length);

    std::shared_ptr<Stage> _stage;
    Engine _engine;
};

} // namespace vexa
