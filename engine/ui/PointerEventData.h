#pragma once
// What a pointer handler learns about the press, move or drag it is called for.
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;
class GameObject;

class PointerEventData {
  public:
    enum class InputButton { Left, Right, Middle };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}

    Vector2 position;       // screen pixels from the bottom-left corner
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int pointerId = -1;  // -1 the mouse (or finger 0 acting as it)
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    // Objects involved, valid during the call.
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem() const { return eventSystem_; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }

  private:
    EventSystem* eventSystem_ = nullptr;
    bool used_ = false;
};

}  // namespace engine
