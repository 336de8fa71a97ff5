#pragma once
// The system pointer: its picture with hot spot, visibility and lock. Headless runs only record
// them; a window applies them.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

namespace engine {

enum class CursorMode { Auto, ForceSoftware };
enum class CursorLockMode { None, Locked, Confined };

class Cursor {
  public:
    static inline bool visible = true;
    static inline CursorLockMode lockState = CursorLockMode::None;

    // A null texture restores the system's own arrow.
    static void SetCursor(std::shared_ptr<Texture2D> texture, Vector2 hotspot, CursorMode mode);

    static const std::shared_ptr<Texture2D>& texture();
    static Vector2 hotspot();
    static CursorMode mode();
    // How many times SetCursor has been called since the last Reset.
    static int setCount();
    static void Reset();
};

}  // namespace engine
