#pragma once
// The bench's views: the four view buttons glide the camera to their poses (the heat bench and the
// sodium bench have front poses of their own), the first screen's pose, the ductility close-up and the five test-tube
// close-ups, each with its own toggle. In the tour the left and then the front view are the camera
// lesson's first steps.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/materials/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"

namespace Materials {

class CameraSwitchMaterials : public Lab::Thin<CameraSwitchMaterials, kit::CameraViews, "CameraSwitchMaterials"> {
  public:
    engine::Ref<engine::GameObject> camFrontposCHeat, firstScreenPos;
    // The sodium bench's front pose: its small apparatus (a block of 6 cm, a knife) seen close.
    engine::Ref<engine::GameObject> camFrontposBeakers;
    std::vector<engine::Ref<engine::GameObject>> testTubeZoompos, testTubeZoomButton;
    engine::Ref<engine::Button> zoomInOutButton;
    bool isDCloseView = false;
    bool isTTubeOne = false, isTTubeTwo = false, isTTubeThree = false, isTTubeFour = false, isTTubeFive = false;

    void FristScreenView();
    void DuctilityCloseView();
    void TestTubeOneZoomInOut() { TestTubeZoom(0); }
    void TestTubeTwoZoomInOut() { TestTubeZoom(1); }
    void TestTubeThreeZoomInOut() { TestTubeZoom(2); }
    void TestTubeFourZoomInOut() { TestTubeZoom(3); }
    void TestTubeFiveZoomInOut() { TestTubeZoom(4); }

  protected:
    engine::GameObject* PoseFor(kit::CameraView view) const override;
    void AfterViewMove(kit::CameraView view) override;

  private:
    void TestTubeZoom(int k);
    bool& TubeFlag(int k);
    // A zoom toggle's caption: "Zoom in" or "Zoom out".
    static void Face(engine::GameObject* toggle, bool zoomOut);
};

// Shows a panel while the pointer is over its object.
class ObjectMouseHover : public Lab::Thin<ObjectMouseHover, engine::Behaviour, "ObjectMouseHover"> {
  public:
    engine::Ref<engine::GameObject> hoverPanel;
    void OnMouseOver() override;
    void OnMouseExit() override;
};

}  // namespace Materials
