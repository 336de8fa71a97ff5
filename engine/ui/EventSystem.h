#pragma once
// The scene's UI event system object. The pointer work itself is done every frame by the UI
// service (UiInputSystem); this component carries the scene's settings and answers the
// questions the system's code asks of it. The queries are static, so they also work through
// the component found on the scene object "EventSystem".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Behaviour {
  public:
    // The first enabled event system of the scenes, or null.
    static inline Ref<EventSystem> current;

    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;

    // Whether a screen element that catches the pointer lies under the mouse (or finger 0 acting
    // as the mouse); with a finger id, under that touch.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(int pointerId);
    // Every element under eventData.position that catches the pointer, topmost first.
    static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* selected);
    static bool alreadySelecting();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace engine
