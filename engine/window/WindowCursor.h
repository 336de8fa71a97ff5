#pragma once
// The pointer's picture in the window: what the scene last gave engine::Cursor (a texture with its
// hot spot, or none for the system's arrow) and whether it is shown, applied once each change.
#include <memory>

#include "engine/assets/Texture.h"

struct SDL_Cursor;

namespace engine::window {

class WindowCursor {
  public:
    WindowCursor() = default;
    ~WindowCursor();
    WindowCursor(const WindowCursor&) = delete;
    WindowCursor& operator=(const WindowCursor&) = delete;

    // Called once a frame, after the scene's frame: a picture set since the last call is shown.
    void Apply();

  private:
    int applied_ = -1;  // engine::Cursor::setCount() last applied
    bool visible_ = true;
    std::shared_ptr<Texture2D> texture_;
    SDL_Cursor* cursor_ = nullptr;
};

}  // namespace engine::window
