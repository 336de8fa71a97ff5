#pragma once
// The plant tissue explorer's screens (a module's ButtonsScript): from the main screen the student
// opens the meristematic or the permanent branch (a plant model with clickable labels), a label
// opens a detail or group screen, a part of a group's mesh opens a final screen, and the back,
// cross and reset buttons walk back. The back and cross buttons each carry one handler of the
// explorer's, replaced as the screens change (the scene's listeners and those other components
// add stay). In guided mode (set by
// the companion TissueGuide) some returns also unlock or lock buttons and labels.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/TissueProfile.h"

namespace engine {
class Button;
class Camera;
class Slider;
class Text;
}  // namespace engine

namespace framework {
class LabelsManager;
}

namespace kit {

class GuardCellLoop;
class TissueGuidance;
class TissueGuide;

class TissueExplorer : public engine::Behaviour {
  public:
    TissueProfile settings;

    engine::Ref<engine::GameObject> main_Meristem_Obj, main_Permanent_Obj;
    engine::Ref<engine::GameObject> nameLabel;
    engine::Ref<engine::Text> nameLabelTxt;
    int init_slider_val = 50;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::GameObject> environmentObj;
    engine::Ref<engine::GameObject> parent_btn, child_btn;
    engine::Ref<engine::Button> childBtn1, childBtn2;
    engine::Ref<engine::GameObject> simple_mesh, complex_mesh, guard_mesh;
    engine::Ref<engine::Button> backBtn, crossBtn, resetBtn, toggleLabelBtn;
    engine::Ref<engine::GameObject> cameraViewBtn;
    std::vector<engine::Ref<engine::GameObject>> m_Tissues;
    engine::Ref<engine::GameObject> m_Tissues_PlantObj;
    std::vector<engine::Ref<engine::GameObject>> p_Tissues;
    engine::Ref<engine::GameObject> p_Tissues_PlantObj;
    std::vector<engine::Ref<engine::GameObject>> simple_p_tissues, complex_p_tissues;
    engine::Ref<engine::GameObject> permanent_Cell;
    engine::Ref<engine::Button> instructionNext;
    bool isInstructionsOn = false;
    engine::Ref<TissueGuide> instructionScript;
    engine::Ref<GuardCellLoop> animateScript;
    engine::Ref<TissueGuidance> guidanceScript;
    engine::Ref<framework::LabelsManager> labelsManager;
    int p_back_counter = 0;
    engine::Ref<engine::GameObject> backApplicationB;

    // The entries each list must hold: the screens the operations address.
    static constexpr int kMeristemScreens = 4, kPermanentScreens = 3, kSimpleScreens = 3, kComplexScreens = 2;

    // The scene's one explorer (the labels and parts find it so), or null.
    static TissueExplorer* InScene();

    void Awake() override;

    void M_Tissues_Btn();
    void P_Tissues_Btn();
    void Parent_Guidance_OnBtn();
    void Reset_Btn();
    void M_Reset();
    void P_Reset();
    void M_ScreenToTree_backbtn();
    void P_ScreenToTree_backbtn();
    void TreeScreen1ToMain_backBtn();
    void FinalToSimpleScreen_bckbtn();
    void FinalToComplexScreen_bckbtn();
    void FinalToGuardScreen_bckbtn();
    void InstructionBegin();
    void ObjectName(std::string name);
    void CamReset();
    void SetCamMovementLimit(float value);
    void M_T_ActiveState(bool a, bool b, bool c, bool d);
    void P_T_ActiveState(bool a, bool b, bool c);
    void Simple_PT_ActiveState(bool a, bool b, bool c);
    void Complex_PT_ActiveState(bool a, bool b);

    // The labels' and parts' shared moves: a label or part click first presses the instructions'
    // Next (in every mode); a label opens a meristem detail or a permanent group screen.
    void PressInstructionNext();
    void M_ChooseLabel(engine::GameObject* screen);
    void P_ChooseLabel(engine::GameObject* screen);
    // Which run-time handler the back and cross buttons carry now (for tests and the guide).
    using Operation = void (TissueExplorer::*)();
    Operation BackHandler() const { return backHandler_; }
    Operation CrossHandler() const { return crossHandler_; }
    void SetBackButton(Operation op);
    void SetCrossButton(Operation op);

    // Entry `index` of a screen list, or null (a short list is reported once at load).
    static engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index);

  private:
    void SetHandler(engine::Button* button, Operation op, Operation& held, int& id);
    void ShowCaption(const std::string& caption);
    void ShowReturns(bool on);
    void ShowLabelsButton(bool on);
    // The tree in sight shows or hides its labels as the labels button last left them: the button
    // reaches only the labels in sight at its press, not the other tree's.
    void LabelsAsTheButtonSays();
    void LockBack(bool interactable);
    void OpenBranch(bool meristem);
    void FinalToGroup(const std::vector<engine::Ref<engine::GameObject>>& finals, engine::GameObject* mesh,
                      const std::string& caption, const std::string& log);
    Operation backHandler_ = nullptr, crossHandler_ = nullptr;
    int backListener_ = 0, crossListener_ = 0;
};

}  // namespace kit
