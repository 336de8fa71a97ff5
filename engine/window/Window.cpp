#include "engine/window/Window.h"

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Screen.h"

namespace engine::window {

namespace {
bool Named(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// A software renderer takes the memory it sorts a frame's triangles into anew each frame and frees
// it once the frame is shown. glibc would hand what is freed at the top of its heap back to the
// system past 128 KB, and the kernel map and zero it again, page by page, the next frame (half the
// overlays' drawing under llvmpipe): up to kKeptHeap of it is kept. Giving a threshold stops
// glibc moving its threshold for blocks mapped on their own; kOwnMapping is the most it moves to.
void KeepFreedHeap() {
#if defined(__GLIBC__)
    constexpr int kKeptHeap = 64 << 20, kOwnMapping = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptHeap);
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
#endif
}
}  // namespace

Window::~Window() { Close(); }

bool Window::DisplayAvailable() {
    if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) return false;
    bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

bool Window::Open(const WindowOptions& options, std::string& error) {
    if (window_) return true;
    if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
        error = "no display ($DISPLAY and $WAYLAND_DISPLAY are not set)";
        return false;
    }
    // Touches are fed to the engine as touches; SDL must not turn them into mouse events too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("the display did not open: ") + SDL_GetError();
            return false;
        }
        ownsVideo_ = true;
    }
    KeepFreedHeap();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    int w = options.width > 0 ? options.width : Screen::width();
    int h = options.height > 0 ? options.height : Screen::height();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (w > usable.w || h > usable.h)) {
        // Keeps the shape of the screen the scenes are laid out for.
        float k = std::min(static_cast<float>(usable.w) / static_cast<float>(w),
                           static_cast<float>(usable.h) / static_cast<float>(h));
        w = std::max(1, static_cast<int>(static_cast<float>(w) * k));
        h = std::max(1, static_cast<int>(static_cast<float>(h) * k));
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("the window did not open: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Adaptive sync shows a late frame at once instead of holding it for the next refresh; not
    // every driver has it, so plain sync is the fallback.
    vsync_ = options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!vsync_) SDL_GL_SetSwapInterval(0);
    SDL_StartTextInput();
    return true;
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    vsync_ = false;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ownsVideo_ = false;
}

void Window::MakeCurrent() {
    if (window_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void Window::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

float Window::PixelsPerPoint() const {
    if (!window_) return 1.f;
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.f;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void Window::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

std::shared_ptr<Texture2D> Window::ReadPixels() const {
    int w = 0, h = 0;
    DrawableSize(w, h);
    if (w <= 0 || h <= 0) return nullptr;
    auto out = std::make_shared<Texture2D>(w, h);
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL reads bottom row first; pictures keep the top row first.
    size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(h - 1 - y) * stride, stride,
                    out->rgba.data() + static_cast<size_t>(y) * stride);
    for (size_t i = 3; i < out->rgba.size(); i += 4) out->rgba[i] = 255;
    out->name = "screenshot";
    return out;
}

}  // namespace engine::window
