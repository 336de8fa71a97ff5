#pragma once
// The lift's three views: above the floor ("Front View"), the basement under it and the cross
// section, their poses taken from three pose objects on the first frame; the camera glides to a
// view over 5 s, and the piston panels and the gauge button come when the glide has turned.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/hydraulic_lift/LabFrame.h"

namespace engine {
class Text;
}

namespace HydraulicLift {

class CameraSwitch : public Lab::Thin<CameraSwitch, engine::Behaviour, "CameraSwitch"> {
  public:
    engine::Ref<engine::GameObject> camAboveFloorGO, camBelowFloorGO, camCrossViewGO;
    engine::Vector3 camAbovePos, camBelowPos, camCrossPos;
    engine::Vector3 camAboveRotation, camBelowRotation, camCrossRotation;
    engine::Ref<engine::GameObject> camAboveFloorB, camBelowFloorB, camCrossViewB;
    bool camAboveSelected = false, camBelowSelected = false, camCrossSelected = false;
    engine::Ref<engine::GameObject> pistonOnePanel, pistonTwoPanel;
    engine::Ref<engine::Text> camViewText;
    engine::Ref<engine::Transform> mainCam;
    engine::Ref<engine::GameObject> pressureGuageB;
    float camMoveSpeed = 5;

    void Start() override;
    void CamAboveClicked();
    void CamBelowClicked();
    void CamCrossClicked();
    // The glide has turned: the piston panels and the gauge button.
    void EnableUIPanel();
    static CameraSwitch* Get() { return instance.get(); }

  private:
    void Select(int view);
    void Glide(engine::Vector3 pos, engine::Vector3 euler, bool panelsAtEnd);
};

}  // namespace HydraulicLift
