#pragma once
// The root of a screen overlay: how it is placed and in which order overlays are stacked.
#include "engine/core/Behaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders draw over lower ones and catch the pointer first.
    int sortingOrder = 0;
    // A nested canvas sorts by its own order only when this is set.
    bool overrideSorting = false;
    // Pixels per canvas unit; a CanvasScaler on the same object keeps it up to date.
    float scaleFactor = 1.f;
    float planeDistance = 100.f;
    int sortingLayerID = 0;

    bool isRootCanvas() const;
    // The topmost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The sorting order that decides this canvas's place among overlays.
    int EffectiveSortingOrder() const;
    static void ForceUpdateCanvases() {}
};

}  // namespace engine
