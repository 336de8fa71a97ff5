// Human reproduction's classes, by the names its scenes use ("Reproduction_Module.ButtonsScript").
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshOutline.h"
#include "experiments/biology/reproduction_module/Asexual.h"
#include "experiments/biology/reproduction_module/Guided.h"
#include "framework/instructions/InstructionsManager.h"
#include "experiments/biology/reproduction_module/Organs.h"

using namespace Reproduction_Module;

// The ClassOf chains below pair a name string with a member pointer; they make no object of these
// classes and call none of the methods they list. The two halves fail differently: a wrong pointer
// stops the build, while a changed string still compiles and simply stops matching the name the
// scenes use. A C++ member can therefore be renamed as long as its string stays as it was, odd
// spelling included. The pointers are taken outside the classes, so a bound member has to be
// accessible from here.
QUILLET_REGISTER(Reproduction_ModuleModule) {
    Explorer::Register();
    // Six classes share this one call, and it names no field or method for them. To bind a member
    // of one of them by name, give that class a ClassOf chain like those that follow.
    kit::RegisterThin<Lab, videoScript, PlayVideo, VideoPlayerInitControl, CameraMouseControll, LabelsLookAtCamera,
                      SceneSwitch>();

    // The class name is not written in the chain; for the types in Organs.h it is the last
    // argument of Lab::Thin. nameTabTxt, ActiveState and BindBack are public too but have no entry
    // here, so this chain gives a scene no way to set or call them. The methods it does list take
    // no arguments, whereas ActiveState wants six bools and BindBack an enum value. The integer
    // fields begin with the header's defaults, for example 50 with a range of 20 to 80, until
    // something assigns them.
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
    // The builder is kept in a variable because GuidedControls::Fields takes it as an argument and
    // returns something the class's own entries can be chained onto. The same helper serves
    // SexualInstructionScript, Instruction_ and BeginingInstruction, so an edit inside it reaches
    // all three.
    auto sexual = kit::ClassOf<Lab, SexualInstructionScript>();
    // Only the entries particular to this class are spelled out. The method strings do not follow
    // one word order: ParentDisable stands against EnableParent, while DisableToggle stands
    // against EnableToggle, so copy a string instead of deriving it from its opposite.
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
    // Instruction_ adds one field to the shared ones and no method in this chain. ButtonsScript
    // lists a backToScreenB as well, but an entry belongs to the class whose chain it sits in, so
    // the two are separate references.
    GuidedControls::Fields(asexual).Field("backToScreenB", &Instruction_::backToScreenB);
    auto fertilisation = kit::ClassOf<Lab, BeginingInstruction>();
    // The numbering differs between fields and methods: the fields run auto1, auto2, auto3, each
    // with an Again twin, while the methods run Auto, Auto2, Auto3, the first without a digit.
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
    // HighlightPart and UnhighlightPart are the same functions that OnMouseOver and OnMouseExit
    // forward to, so calling them by name lights and unlights the part just as the pointer does.
    // The mouse handlers are overrides and get no entry. instructionScript has none either, unlike
    // parent and buttonsScript, so its value has to come from code and not from this chain.
    kit::ClassOf<Lab, ObjectClick>()
        .Field("parent", &ObjectClick::parent)
        .Field("buttonsScript", &ObjectClick::buttonsScript)
        .Method("HighlightPart", &ObjectClick::HighlightPart)
        .Method("UnhighlightPart", &ObjectClick::UnhighlightPart);
    // Field and method names differ only in the case of the first letter: topView is the object
    // holding the pose, and TopView is the call that passes it to PutAt. A new view needs both
    // entries as well as the forwarding method in the header.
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
    // The slider reference zoom has no Field entry, so this chain offers no name to fill it by,
    // and both methods are bound without it.
    kit::ClassOf<Lab, ZoomInOut>().Method("zoomIn", &ZoomInOut::zoomIn).Method("zoomOut", &ZoomInOut::zoomOut);
    // originalPosition is public but not bound, so it is runtime state as far as this chain goes,
    // not a value to be entered in a scene.
    kit::ClassOf<Lab, ReturnPosition>().Method("resetPosition", &ReturnPosition::resetPosition);
    // This Reset is a class with a parent reference; the "Reset" string in the ButtonsScript chain
    // is a method of that class. The two do not meet, because a method name is listed under its
    // own class.
    kit::ClassOf<Lab, Reset>().Field("parent", &Reset::parent).Method("SetChildFalse", &Reset::SetChildFalse);
    // The class declares nothing but this method, so there is no reference to wire up before it
    // can be called.
    kit::ClassOf<Lab, ResetScene>().Method("RestartScene", &ResetScene::RestartScene);
    // cam refers to the Camera component itself, while mainCam in ButtonsScript and mainCamera in
    // DifferentViewScript refer to a GameObject, so the three references are not interchangeable.
    kit::ClassOf<Lab, UI_Manager>().Field("cam", &UI_Manager::cam).Method("camViewReset", &UI_Manager::camViewReset);

    // The asexual stories.
    kit::ClassOf<Lab, Binary>()
        .Field("eyeButton", &Binary::eyeButton)
        .Field("_Instruction", &Binary::_Instruction)
        .Field("refInstraction", &Binary::refInstraction)
        .Field("_Sample", &Binary::_Sample)
        .Method("PlayAnim", &Binary::PlayAnim)
        .Method("returnAnim", &Binary::returnAnim);
    // Nearly the same list as Binary, but the method is playAnim here and PlayAnim there, so a
    // binding copied from one class to the other needs its first letter changed. The unqualified
    // Budding is a different type from slide::Budding, which has its own chain at the end.
    kit::ClassOf<Lab, Budding>()
        .Field("eyeButton", &Budding::eyeButton)
        .Field("_Instruction", &Budding::_Instruction)
        .Field("refInstraction", &Budding::refInstraction)
        .Field("_Sample", &Budding::_Sample)
        .Method("playAnim", &Budding::playAnim)
        .Method("returnAnim", &Budding::returnAnim);
    // Several names here are easy to confuse. playPause is a field and PlayPause a method;
    // animPanel and animPanel4 are fields but animPanels is a method; goat1Placeholder has a small
    // h where goat2PlaceHolder has a capital one.
    kit::ClassOf<Lab, wait_for_second>()
        .Field("anim1Panel", &wait_for_second::anim1Panel)
        .Field("newAnimPanel", &wait_for_second::newAnimPanel)
        .Field("heading", &wait_for_second::heading)
        .Field("animPanel", &wait_for_second::animPanel)
        .Field("animPanel4", &wait_for_second::animPanel4)
        .Field("playPause", &wait_for_second::playPause)
        .Field("Messages", &wait_for_second::Messages)
        .Field("goat1", &wait_for_second::goat1)
        .Field("goat2", &wait_for_second::goat2)
        .Field("goat1Button", &wait_for_second::goat1Button)
        .Field("goat2Button", &wait_for_second::goat2Button)
        .Field("goat1Placeholder", &wait_for_second::goat1Placeholder)
        .Field("goat2PlaceHolder", &wait_for_second::goat2PlaceHolder)
        .Field("cameraViewButtons", &wait_for_second::cameraViewButtons)
        .Field("tabsContainer", &wait_for_second::tabsContainer)
        .Field("backToFirstScreen", &wait_for_second::backToFirstScreen)
        .Field("resetB", &wait_for_second::resetB)
        .Field("ParentSheepButton", &wait_for_second::ParentSheepButton)
        .Field("ChildShip", &wait_for_second::ChildShip)
        .Field("videoPanel", &wait_for_second::videoPanel)
        .Field("isPlay", &wait_for_second::isPlay)
        .Method("DisableElements", &wait_for_second::DisableElements)
        .Method("animPanels", &wait_for_second::animPanels)
        .Method("Panel4", &wait_for_second::Panel4)
        .Method("ShowChildSheep", &wait_for_second::ShowChildSheep)
        .Method("PlayPause", &wait_for_second::PlayPause)
        .Method("ReloadScene", &wait_for_second::ReloadScene);
    kit::ClassOf<Lab, EggReleaseControl>()
        .Field("AnimBeginControl", &EggReleaseControl::AnimBeginControl)
        .Field("otherGoatEggControl", &EggReleaseControl::otherGoatEggControl)
        .Method("ReleaseEgg", &EggReleaseControl::ReleaseEgg)
        .Method("GoToNextPart", &EggReleaseControl::GoToNextPart);
    // Short names such as Animation, Box and Reset work unqualified because the file opens only
    // Reproduction_Module with a using directive. Opening the engine namespace as well could make
    // such a name ambiguous.
    kit::ClassOf<Lab, Animation>()
        .Method("Panel4Egg3", &Animation::Panel4Egg3)
        .Method("ReturnEgg3", &Animation::ReturnEgg3)
        .Method("Panel5Goat1", &Animation::Panel5Goat1);
    kit::ClassOf<Lab, Box>().Field("box", &Box::box).Method("BoxOn", &Box::BoxOn).Method("BoxOff", &Box::BoxOff);
    // speed and speed1 are bound as two independent values, so setting one by name leaves the
    // other as it was.
    kit::ClassOf<Lab, CenteeMove>()
        .Field("targetEnd", &CenteeMove::targetEnd)
        .Field("targetStart", &CenteeMove::targetStart)
        .Field("speed", &CenteeMove::speed)
        .Field("speed1", &CenteeMove::speed1)
        .Method("OnEntry", &CenteeMove::OnEntry)
        .Method("OnExit", &CenteeMove::OnExit);
    using M = Intruction_Manager;
    // The alias only shortens the member pointers; the type is Intruction_Manager, distinct from
    // the Instruction_ registered earlier. Suffixes differ between fields and methods: nextButton1
    // and nextButton2 are fields, while the methods are I_NextButton and I_NextButton2, with no 1
    // on the first.
    kit::ClassOf<Lab, M>()
        .Field("displayMenu", &M::displayMenu)
        .Field("asexualReproductionButton", &M::asexualReproductionButton)
        .Field("binnaryButton", &M::binnaryButton)
        .Field("buddingButton", &M::buddingButton)
        .Field("cloningButton", &M::cloningButton)
        .Field("nextButton1", &M::nextButton1)
        .Field("PreviousButton1", &M::PreviousButton1)
        .Field("nextButton2", &M::nextButton2)
        .Field("PreviousButton2", &M::PreviousButton2)
        .Field("BackButton", &M::BackButton)
        .Field("resetButton", &M::resetButton)
        .Field("WGoat", &M::WGoat)
        .Field("BGoat", &M::BGoat)
        .Field("tubeButton", &M::tubeButton)
        .Field("doneButton", &M::doneButton)
        .Field("refInstraction", &M::refInstraction)
        .Field("_Instruction", &M::_Instruction)
        .Method("MainScreen", &M::MainScreen)
        .Method("Display_asexual", &M::Display_asexual)
        .Method("I_asexual", &M::I_asexual)
        .Method("I_EyeButton", &M::I_EyeButton)
        .Method("I_NextButton", &M::I_NextButton)
        .Method("I_Previous", &M::I_Previous)
        .Method("I_Back", &M::I_Back)
        .Method("I_Budding", &M::I_Budding)
        .Method("I_EyeButton2", &M::I_EyeButton2)
        .Method("I_NextButton2", &M::I_NextButton2)
        .Method("I_Previous2", &M::I_Previous2)
        .Method("I_Back2", &M::I_Back2)
        .Method("I_Cloning", &M::I_Cloning)
        .Method("I_Bgoat", &M::I_Bgoat)
        .Method("I_Wgoat", &M::I_Wgoat)
        .Method("I_tube", &M::I_tube)
        .Method("I_DoneButton", &M::I_DoneButton)
        .Method("ToggleButton", &M::ToggleButton);
    using S = slide::Budding;
    // The alias keeps these pointers on slide::Budding. Writing Budding without the qualifier
    // would pick the other class, whose fields are different.
    kit::ClassOf<Lab, S>()
        .Field("active", &S::active)
        .Field("microScopeSetup", &S::microScopeSetup)
        .Field("animator", &S::animator)
        .Field("eye", &S::eye)
        .Field("eyeRegeneration", &S::eyeRegeneration)
        .Field("label", &S::label)
        .Field("labelsBtn", &S::labelsBtn)
        .Field("parentAndChildTabsAndLab", &S::parentAndChildTabsAndLab)
        .Field("slider", &S::slider)
        .Field("description", &S::description)
        .Field("model", &S::model)
        .Field("title", &S::title)
        .Field("spotlight", &S::spotlight)
        .Method("OnClickBudding", &S::OnClickBudding)
        .Method("ActivateEye", &S::ActivateEye)
        .Method("OnClickEye", &S::OnClickEye)
        .Method("GoBack", &S::GoBack);
}
