#pragma once
// The camera's poses: four bench views by their buttons, and three close views (the caliper and the
// micrometer, orthographic so the scales read without perspective, zoomed by the wheel and panned
// by a drag; the tablet). The tablet on the bench toggles its close view.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/measuring_tools/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace MeasuringTools {

class CameraSwitchVernierCaliper
    : public Lab::Thin<CameraSwitchVernierCaliper, engine::Behaviour, "CameraSwitchVernierCaliper"> {
  public:
    enum class View { Front, Left, Right, Top, CaliperClose, MicrometerClose, TabletClose };

    engine::Ref<engine::GameObject> frontCamGO, leftCamGO, rightCamGO, topCamGO, vernierCaliperGO, micrometerGO,
        tabletViewGO;
    // The caliper and the object in its jaws, near and whole (a bench view, in perspective).
    engine::Ref<engine::GameObject> caliperObjectGO;
    engine::Ref<engine::Button> frontButton, leftButton, topButton, rightButton;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<engine::Text> camViewText;
    // The scales' printed figures: read only in the close views, left out of the others (too small
    // there to read).
    std::vector<engine::Ref<engine::GameObject>> closeViewFigures;
    engine::Ref<engine::GameObject> tabletReading;  // the tablet's words, read in its close view
    float orthographicSizeToolClose = 0.4f;
    // The micrometer, frame to ratchet, is a little wider than the room between the view buttons and
    // the tablet's panel at the caliper's size: its close view opens this much wider.
    float orthographicSizeMicrometerClose = 0.43f;
    float camMoveSpeed = 1;
    float minScrollV = 0.2f, maxScrollV = 0.4f;
    float panHalfWidth = 1.5f, panHalfHeight = 0.5f;  // how far a pan leaves the close view's pose
    // The caliper's close view stands this far right of the slide: little enough that, with the slide
    // at a few centimetres, the main scale's zero (the zero error is read there) lies right of the
    // view column and its caption, and the vernier stays clear of the tablet's panel.
    float closeViewLead = 0.045f;
    bool isToolCloseView = false, isTopView = false;
    View view = View::Front;

    void Start() override;
    void Update() override;
    void FrontCameraView();
    void LeftCameraView();
    void RightCameraView();
    void TopCameraView();
    void VernierCaliperCloseView();
    void MicrometerCloseView();
    void TabletCloseView();
    void CaliperObjectView();

    engine::Camera* MainCamera() const;
    static void Orbit(bool on);

  private:
    void MoveTo(engine::GameObject* pose, const char* caption, View v);
    void Close(bool on);
    engine::Vector3 PointerOnView() const;
    engine::Vector3 touchStart_, panCentre_;
    bool panning_ = false;
};

class TabletScript : public Lab::Thin<TabletScript, engine::Behaviour, "TabletScript"> {
  public:
    bool isTabletCloseView = false;
    void OnMouseDown() override;
};

}  // namespace MeasuringTools
