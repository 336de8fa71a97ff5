#pragma once
// The respiratory-system activity: a click on the body makes it see-through and shows the markers
// on its organs (RespiratorySystem); a click on a marker brings the camera beside that organ and
// opens its panel (HotSpotManager, one per set of markers: the body's and the lungs'); the back
// chain releases the marker, then hides the markers again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/biology/respiration/LabFrame.h"

namespace engine {
class BoxCollider;
class Collider;
class OutlineEffect;
class RectTransform;
}  // namespace engine

namespace Respiration {

class BodyTransparent;
class HotSpotManager;
class OutlineManager;

class RespiratorySystem : public Lab::Thin<RespiratorySystem, engine::Behaviour, "RespiratorySystem"> {
  public:
    engine::Ref<OutlineManager> ModelOutline;
    engine::Ref<engine::GameObject> Humanbody, MainCamera, hotspots, LFTR;
    engine::Ref<engine::Transform> camfocusPosition;
    float camMoveSpeed = 1;
    engine::Ref<engine::Collider> collider;
    engine::Ref<HotSpotManager> hotSpotManager;
    engine::Ref<BodyTransparent> bodyTransparent;

    void Start() override;
    void OnMouseDown() override;
    void ShowHotspots();
    // Its back handler: in state 2 the markers go and the body is opaque again (state 1).
    void OnBackPressed();
    void SetCameraView(engine::Transform* to);
    void SetCameraViewAt(float x, float y, float z);
    void StopCameraMotion();
    void StartCameraMotion();
};

class HotSpotManager : public Lab::Thin<HotSpotManager, engine::Behaviour, "HotSpotManager"> {
  public:
    engine::Ref<engine::GameObject> MainCamera, LFTR;
    engine::Ref<engine::OutlineEffect> OutlineEffect;
    std::vector<engine::Ref<engine::GameObject>> Hotspots, HotspotsInfo;
    engine::Ref<engine::Transform> camFocusPosition;
    float xOffset = 0.5f, zOffset = 2;
    engine::Ref<engine::RectTransform> leftViewUI, rightViewUI;
    engine::Ref<engine::GameObject> leftView, rightView;
    int current = -1;

    void Start() override;
    void OnEnable() override;
    // Every marker shown, every panel hidden.
    void Activate();
    void SelectHotspot(int id, int side);
    void DeselectHotSpot();
    void DelayedOff1();
    void DelayedOff2();
    void OnBackPressed();
    void StopCameraMotion();
    void StartCameraMotion();
    void SetCameraView(float x, float y, float z);
    // Where the camera goes for marker `id` on `side` (0: left of it).
    engine::Vector3 CameraSpotFor(int id, int side) const;
    // A marker of this manager is selected and not yet released.
    bool holdsSelection() const { return selected_; }

  private:
    bool selected_ = false;
    void ShowMarkers();
};

class Hotspot : public Lab::Thin<Hotspot, engine::Behaviour, "Hotspot"> {
  public:
    engine::Ref<Respiration::HotSpotManager> HotSpotManager;
    int id = 0;
    int hotspotSide = 0;

    void Start() override;
    void OnMouseDown() override;
    // Its back handler: the marker hides itself.
    void OnBackPressed();
};

}  // namespace Respiration
