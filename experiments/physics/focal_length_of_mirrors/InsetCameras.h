#pragma once
// The camera rig's side of the real stage: the camera heights and parallax speeds each object
// position asks for, the inset camera that looks at the needles from the eye's line with a narrow
// field (steered by the main camera's yaw, which moves the needle view), and the inset panels.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorTypes.h"

namespace FocalLengthOfMirrors {

// Per-object camera heights and parallax speeds, the top view of each experiment and the inset's
// captions (on the main camera).
class SetCameraLimits : public engine::Behaviour {
  public:
    static inline engine::Ref<SetCameraLimits> instance;
    engine::Ref<engine::GameObject> leftCamTransform, rightCamTransform, insetCam_MainView,
        insetCam_OppositeView;
    engine::Ref<engine::GameObject> topView_Normal, topView_Concave, topView_Convex;
    std::vector<engine::Ref<engine::Component>> insetViewTexts;
    float leftSpeed = 1, rightSpeed = 1;
    int posIndex = 0;
    void Awake() override { instance = this; }
    // The right-view height for a concave position: the stored pose's, and the camera's while it
    // looks from the right.
    void SetCameraPosition_ForCocave(float yHeight);
    void SetCameraPosition_ForConvex(float yLeftHeight, float yRightHeight);
    void SetParallexSpeed_ForConcave(float speed);
    void SetAndStoreParallexSpeed_ForConvex(float leftSpeed, float rightSpeed);
    // Bound to the view buttons: which inset camera and caption the view takes, and whether the
    // mouse may turn the camera up and down there.
    void SetCameraLeftRightInsetCameraAndView();
    void ToggleInsetMainOrOppositeViewCam(bool trueMainCamFalseOppositeCam);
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
class CameraInsetManager : public engine::Behaviour {
  public:
    static inline engine::Ref<CameraInsetManager> instance;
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
    void Awake() override { instance = this; }
    void Update() override;
    void LTFR_Set_InsetCam(int indexLTFR);
    void SetCameraRightTransform(engine::GameObject* pose);
    void SetFrontTargetPositionOfInsetCamera(engine::GameObject* pose) { frontCamPos_Concave = pose; }
    void SetInsetCamToBeControlled_ForConcave();
    void SetInsetCamToBeControlled_ForConvex();
    void SetInsetCam_NOT_ToBeControlled();
    void SetInsetCamFieldOfView(float f);
    // The inset camera draws only while the inset view is shown, in place of the drawn picture.
    void ShowInsetCamera(bool on);
    // The main-camera pose of the right view and the inset's front pose that an everyday object gives.
    void TakeObjectPoses(MirrorExperimentType experiment, RealLifeObjectType object);
};

// The two inset panels: the rough stage's and the real stage's.
class InsetViewController : public engine::Behaviour {
  public:
    static inline engine::Ref<InsetViewController> instance;
    engine::Ref<engine::GameObject> roughFocal_Inset, realFocal_Inset;
    bool isShowingInsetView = true, trueRouhInsetFalseRealInset = true;
    void Awake() override { instance = this; }
    void OnEnable() override;
    void ToggleInsetView(bool isShowInsetView);
    void Button_ToggleInsetView();
    void CheckForInsetActivation();
};

}  // namespace FocalLengthOfMirrors
