#pragma once

#include "platform/engine/scene/EngineSettings.h"
#include "platform/engine/scene/Rect.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace vexa {

class Engine;
class GlDevice;
struct Bitmap;

/// The window (or its unseen stand-in) with its drawing context, and the machine's other doors to the player.
class Window {
public:
    /// Throws if there is no display or no OpenGL ES 3.
    explicit Window(const EngineSettings& settings);
    ~Window();

    static std::filesystem::path ProgramDirectory();
    static void OpenInBrowser(const std::string& address);
    /// A window of its own with the text and an OK button, that returns once it is closed. It needs no `Window`, and
    /// without a display it shows nothing and returns false.
    static bool ShowMessage(const std::string& title, const std::string& text);

    /// The largest part of the window that has the game's shape, in pixels.
    Rect Picture() const;

    void SetIcon(Bitmap picture);

    /// Hands what the player did to the engine's pointer and keyboard.
    void PumpEvents(Engine& engine);

    GlDevice& BeginDrawing();
    void Present();

private:
    void Handle(const SDL_Event& event, Engine& engine);
    Vec2 ToScreenFraction(int x, int y) const;

    Vec2 _shape;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlDevice> _device;
};

} // namespace vexa
