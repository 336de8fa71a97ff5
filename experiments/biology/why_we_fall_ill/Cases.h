#pragma once
// A case's chain of panels (the doctor, the report, the place, the assessment, its result, the
// final report) stepped forward and back, and the tour's gates on the module's buttons and camera.
#include "engine/core/GameObject.h"
#include "experiments/biology/why_we_fall_ill/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Slider;
}  // namespace engine

namespace Why_We_Fall_Ill {

// The panels open one over the other; the back button closes the top one and shows the one
// under it again, and from the first leaves the chain for the case's tab bar.
class BackButton : public Lab::Thin<BackButton, engine::Behaviour, "BackButton"> {
  public:
    engine::Ref<engine::GameObject> AllPanel, tabsParent, backScreenB;
    engine::Ref<engine::GameObject> doctorSetupPanel, reportViewPanel, MallViewPanel, assesmentPanel,
        assesmentResultPanel, finalReportPanel;
    bool doctorSetupPanel_Check = false, reportViewPanel_Check = false, MallViewPanel_Check = false,
         assesmentPane_Check = false, assesmentResultPanel_Check = false, finalReportPanel_Check = false;

    void doctorsetup();
    void reportView();
    void MallView();
    void assesmentView();
    void assesmentResultView();
    void finalReport();
    void Back_Button();
    void deactivateAllPanel();
    void falseAllBools();

  private:
    void Open(int k);
    void SayWhereBackLeads();
};

// The tour's gates: each card frees the one button or camera control it asks for and locks the
// others. The I_ gates act only while the tour runs; the camera gates at any time.
class Instruction_Manager : public Lab::Thin<Instruction_Manager, engine::Behaviour, "Instruction_Manager"> {
  public:
    engine::Ref<engine::Button> zoomInBtn, zoomOutBtn;
    engine::Ref<engine::Slider> camSlider;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<Organism::MouseMovement> mouseMovement;  // on the main camera's object, found when made
    int defaultZoom = 60;
    engine::Ref<engine::Button> case1, case2, case3, reportBtn, ViewSceneBtn, HintDoneBtn, Dirty1Btn, backBtn,
        resetBtn, case1TopicBtn;
    bool isInstructionsOn = false;
    engine::Ref<engine::GameObject> Guidance_Panel;
    engine::Ref<engine::GameObject> objective;  // the camera tour's objective card
    bool objectiveUnderHelp = false;            // Help hid it, and its OK brings it back

    void Awake() override;
    void InstructionStarted();
    void InstructionEnded();
    void GuidancePanel();
    void CloseGuidancePanel();
    void EnableScroll();
    void DisableScroll();
    void EnableCamMovement();
    void DisableCamMovement();
    void D_Zoom();
    void ActivateAllBtns();
    void DeactivateAllBtns();
    void I_case1Btn();
    void I_ReportBtn();
    void I_ViewSceneBtn();
    void I_HintDoneBtn();
    void I_DirtyBtn();
    void I_BackBtn();
    void I_ResetBtn();

    void ActivateBtnState(bool B_case1, bool B_case2, bool B_case3, bool B_reportview, bool B_ViewSceneBtn,
                          bool B_HintDoneBtn, bool B_Dirty1Btn, bool B_backBtn, bool B_resetBtn);
    void CameraMoveActiveState(bool scroll, bool move, bool isEnabled);

  private:
    // Only that one of the nine gated buttons usable, while the tour runs.
    void OnlyDuringTour(int which);
    void ZoomControls(bool slider, bool buttons);
};

}  // namespace Why_We_Fall_Ill
