#pragma once
// A human-body model with its respiratory system, for a scene that places one: a click on the body
// makes it see-through and brings the camera close (RespiratorySystem, state RespiratorySystem1); a
// click on an organ's hotspot opens its panel with the camera at the side (HotSpotManager, Hotspot,
// state RespiratorySystem2); each back press steps out one level. LungsInAction makes the body
// see-through whenever its object is shown. No plant topic opens these states.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/biology/reproduction_in_plants/LabFrame.h"
#include "experiments/kit/highlight/SeeThroughBody.h"

namespace engine {
class Collider;
}

namespace ReproductionInPlants {

class HotSpotManager;
class Hotspot;

// The body's materials see-through in white at alpha 0.05, opaque in white.
class BodyTransparent : public Lab::Thin<BodyTransparent, kit::SeeThroughBody, "BodyTransparent"> {};

class RespiratorySystem : public Lab::Thin<RespiratorySystem, engine::Behaviour, "RespiratorySystem"> {
  public:
    engine::Ref<OutlineManager> ModelOutline;
    engine::Ref<engine::GameObject> Humanbody, MainCamera, LFTR;
    engine::Ref<engine::Transform> camfocusPosition;
    float camMoveSpeed = 1;
    engine::Ref<engine::Collider> collider;
    engine::Ref<BodyTransparent> bodyTransparent;

    void Start() override;
    void OnMouseDown() override;
    void SetCameraView(engine::Transform* view);
    void StopCameraMotion();
    void StartCameraMotion();
    // One level out: from a hotspot to the close view, or from the close view to the overview.
    void OnBackPressed();
};

class HotSpotManager : public Lab::Thin<HotSpotManager, engine::Behaviour, "HotSpotManager"> {
  public:
    std::vector<engine::Ref<Hotspot>> Hotspots;
    std::vector<engine::Ref<engine::GameObject>> HotspotsInfo;
    engine::Ref<engine::Transform> leftView, rightView;
    // The hotspot selected, -1 for none (so the first hotspot opens at its first click).
    int current = -1;
    engine::Ref<ReproductionInPlants::RespiratorySystem> Respiratory;

    void Start() override;
    void SelectHotspot(int id, int side);
    void DeselectHotSpot();
    // From a hotspot back to the close view (run by the body's back step).
    void OnBackPressed();
};

class Hotspot : public Lab::Thin<Hotspot, engine::Behaviour, "Hotspot"> {
  public:
    int id = 0;
    int hotspotSide = 0;  // 0: the camera goes to the left view, else the right
    void OnMouseDown() override;
};

class LungsInAction : public Lab::Thin<LungsInAction, engine::Behaviour, "LungsInAction"> {
  public:
    engine::Ref<BodyTransparent> Body;
    void OnEnable() override;
};

}  // namespace ReproductionInPlants
