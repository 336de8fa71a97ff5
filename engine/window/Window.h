#pragma once
// The app's one window: an SDL window with an OpenGL context (compatibility profile, depth and
// stencil buffers). It knows nothing of scenes; the window system draws into it.
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/window/WindowOptions.h"

struct SDL_Window;

namespace engine::window {

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A display is named ($DISPLAY or $WAYLAND_DISPLAY) and SDL's video starts on it.
    static bool DisplayAvailable();
    // False with `error` set when there is no display or no OpenGL context.
    bool Open(const WindowOptions& options, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    SDL_Window* handle() const { return window_; }
    void MakeCurrent();
    // Pixels of the drawing surface (may exceed the window's points on high-density screens).
    void DrawableSize(int& width, int& height) const;
    // Drawing pixels per window point, for mouse positions.
    float PixelsPerPoint() const;
    void Swap();
    // Showing a frame waits for the display's refresh (the driver took the swap interval).
    bool vsync() const { return vsync_; }
    // The display's refresh rate in frames a second; 0 when the display does not say.
    int RefreshRate() const;
    // What the back buffer holds now, top row first, opaque.
    std::shared_ptr<Texture2D> ReadPixels() const;

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsVideo_ = false;
    bool vsync_ = false;
};

}  // namespace engine::window
