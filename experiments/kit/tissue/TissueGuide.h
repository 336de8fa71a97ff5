#pragma once
// The explorer's guided mode (a module's P_InstructionScript): it locks every control of the
// explorer, then unlocks exactly the control the current instruction card asks for, opens screens
// where a card says so and switches which labels can be clicked. The cards, their order and their
// Next belong to the scene's instruction cards; their Next calls bind the step operations
// (Ins_Zero ... Ins_TwentyThree) in the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/TissueProfile.h"

namespace engine {
class Button;
class Camera;
class Collider;
}  // namespace engine

namespace kit {

class OrbitZoomCamera;
class TissueExplorer;
class ViewSwitch;

class TissueGuide : public engine::Behaviour {
  public:
    TissueProfile settings;
    // Looked up on the first frame: the explorer on this object, its camera and the camera's
    // orbit and view switch.
    engine::Ref<engine::GameObject> uImanager;
    engine::Ref<TissueExplorer> buttonsScript;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<OrbitZoomCamera> mouseMovement;
    engine::Ref<ViewSwitch> cameraSwitch;

    engine::Ref<engine::Collider> m_label1, m_label2, m_label3, m_label4;
    engine::Ref<engine::Collider> p_label1, p_label2, p_label3;
    engine::Ref<engine::Collider> simple_label1, simple_label2, simple_label3;
    engine::Ref<engine::Collider> complex_label1, complex_label2;
    engine::Ref<engine::Button> leftBtn, rightBtn, topBtn, frontBtn;

    void Start() override;

    void Set_M_labels_ActiveState(bool a, bool b, bool c, bool d);
    void Set_P_labels_ActiveState(bool a, bool b, bool c);
    void Set_Simple_labels_ActiveState(bool a, bool b, bool c);
    void Set_Complex_labels_ActiveState(bool a, bool b);
    void Disable_Labels();
    void Enable_Labels();
    void Enable_Required_Labels();
    void Activate_M_Label1();
    void Activate_M_Label2();
    void Activate_M_Label3();
    void Activate_M_Label4();

    void DisableAllButtons();
    void CameraBtnActiveState(bool left, bool right, bool top, bool front);
    void EnableBackBtn();
    void DisableBackBtn();
    void EnableToggleBtn();
    void DisableToggleBtn();
    void EnableMouseMovement();
    void DisableMouseMovement();
    void Change_ChildBtns_interactable_State();
    void ChildButtonParent_activeState();
    void GOTO_next_instruction();
    void L_Interactable();
    void F_Interactable();

    void InstructionStart();
    engine::Routine WaitFor_L_interactable();
    void Ins_Zero();
    void Ins_One();
    void Ins_Two();
    void Ins_Three();
    void Ins_Four();
    void Ins_Five();
    void Ins_Six();
    void Ins_Seven();
    void Ins_Eight();
    void Ins_Nine();
    void Ins_Ten();
    void Ins_Eleven();
    void Ins_Twelve();
    void Ins_Thirteen();
    void Ins_Fourteen();
    void Ins_Fifteen();
    void Ins_Sixteen();
    void Ins_Seventeen();
    void Ins_Eighteen();
    void Ins_Nineteen();
    void Ins_Twenty();
    void Ins_TwentyOne();
    void Ins_TwentyTwo();
    void Ins_TwentyThree();

  private:
    void Lookups();
    void OpenMeristemScreen(int index);
    // Adds `op` as a click listener of `button` once: a card shown again (or the routine run
    // again) must not make one press run the step twice.
    void ChainOnce(engine::Button* button, engine::Ref<engine::Button>& on, int& id,
                   void (TissueGuide::*op)());
    void ShowScreen(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
    int leftChain_ = 0, frontChain_ = 0, parentChain_ = 0, childChain_ = 0;
    engine::Ref<engine::Button> leftChainOn_, frontChainOn_, parentChainOn_, childChainOn_;
};

}  // namespace kit
