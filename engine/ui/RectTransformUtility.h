#pragma once
// Screen geometry of screen elements. A screen-space canvas at the root covers the screen
// (Screen::width x height divided by its scale factor) whatever its own box says; the boxes below
// it are laid out by anchors, pivot, size and anchored position, then moved by each transform's
// scale and rotation. Screen points are pixels from the bottom-left corner.
// World-space canvases have no screen box headless: their queries answer false.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;
class Canvas;

class RectTransformUtility {
  public:
    // The camera argument is accepted for the screen-space-camera form and not needed headless.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    // The point in the element's own space (origin at its pivot); false when it has no screen box.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    // The element's box on the screen (the bounds of its corners); false when it has none.
    static bool GetScreenRect(const Transform* rect, Rect& screenRect);
    static Rect ScreenRect(const Transform* rect);
    // Centre of the element's box on the screen.
    static Vector2 ScreenCenter(const Transform* rect);
    // The four corners (bottom-left, top-left, top-right, bottom-right) in screen pixels.
    static bool GetScreenCorners(const Transform* rect, Vector2 corners[4]);
    // The element's laid-out box in its own space (like RectTransform::rect, but with the root
    // canvas sized to the screen).
    static Rect LocalRect(const Transform* rect);
    // Maps a point of the element's own space to the screen and back.
    static bool LocalToScreen(const Transform* rect, Vector2 local, Vector2& screen);
    static bool ScreenToLocal(const Transform* rect, Vector2 screen, Vector2& local);
    // The screen-space root canvas that places this element, or null (none, or world space).
    static Canvas* ScreenCanvas(const Transform* t);
};

}  // namespace engine
