#pragma once
// Changes the cursor over 3D objects and records whether a press landed on an object or control.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/Cursor.h"

namespace engine {
class Texture2D;
}

namespace framework {

class MouseCursor : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Texture2D> normalCursor, scrollCursor, penCursoer, selectableCursor, selected,
        notSelectable;
    engine::Vector2 hotspot{0, 0};
    engine::CursorMode curMode = engine::CursorMode::Auto;
    static inline bool obstacle = false;

    void Update() override;
};

}  // namespace framework
