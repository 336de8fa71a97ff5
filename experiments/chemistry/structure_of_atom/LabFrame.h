#pragma once
// The structure-of-atom lab: the module's name, the guidance steps its code reports by their names
// in the scene, and the kit's camera, pointer flag and the fixed views it binds.
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace StructureOfAtom {

inline constexpr char kModule[] = "StructureOfAtom";
using Lab = kit::Module<kModule>;

inline const Lab::Step kLabelsStep{"Labels"};      // the label toggle of the apparatus
inline const Lab::Step kPlayStep{"Play"};          // the play button of the apparatus
inline const Lab::Step kGoldFoilStep{"GoldFoil"};  // the zoomed view, by a click on the foil
inline const Lab::Step kSliderStep{"RaysMoved"};   // the distance slider moved
inline const Lab::Step kQuizStep{"Quiz"};          // the quiz opened

// The orbit camera: yaw and pitch from the mouse round the apparatus, its radius from the camera on
// the first frame; the wheel, the pinch and the zoom buttons zoom within 20 to 70 with the slider
// following (a pinch and the buttons mark the tour's zoom).
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
    engine::Ref<engine::Button> cameraZoomIn, cameraZoomOut;

    // The zoomed view of the gold atoms (a click on the foil, or the tour).
    void GoldFoilEvent();
    // Hides the lab view's labels that are shown.
    void DisableUIObjects();
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The four fixed views: the main camera glides to the pose objects over camRotationSpeed seconds
// and the caption names the view.
class CameraSwitchC : public Lab::Thin<CameraSwitchC, engine::Behaviour, "CameraSwitchC"> {
  public:
    engine::Ref<engine::GameObject> camFrontGO, camLeftGO, camRightGO, camTopGO, camMain;
    engine::Ref<engine::Button> frontButton, leftButton, rightButton, topButton;
    engine::Ref<engine::Text> camViewText;
    float camRotationSpeed = 2.5f;

    void Start() override;
    void FrontCamera();
    void LeftView();
    void RightView();
    void TopView();
    static CameraSwitchC* Get() { return instance.get(); }

  private:
    void Glide(engine::GameObject* pose, const char* caption);
};

}  // namespace StructureOfAtom
