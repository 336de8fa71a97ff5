// Human reproduction's classes, by the names its scenes use ("Reproduction_Module.ButtonsScript").
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/reproduction_module/Guided.h"
#include "experiments/biology/reproduction_module/Organs.h"

using namespace Reproduction_Module;

QUILLET_REGISTER(Reproduction_ModuleModule) {
    Explorer::Register();
    kit::RegisterThin<Lab, videoScript, PlayVideo, VideoPlayerInitControl, CameraMouseControll, LabelsLookAtCamera,
                      SceneSwitch>();

    kit::ClassOf<Lab, ButtonsScript>()
        .Field("nameTab", &ButtonsScript::nameTab)
        .Field("parentButtonObj", &ButtonsScript::parentButtonObj)
        .Field("childButtonObj", &ButtonsScript::childButtonObj)
        .Field("mainCam", &ButtonsScript::mainCam)
        .Field("init_slider_val", &ButtonsScript::init_slider_val)
        .Field("min_slider_val", &ButtonsScript::min_slider_val)
        .Field("max_slider_val", &ButtonsScript::max_slider_val)
        .Field("secondScreen_minsliderval", &ButtonsScript::secondScreen_minsliderval)
        .Field("secondScreen_maxsliderval", &ButtonsScript::secondScreen_maxsliderval)
        .Field("slider", &ButtonsScript::slider)
        .Field("maleOrganParent", &ButtonsScript::maleOrganParent)
        .Field("femaleOrganParent", &ButtonsScript::femaleOrganParent)
        .Field("male_screen_1_obj", &ButtonsScript::male_screen_1_obj)
        .Field("female_screen_1_obj", &ButtonsScript::female_screen_1_obj)
        .Field("male_screen_2_obj", &ButtonsScript::male_screen_2_obj)
        .Field("female_screen_2_obj", &ButtonsScript::female_screen_2_obj)
        .Field("male_screen_3_obj", &ButtonsScript::male_screen_3_obj)
        .Field("female_screen_3_obj", &ButtonsScript::female_screen_3_obj)
        .Field("cameraViewButtons", &ButtonsScript::cameraViewButtons)
        .Field("backBtn", &ButtonsScript::backBtn)
        .Field("chemistryLabEnvironment", &ButtonsScript::chemistryLabEnvironment)
        .Field("bioLabenvironment", &ButtonsScript::bioLabenvironment)
        .Field("labelButton", &ButtonsScript::labelButton)
        .Field("instructionScript", &ButtonsScript::instructionScript)
        .Field("guidancePanel", &ButtonsScript::guidancePanel)
        .Field("backToScreenB", &ButtonsScript::backToScreenB)
        .Method("MaleRepro_Btn", &ButtonsScript::MaleRepro_Btn)
        .Method("FemaleRepro_Btn", &ButtonsScript::FemaleRepro_Btn)
        .Method("Screen1_Obj", &ButtonsScript::Screen1_Obj)
        .Method("Screen2_Obj", &ButtonsScript::Screen2_Obj)
        .Method("Display3ToDisplay2_Btn", &ButtonsScript::Display3ToDisplay2_Btn)
        .Method("Display2ToDisplay1_Btn", &ButtonsScript::Display2ToDisplay1_Btn)
        .Method("Display1ToMain_Btn", &ButtonsScript::Display1ToMain_Btn)
        .Method("Reset", &ButtonsScript::Reset)
        .Method("InstructionReset", &ButtonsScript::InstructionReset)
        .Method("ParentBtn", &ButtonsScript::ParentBtn)
        .Method("Guidance_On", &ButtonsScript::Guidance_On)
        .Method("Guidance_Off", &ButtonsScript::Guidance_Off)
        .Method("CamReset", &ButtonsScript::CamReset);
    auto sexual = kit::ClassOf<Lab, SexualInstructionScript>();
    GuidedControls::Fields(sexual)
        .Field("parentBtn", &SexualInstructionScript::parentBtn)
        .Field("childBtn1", &SexualInstructionScript::childBtn1)
        .Field("childBtn2", &SexualInstructionScript::childBtn2)
        .Field("buttonsScript", &SexualInstructionScript::buttonsScript)
        .Field("clickables", &SexualInstructionScript::clickables)
        .Field("backFirstScreenB", &SexualInstructionScript::backFirstScreenB)
        .Method("ParentDisable", &SexualInstructionScript::ParentDisable)
        .Method("EnableParent", &SexualInstructionScript::EnableParent)
        .Method("EnableMaleParent", &SexualInstructionScript::EnableMaleParent)
        .Method("EnableFemaleParent", &SexualInstructionScript::EnableFemaleParent)
        .Method("ParentSelected", &SexualInstructionScript::ParentSelected)
        .Method("MaleChildSelected", &SexualInstructionScript::MaleChildSelected)
        .Method("DisableClickableObjects", &SexualInstructionScript::DisableClickableObjects)
        .Method("EnableClickableObjects", &SexualInstructionScript::EnableClickableObjects)
        .Method("DisableToggle", &SexualInstructionScript::DisableToggle)
        .Method("EnableToggle", &SexualInstructionScript::EnableToggle);
    auto asexual = kit::ClassOf<Lab, Instruction_>();
    GuidedControls::Fields(asexual).Field("backToScreenB", &Instruction_::backToScreenB);
    auto fertilisation = kit::ClassOf<Lab, BeginingInstruction>();
    GuidedControls::Fields(fertilisation)
        .Field("auto1", &BeginingInstruction::auto1)
        .Field("auto1Again", &BeginingInstruction::auto1Again)
        .Field("auto2", &BeginingInstruction::auto2)
        .Field("auto2Again", &BeginingInstruction::auto2Again)
        .Field("auto3", &BeginingInstruction::auto3)
        .Field("auto3Again", &BeginingInstruction::auto3Again)
        .Method("Auto", &BeginingInstruction::Auto)
        .Method("Auto2", &BeginingInstruction::Auto2)
        .Method("Auto3", &BeginingInstruction::Auto3)
        .Method("Lady5Cycle1", &BeginingInstruction::Lady5Cycle1)
        .Method("Bird5Cycle2", &BeginingInstruction::Bird5Cycle2)
        .Method("Lady5Cycle3", &BeginingInstruction::Lady5Cycle3)
        .Method("OnClickFemale", &BeginingInstruction::OnClickFemale);
    kit::ClassOf<Lab, ObjectClick>()
        .Field("parent", &ObjectClick::parent)
        .Field("buttonsScript", &ObjectClick::buttonsScript)
        .Method("HighlightPart", &ObjectClick::HighlightPart)
        .Method("UnhighlightPart", &ObjectClick::UnhighlightPart);
    kit::ClassOf<Lab, DifferentViewScript>()
        .Field("topView", &DifferentViewScript::topView)
        .Field("rightView", &DifferentViewScript::rightView)
        .Field("leftView", &DifferentViewScript::leftView)
        .Field("frontView", &DifferentViewScript::frontView)
        .Field("mainCamera", &DifferentViewScript::mainCamera)
        .Method("TopView", &DifferentViewScript::TopView)
        .Method("RightView", &DifferentViewScript::RightView)
        .Method("LeftView", &DifferentViewScript::LeftView)
        .Method("FrontView", &DifferentViewScript::FrontView);
    kit::ClassOf<Lab, ZoomInOut>().Method("zoomIn", &ZoomInOut::zoomIn).Method("zoomOut", &ZoomInOut::zoomOut);
    kit::ClassOf<Lab, ReturnPosition>().Method("resetPosition", &ReturnPosition::resetPosition);
    kit::ClassOf<Lab, Reset>().Field("parent", &Reset::parent).Method("SetChildFalse", &Reset::SetChildFalse);
    kit::ClassOf<Lab, ResetScene>().Method("RestartScene", &ResetScene::RestartScene);
    kit::ClassOf<Lab, UI_Manager>().Field("cam", &UI_Manager::cam).Method("camViewReset", &UI_Manager::camViewReset);
}
