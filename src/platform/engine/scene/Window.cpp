/*
 * Opens an SDL window with an OpenGL ES 3 context, fits the game's picture into it and passes
 * input on to the engine. The constructor makes window, context and device in that order, since a
 * context needs its window. A frame's drawing goes between `BeginDrawing` and `Present`, while
 * `PumpEvents` empties SDL's queue through `Handle`. Drawing and pointer positions both rest on
 * `Fitted`, so a touch lands where the picture shows it at any window size.
 */
#include "platform/engine/scene/Window.h"

#include "core/GameLog.h"
#include "platform/engine/render/GlDevice.h"
#include "platform/engine/scene/Engine.h"

#include <SDL.h>

#include <stdexcept>

namespace vexa {
namespace {

/// How much of the desktop's height a new window may take.
constexpr float DesktopShare = 0.9f;
constexpr int SmallestWidth = 180;

// Call it straight after the SDL call that failed, since another one may replace the error text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Copies a string that SDL allocated and frees the original; null gives an empty string.
std::string Take(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

// The driver stays loaded until the process ends: it is slow to load, and loses memory whenever it is unloaded.
void StartVideo(bool isOffscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;

    // This priority beats the SDL_VIDEODRIVER environment variable.
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");

    // Without a display SDL falls back on an unseen window, in which nobody could play.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("There is no display to open a window on");
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("Cannot load OpenGL ES");
}

SDL_Window* Open(const EngineSettings& settings) {
    StartVideo(settings.IsOffscreen);

    Vec2 size(settings.Width, settings.Height);
    SDL_Rect desktop{};
    if (!settings.IsOffscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Only ever shrinks, and keeps the shape: 720 x 1280 on a desktop 1000 high is scaled by
        // 900 / 1280 to 506 x 900.
        size *= std::min(1.f, DesktopShare * static_cast<float>(desktop.h) / size.y);
    }

    const Uint32 kind = settings.IsOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL | kind);
    if (!window) Fail("Cannot open a window");
    if (!settings.IsOffscreen)
        SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestWidth * settings.Height / settings.Width);
    return window;
}

// The smaller ratio wins, so that the shape fits both ways, centred on whole pixels: 720 x 1280 in
// a room of 1000 x 1280 keeps its size and starts at x = 140.
Rect Fitted(Vec2 shape, Vec2 room) {
    const Vec2 size = glm::round(shape * std::min(room.x / shape.x, room.y / shape.y));
    return Rect::FromSize(glm::floor((room - size) / 2.f), size);
}

void PressKey(const SDL_Keysym& key, Keyboard& keyboard) {
    constexpr std::pair<SDL_Keycode, EditKey> EditKeys[] = {
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape}};

    for (const auto& [code, editKey] : EditKeys) {
        if (key.sym == code) keyboard.KeyPressed.Raise(editKey);
    }
    // Ctrl+V produces no text event, so the clipboard is sent the way typed text goes.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) keyboard.Typed.Raise(Take(SDL_GetClipboardText()));
}

} // namespace

Window::Window(const EngineSettings& settings)
    : _shape(settings.Width, settings.Height),
      _window(Open(settings), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    // A throw here still closes the window, because members that are already built are destroyed.
    if (!_context) Fail("Cannot draw with OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    _device = std::make_unique<GlDevice>();
}

// Defined here because deleting the device needs the complete `GlDevice`. Members go in reverse
// order, so the device goes while its context still exists.
Window::~Window() = default;

std::filesystem::path Window::ProgramDirectory() {
    return Take(SDL_GetBasePath());
}

void Window::OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) GameLog::Warning("Cannot open {}: {}", address, SDL_GetError());
}

bool Window::ShowMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

// Measured in drawable pixels, which can outnumber window units on a high-density display.
Rect Window::Picture() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return Fitted(_shape, size);
}

void Window::SetIcon(Bitmap picture) {
    // The surface borrows the pixels of `picture` and SDL copies them for the window, so both may
    // go when this returns.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels.data(), picture.Width, picture.Height, 32, picture.Width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), icon.get());
}

void Window::PumpEvents(Engine& engine) {
    const bool wantsText = engine.GetKeyboard().IsOpen();
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
}

GlDevice& Window::BeginDrawing() {
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) Fail("Cannot draw");
    // The picture is measured anew each frame, which is how a resized window takes effect.
    _device->BeginFrame(Picture());
    return *_device;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

// SDL reports the first finger as the left mouse button.
void Window::Handle(const SDL_Event& event, Engine& engine) {
    const auto report = [&](int x, int y, bool isDown) {
        engine.GetPointer().Report(ToScreenFraction(x, y) * engine.ScreenSize(), isDown);
    };

    switch (event.type) {
    case SDL_QUIT: return engine.Quit();
    case SDL_MOUSEMOTION: return report(event.motion.x, event.motion.y, (event.motion.state & SDL_BUTTON_LMASK) != 0);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return report(event.button.x, event.button.y, event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_TEXTINPUT: return engine.GetKeyboard().Typed.Raise(event.text.text);
    case SDL_KEYDOWN: return PressKey(event.key.keysym, engine.GetKeyboard());
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        return;
    default: return;
    }
}

// Mouse positions come in window units with y down, so this fits the shape into the window's size,
// not the drawable's, and flips y. With a shape of 720 x 1280 in a window of 1000 x 1280, (500,
// 320) gives (0.5, 0.75). Points beside the picture fall below 0 or above 1.
Vec2 Window::ToScreenFraction(int x, int y) const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const Rect picture = Fitted(_shape, size);
    return (Vec2(x, size.y - y) - picture.Min) / picture.Size();
}

} // namespace vexa
