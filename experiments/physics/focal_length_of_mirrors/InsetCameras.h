#pragma once
// The camera rig's side of the real stage: the camera heights and parallax speeds each object
// position asks for, the inset camera that looks at the needles from the eye's line with a narrow
// field (steered by the main camera's yaw, which moves the needle view), and the inset panels.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/optics/InsetCamera.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorTypes.h"

namespace FocalLengthOfMirrors {

// Per-object camera heights and parallax speeds, the top view of each experiment and the inset's
// captions (on the main camera).
class SetCameraLimits : public Lab::Thin<SetCameraLimits, engine::Behaviour, "SetCameraLimits"> {
  public:
    engine::Ref<engine::GameObject> leftCamTransform, rightCamTransform, insetCam_MainView,
        insetCam_OppositeView;
    engine::Ref<engine::GameObject> topView_Normal, topView_Concave, topView_Convex;
    std::vector<engine::Ref<engine::Component>> insetViewTexts;
    float leftSpeed = 1, rightSpeed = 1;
    int posIndex = 0;
    // The right-view height for a concave position: the stored pose's, and the camera's while it
    // looks from the right.
    void SetCameraPosition_ForCocave(float yHeight);
    void SetCameraPosition_ForConvex(float yLeftHeight, float yRightHeight);
    void SetParallexSpeed_ForConcave(float speed);
    void SetAndStoreParallexSpeed_ForConvex(float leftSpeed, float rightSpeed);
    // Bound to the view buttons: which inset camera and caption the view takes, and whether the
    // mouse may turn the camera up and down there.
    void SetCameraLeftRightInsetCameraAndView();
    // Which of the two inset cameras the view draws with: the main one (steered from the eye's side)
    // or the one for the opposite view; it draws only while the inset does.
    void ToggleInsetMainOrOppositeViewCam(bool trueMainCamFalseOppositeCam);
    bool mainViewChosen = true;
    void SetInsetViewTextsValue(const std::string& text);
    void SetMainCamYposAndLeftRightView(float y);
    void SetTopViewTransform_Normal();
    void SetTopViewTransform_Concave();
    void SetTopViewTransfrom_Convex();
    void SetPositionIndexByDropDown(int i) { posIndex = i; }
};

// The inset camera: in the real stage, seen from the side the main camera looks from, it copies a
// pivot that turns with half the main camera's yaw off `rotToCompareWith`, and that yaw offset is
// the eye's move in the needle view.
class CameraInsetManager : public Lab::Thin<CameraInsetManager, engine::Behaviour, "CameraInsetManager"> {
  public:
    bool isControlInsetCameraRot = false;
    engine::Ref<engine::GameObject> insetCamera, insetCamTrans_Concave, insetCamTrans_Convex,
        frontCamPos_Concave;
    // What the inset shows while its camera is off (the drawn needle picture).
    engine::Ref<engine::GameObject> insetFallback;
    engine::Ref<engine::GameObject> spoon_MainCam_Concave_Transform, microscope_MainCam_Concave_Transform,
        makeupMirror_MainCam_Concave_Transform, spoon_MainCam_Convex_Transform,
        bikeMirror_MainCam_Convex_Transform, parkingMirror_MainCam_Convex_Transform;
    std::vector<engine::Ref<engine::GameObject>> spoon_Concave_Six_PosRot_Transforms,
        microscope_Concave_Six_PosRot_Transforms, mackupMirror_Concave_Six_PosRot_Transforms;
    float rotToCompareWith = 270, yRotation = 0;
    void Update() override;
    void LTFR_Set_InsetCam(int indexLTFR);
    void SetCameraRightTransform(engine::GameObject* pose);
    void SetFrontTargetPositionOfInsetCamera(engine::GameObject* pose) { frontCamPos_Concave = pose; }
    void SetInsetCamToBeControlled_ForConcave();
    void SetInsetCamToBeControlled_ForConvex();
    void SetInsetCam_NOT_ToBeControlled();
    void SetInsetCamFieldOfView(float f);
    // The inset camera draws only while the real stage's inset panel is shown, in place of the drawn
    // picture: `on` is the view's wish (kept), RefreshDrawing applies it to what is shown now.
    void ShowInsetCamera(bool on);
    void RefreshDrawing();
    bool IsDrawing() const { return drawing_; }
    // The main-camera pose of the right view and the inset's front pose that an everyday object gives.
    void TakeObjectPoses(MirrorExperimentType experiment, RealLifeObjectType object);

  private:
    bool wanted_ = false, drawing_ = false;
};

// The two inset panels: the rough stage's (the screen seen from the mirror, by a camera that moves
// with the screen) and the real stage's (the needle view).
class InsetViewController : public Lab::Thin<InsetViewController, engine::Behaviour, "InsetViewController"> {
  public:
    engine::Ref<engine::GameObject> roughFocal_Inset, realFocal_Inset;
    // The cameras that draw into the rough panel (one per experiment's screen); each draws only
    // while the panel is shown.
    std::vector<engine::Ref<engine::GameObject>> roughFocal_InsetCameras;
    bool isShowingInsetView = true, trueRouhInsetFalseRealInset = true;
    void OnEnable() override;
    void OnDisable() override;
    void ToggleInsetView(bool isShowInsetView);
    void Button_ToggleInsetView();
    void CheckForInsetActivation();
};

// Which left-view pose the camera takes: the bench's own, or the convex experiment's along the
// bench from its near end once the rough value is accepted.
class SetCamera_LTFR_Objects
    : public Lab::Thin<SetCamera_LTFR_Objects, engine::Behaviour, "SetCamera_LTFR_Objects"> {
  public:
    engine::Ref<engine::GameObject> default_Left, convexM_Left;
    void Set_Default_Left();
    void SetAllDefault() { Set_Default_Left(); }
    void Set_ConvexM_Left();
};

// An object that takes the main camera's pose every frame (the inset of the opposite view looks
// where the eye looks, magnified): the kit's, with the main camera as its `mainCam`.
class FollowMainCamTransform
    : public Lab::Thin<FollowMainCamTransform, kit::FollowPose, "FollowMainCamTransform"> {};

}  // namespace FocalLengthOfMirrors
