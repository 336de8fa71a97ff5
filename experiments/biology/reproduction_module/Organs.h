#pragma once
// The reproductive organs explorer: the male and female systems at three levels (the organ system,
// one organ, the germ cell), each with its title, its backdrop and its zoom range, the single back
// button always bound to the level above; the clickable organ parts that light up under the
// pointer and open the next level; and the scene's small helpers (fixed views, zoom steps, a
// position restorer, a child hider, the restart and a field-of-view reset).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/reproduction_module/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Material;
class Slider;
class Text;
}  // namespace engine

namespace Reproduction_Module {

class SexualInstructionScript;

class ButtonsScript : public Lab::Thin<ButtonsScript, engine::Behaviour, "ButtonsScript"> {
  public:
    engine::Ref<engine::GameObject> nameTab;
    engine::Ref<engine::Text> nameTabTxt;
    engine::Ref<engine::GameObject> parentButtonObj, childButtonObj, mainCam;
    int init_slider_val = 50, min_slider_val = 20, max_slider_val = 80;
    int secondScreen_minsliderval = 5, secondScreen_maxsliderval = 40;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> maleOrganParent, femaleOrganParent;
    engine::Ref<engine::GameObject> male_screen_1_obj, female_screen_1_obj, male_screen_2_obj, female_screen_2_obj,
        male_screen_3_obj, female_screen_3_obj;
    engine::Ref<engine::GameObject> cameraViewButtons;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::GameObject> chemistryLabEnvironment, bioLabenvironment;
    engine::Ref<engine::Button> labelButton;
    engine::Ref<SexualInstructionScript> instructionScript;
    engine::Ref<engine::GameObject> guidancePanel, backToScreenB;

    void Awake() override;

    void MaleRepro_Btn() { OpenSystem(true); }
    void FemaleRepro_Btn() { OpenSystem(false); }
    void Screen1_Obj();
    void Screen2_Obj();
    void Display3ToDisplay2_Btn();
    void Display2ToDisplay1_Btn();
    void Display1ToMain_Btn();
    void Reset();
    void InstructionReset();
    void ParentBtn();
    void Guidance_On();
    void Guidance_Off();
    void CamReset();
    void ActiveState(bool m_screen1, bool f_screen1, bool m_screen2, bool f_screen2, bool m_screen3, bool f_screen3);

    // The back button's one action, in place of the one before (none: the main menu's back does nothing).
    enum class Back { None, ToMain, ToSystem, ToOrgan };
    void BindBack(Back to);
    Back boundBack() const { return back_; }
    bool MaleShown() const;

  private:
    void OpenSystem(bool male);
    void Title(const char* male, const char* female);
    void ZoomRange(int low, int high);
    void SliderValue(int v);
    void Backdrop(bool bio, bool chemistry);
    Back back_ = Back::None;
    int backListener_ = -1, guidanceListener_ = -1;
};

// A clickable organ part: lit under the pointer, and a click opens the next level.
class ObjectClick : public Lab::Thin<ObjectClick, engine::Behaviour, "ObjectClick"> {
  public:
    engine::Ref<engine::GameObject> parent;  // the level object the part belongs to
    engine::Ref<ButtonsScript> buttonsScript;
    engine::Ref<SexualInstructionScript> instructionScript;

    void Awake() override;
    void OnMouseOver() override { HighlightPart(); }
    void OnMouseExit() override { UnhighlightPart(); }
    void OnMouseDown() override;
    void HighlightPart();
    void UnhighlightPart();
    bool lit() const { return lit_; }

  private:
    enum class Level { None, SystemMale, SystemFemale, OrganMale, OrganFemale };
    Level LevelOf() const;
    // The materials the part lights: its own copy, or for the female organ the first two shared ones.
    std::vector<std::shared_ptr<engine::Material>> Lit();
    void Light(bool on);
    bool lit_ = false;
    std::vector<std::pair<std::shared_ptr<engine::Material>, engine::Color>> was_;
    int toggleListener_ = -1;
};

class DifferentViewScript : public Lab::Thin<DifferentViewScript, engine::Behaviour, "DifferentViewScript"> {
  public:
    engine::Ref<engine::GameObject> topView, rightView, leftView, frontView, mainCamera;
    void TopView() { PutAt(topView); }
    void RightView() { PutAt(rightView); }
    void LeftView() { PutAt(leftView); }
    void FrontView() { PutAt(frontView); }

  private:
    void PutAt(const engine::Ref<engine::GameObject>& pose);
};

class ZoomInOut : public Lab::Thin<ZoomInOut, engine::Behaviour, "ZoomInOut"> {
  public:
    engine::Ref<engine::Slider> zoom;
    void Start() override;
    void zoomIn();
    void zoomOut();
};

class ReturnPosition : public Lab::Thin<ReturnPosition, engine::Behaviour, "ReturnPosition"> {
  public:
    engine::Vector3 originalPosition;
    void Start() override;
    void resetPosition();
};

class Reset : public Lab::Thin<Reset, engine::Behaviour, "Reset"> {
  public:
    engine::Ref<engine::GameObject> parent;
    void SetChildFalse();
};

// The restart button: it takes the app's way back to the experiment list (restoring what the lab
// changed), not a bare load of the app's first scene.
class ResetScene : public Lab::Thin<ResetScene, engine::Behaviour, "ResetScene"> {
  public:
    void RestartScene();
};

class UI_Manager : public Lab::Thin<UI_Manager, engine::Behaviour, "UI_Manager"> {
  public:
    engine::Ref<engine::Camera> cam;
    void camViewReset();
};

}  // namespace Reproduction_Module
