#pragma once
// Guided mode of the module's three scenes: while the instruction cards run, only the control the
// current card is about can be used. One class switches the scene's controls (the four view
// buttons, the zoom slider and buttons, the orbit camera, back and reset, and a scene's own); its
// three copies (the fertilisation, asexual and organs scenes) differ in the controls they have, as
// their `Copy` says.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/reproduction_module/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Slider;
}  // namespace engine

namespace Reproduction_Module {

class ButtonsScript;

class GuidedControls : public engine::Behaviour {
  public:
    enum class Copy { Fertilisation, Asexual, Organs };
    Copy copy = Copy::Organs;

    engine::Ref<engine::Button> leftBtn, rightBtn, topBtn, frontBtn, backBtn, resetBtn, backToScreenB;
    engine::Ref<engine::Button> parentBtn, childBtn1, childBtn2, zoomInBtn, zoomOutBtn, instructionNext;
    engine::Ref<engine::Slider> camSlider;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<kit::OrbitZoomCamera> mouseMovement;
    int defaultZoom = 60;
    bool isInstructionsOn = false;

    void Awake() override;

    // The ten switches, in this order: left, right, top, front, parent, child1, child2, back,
    // reset, slider; a copy applies those it has a control for.
    void ActiveBtnState(bool left, bool right, bool top, bool front, bool parent, bool child1, bool child2,
                        bool back, bool reset, bool slider);
    void CameraMoveActiveState(bool scroll, bool move, bool enabled);

    virtual void InstructionStarted();
    void InstructionEnded() { isInstructionsOn = false; }
    void DeactivateAllBtns();
    void ActivateAllBtns();
    void L_interactable();
    void F_interactable();
    void All_CamBtn_interactable();
    void EnableScroll();
    void DisableScroll();
    void EnableCamMovement();
    void InstructionBack();
    virtual void EnableBackBtn();
    virtual void DisableBackBtn();
    void Zoom();

    // The fields and operations every copy has, registered under a copy's class (`c` its builder).
    template <class Builder>
    static Builder& Fields(Builder& c) {
        using G = GuidedControls;
        return c.Field("leftBtn", &G::leftBtn)
            .Field("rightBtn", &G::rightBtn)
            .Field("topBtn", &G::topBtn)
            .Field("frontBtn", &G::frontBtn)
            .Field("backBtn", &G::backBtn)
            .Field("resetBtn", &G::resetBtn)
            .Field("zoomInBtn", &G::zoomInBtn)
            .Field("zoomOutBtn", &G::zoomOutBtn)
            .Field("camSlider", &G::camSlider)
            .Field("mainCam", &G::mainCam)
            .Field("instructionNext", &G::instructionNext)
            .Field("defaultZoom", &G::defaultZoom)
            .Field("isInstructionsOn", &G::isInstructionsOn)
            .Method("ActiveBtnState", &G::ActiveBtnState)
            .Method("CameraMoveActiveState", &G::CameraMoveActiveState)
            .Method("InstructionStarted", &G::InstructionStarted)
            .Method("InstructionEnded", &G::InstructionEnded)
            .Method("DeactivateAllBtns", &G::DeactivateAllBtns)
            .Method("ActivateAllBtns", &G::ActivateAllBtns)
            .Method("L_interactable", &G::L_interactable)
            .Method("F_interactable", &G::F_interactable)
            .Method("All_CamBtn_interactable", &G::All_CamBtn_interactable)
            .Method("EnableScroll", &G::EnableScroll)
            .Method("DisableScroll", &G::DisableScroll)
            .Method("EnableCamMovement", &G::EnableCamMovement)
            .Method("InstructionBack", &G::InstructionBack)
            .Method("EnableBackBtn", &G::EnableBackBtn)
            .Method("DisableBackBtn", &G::DisableBackBtn)
            .Method("Zoom", &G::Zoom);
    }

  protected:
    void SetBack(bool on);
    void ZoomButtons(bool on);

  private:
    engine::Routine WaitForInstruction();
    // The listener ids added to the view buttons by the camera lesson (each added once).
    int leftLesson_ = -1;
    bool frontLessonAdded_ = false;
};

// The fertilisation scene's copy: it also works the autoplay buttons of the three cycles.
class BeginingInstruction : public Lab::Thin<BeginingInstruction, GuidedControls, "BeginingInstruction"> {
  public:
    engine::Ref<engine::Button> auto1, auto1Again, auto2, auto2Again, auto3, auto3Again;
    BeginingInstruction() { copy = Copy::Fertilisation; }

    void Auto();
    void Auto2();
    void Auto3();
    void Lady5Cycle1();
    void Bird5Cycle2();
    void Lady5Cycle3();
    void OnClickFemale() {}
};

// The asexual scene's copy (its back is two buttons).
class Instruction_ : public Lab::Thin<Instruction_, GuidedControls, "Instruction_"> {
  public:
    Instruction_() { copy = Copy::Asexual; }
};

// The organs scene's copy: the explorer's parent and child buttons, its label button and the
// clickable organs.
class SexualInstructionScript : public Lab::Thin<SexualInstructionScript, GuidedControls, "SexualInstructionScript"> {
  public:
    engine::Ref<ButtonsScript> buttonsScript;
    std::vector<engine::Ref<engine::GameObject>> clickables;
    engine::Ref<engine::GameObject> backFirstScreenB;
    SexualInstructionScript() { copy = Copy::Organs; }

    void Awake() override;
    void InstructionStarted() override;
    void ParentDisable();
    void EnableParent();
    void EnableMaleParent();
    void EnableFemaleParent();
    void ParentSelected();
    void MaleChildSelected();
    void EnableBackBtn() override;
    void DisableBackBtn() override;
    void DisableClickableObjects();
    void EnableClickableObjects();
    void DisableToggle();
    void EnableToggle();

  private:
    void Clickables(bool on);
    bool maleParentAdded_ = false;
};

}  // namespace Reproduction_Module
