#pragma once
// The UI service. At the start of every frame it takes the pointer from Input, finds the screen
// element under it and sends the pointer events (enter, exit, down, up, click, drag, drop,
// scroll) to the handlers found walking up from that element; typed characters go to the focused
// input field. Elements are hit when drawn (active, enabled, under an enabled screen-space
// canvas), marked raycastTarget, inside their box and any masks above, and not under a canvas
// group that stops ray casts. Overlays sort by canvas sorting order, then drawing order (later
// siblings on top). Layout groups are placed after LateUpdate (so the drawn frame shows them) and
// again before the hit test.
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class UiInputSystem : public EngineSystem {
  public:
    UiInputSystem();
    ~UiInputSystem() override;
    const char* Name() const override { return "ui input"; }
    void FrameStart() override;
    void AfterLateUpdate() override;

    // Every element under a screen point, topmost first.
    static void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
    static GameObject* Selected();
    static void SetSelected(GameObject* go);
    static bool Selecting();
    // The drag threshold in pixels (the current event system's, else 10).
    static int DragThreshold();
};

}  // namespace engine
