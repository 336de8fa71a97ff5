// The mirrors lab's classes, by the names its scene uses ("Mirrors.MainController").
#include "engine/anim/Animator.h"
#include "engine/assets/TextureCodec.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/mirrors/CamController.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/HeadLight.h"
#include "experiments/physics/mirrors/InstructionMode.h"
#include "experiments/physics/mirrors/LabFrame.h"
#include "experiments/physics/mirrors/RayBench.h"
#include "experiments/physics/mirrors/Scenarios.h"
#include "experiments/physics/mirrors/Simulator.h"
#include "experiments/physics/mirrors/SmallComponents.h"

using namespace Mirrors;

// Each entry ties a string to a C++ member. The compiler checks the member pointer but not the
// string, so a member can be renamed freely in C++ while its string has to stay as the scene has
// it. That holds for odd spellings as well: "AcitivityButtons", "InstrctionMode" and
// "OnShowIsntructions" are the names to match, and correcting one here alone would cut the link to
// the scene's data.
QUILLET_REGISTER(MirrorsModule) {
    // No field is listed with it: the constructor of MouseCursor sets the on-request mode and the
    // keeping of the first instance in code.
    kit::RegisterThin<Lab, MouseCursor>();

    using M = MainController;
    // sceneIndex, LoadScene and ResetScene are used from C++ too: InstructionMode compares
    // sceneIndex with 0, the lab bench, loads scene 0 when another is shown, and resets the scene
    // on entering and leaving its mode. The order of the scenes therefore matters to code as well
    // as to data. Reset, ReloadScene and ResetScene are three separate entries, so a button bound
    // to one does not reach the others.
    kit::ClassOf<Lab, M>()
        .Field("ActivityButtonDefaultColor", &M::ActivityButtonDefaultColor)
        .Field("ActivityButtonSelectedColor", &M::ActivityButtonSelectedColor)
        .Field("SubActivityButtonDefaultColor", &M::SubActivityButtonDefaultColor)
        .Field("SubActivityButtonSelectedColor", &M::SubActivityButtonSelectedColor)
        .Field("SubActivityButtonDisabledColor", &M::SubActivityButtonDisabledColor)
        .Field("scenesNames", &M::scenesNames)
        .Field("scenesObject", &M::scenesObject)
        .Field("activityIndex", &M::activityIndex)
        .Field("UIReady", &M::UIReady)
        .Field("appReset", &M::appReset)
        .Field("sceneIndex", &M::sceneIndex)
        .Field("CurrentScene", &M::CurrentScene)
        .Method("LoadScene", &M::LoadScene)
        .Method("Reset", &M::Reset)
        .Method("ReloadScene", &M::ReloadScene)
        .Method("ResetScene", &M::ResetScene)
        .Method("ExitApplication", &M::ExitApplication)
        .Method("SetSceneIndex", &M::SetSceneIndex)
        .Method("InitApp", &M::InitApp);

    using S = CustomSceneManager;
    // The ray bench holds this class as its SceneOwner and signs in with SetCurrentActivity, which
    // is not listed here and so stays a call between C++ classes. ShowInstruction and
    // HideInstruction have callers on both sides: InstructionMode calls them when it passes from
    // the general cards to the scene's and back, so a change to their parameters has to suit that
    // code too. This class also has an instructionIndex of its own, separate from the one in
    // InstructionMode.
    kit::ClassOf<Lab, S>()
        .Field("subActivity", &S::subActivity)
        .Field("SceneUIIndex", &S::SceneUIIndex)
        .Field("showPositionButtons", &S::showPositionButtons)
        .Field("subActivityIndex", &S::subActivityIndex)
        .Field("hasCameraViewUI", &S::hasCameraViewUI)
        .Field("RenderSettingLightIntesity", &S::RenderSettingLightIntesity)
        .Field("cam", &S::cam)
        .Field("instructions", &S::instructions)
        .Field("InstrcuctionCanvas2D", &S::InstrcuctionCanvas2D)
        .Field("instructionIndex", &S::instructionIndex)
        .Method("ShowSubActivity", &S::ShowSubActivity)
        .Method("HideAllSubActivities", &S::HideAllSubActivities)
        .Method("ResetScene", &S::ResetScene)
        .Method("UpdateUI", &S::UpdateUI)
        .Method("LoadScene", &S::LoadScene)
        .Method("BroadcastSubActivityEvents", &S::BroadcastSubActivityEvents)
        .Method("ShowInstruction", &S::ShowInstruction)
        .Method("ShowNextInstruction", &S::ShowNextInstruction)
        .Method("HideInstruction", &S::HideInstruction)
        .Method("CloseInstructionActivity", &S::CloseInstructionActivity)
        .Method("HideAllInstructions", &S::HideAllInstructions);

    using U = UIManager;
    // The ray bench takes its ray buttons from the RayButtons list registered here. Their order
    // carries meaning: entry 0 is labelled as ray 1 and toggles ray index 0 of the current
    // position, so reordering the list in the scene changes which ray a button controls.
    // ShowLabButtonSelected, ShowCameraControls and UpdateActivityButtons are also called directly
    // from C++, by the ray bench and the instruction mode.
    kit::ClassOf<Lab, U>()
        .Field("SceneUIList", &U::SceneUIList)
        .Field("CameraControls", &U::CameraControls)
        .Field("AcitivityButtons", &U::AcitivityButtons)
        .Field("LabMirrorButtons", &U::LabMirrorButtons)
        .Field("ScenarioMirrorButtons", &U::ScenarioMirrorButtons)
        .Field("ScenarioAcitivityButtons", &U::ScenarioAcitivityButtons)
        .Field("positionButtons", &U::positionButtons)
        .Field("RayButtons", &U::RayButtons)
        .Field("backButton", &U::backButton)
        .Field("CameraZoomInOutSlider", &U::CameraZoomInOutSlider)
        .Field("ZoomControls", &U::ZoomControls)
        .Method("BroadCastSubActivityEvent", &U::BroadCastSubActivityEvent)
        .Method("SetActivityButtonSelected", &U::SetActivityButtonSelected)
        .Method("ShowLabButtonSelected", &U::ShowLabButtonSelected)
        .Method("ShowMirrorButtonSelected", &U::ShowMirrorButtonSelected)
        .Method("SelectScenarioAcitivityButtons", &U::SelectScenarioAcitivityButtons)
        .Method("ShowSubActivityButtonSelected", &U::ShowSubActivityButtonSelected)
        .Method("UpdateActivityButtons", &U::UpdateActivityButtons)
        .Method("ShowSubActivityButton", &U::ShowSubActivityButton)
        .Method("SetSceneUIActive", &U::SetSceneUIActive)
        .Method("ShowCameraControls", &U::ShowCameraControls)
        .Method("HideCameraControls", &U::HideCameraControls)
        .Method("SetCameraUIActive", &U::SetCameraUIActive)
        .Method("ShowScenarioPositionButtons", &U::ShowScenarioPositionButtons)
        .Method("SliderValueCameraChanged", &U::SliderValueCameraChanged)
        .Method("CameraZoomIn", &U::CameraZoomIn)
        .Method("CameraZoomOut", &U::CameraZoomOut)
        .Method("SetEnable", &U::SetEnable)
        .Method("CloseMe", &U::CloseMe)
        .Method("PlayPause", &U::PlayPause)
        .Method("Reset", &U::Reset)
        .Method("Convex_HideAppropriateContextualHelp", &U::Convex_HideAppropriateContextualHelp)
        .Method("Concave_HideAppropriateContextualHelp", &U::Concave_HideAppropriateContextualHelp)
        .Method("Pos2_HideAppropriateContextualHelp", &U::Pos2_HideAppropriateContextualHelp);

    using H = UIEventHandler;
    // Only methods are listed, so the scene can bind to this class but sets no value on it. Its
    // camera names differ from those of CamController, for instance "SetCameraViewFront" here
    // against "SetViewFront" there; a binding has to use the name of the class it points at.
    kit::ClassOf<Lab, H>()
        .Method("LoadScene", &H::LoadScene)
        .Method("SubActivityEvent", &H::SubActivityEvent)
        .Method("SetCameraViewTop", &H::SetCameraViewTop)
        .Method("SetCameraViewLeft", &H::SetCameraViewLeft)
        .Method("SetCameraViewLeftIn", &H::SetCameraViewLeftIn)
        .Method("SetCameraViewRight", &H::SetCameraViewRight)
        .Method("SetCameraViewFront", &H::SetCameraViewFront)
        .Method("SetCameraViewFrontIn", &H::SetCameraViewFrontIn)
        .Method("ShowSubAcitity", &H::ShowSubAcitity);

    using I = InstructionMode;
    // The order of the instructions list is the order in which the cards appear. InstructionModeON
    // and instructionIndex change at run time, so values set in the scene do not last:
    // HideInstruction clears the first once Start's wait ends, and ShowInstruction sets the second
    // to 0 when it opens the panel. The static On() and the private waiting routines are left out,
    // being for C++ callers only.
    kit::ClassOf<Lab, I>()
        .Field("InstructionModeON", &I::InstructionModeON)
        .Field("instructions", &I::instructions)
        .Field("InstructionBG", &I::InstructionBG)
        .Field("InstrctionMode", &I::InstrctionMode)
        .Field("InstructionPanel", &I::InstructionPanel)
        .Field("InstructionButton", &I::InstructionButton)
        .Field("instructionIndex", &I::instructionIndex)
        .Method("OnShowIsntructions", &I::OnShowIsntructions)
        .Method("ShowNextInstructions", &I::ShowNextInstructions)
        .Method("CloseInstruction", &I::CloseInstruction)
        .Method("ShowInstruction", &I::ShowInstruction)
        .Method("HideInstruction", &I::HideInstruction)
        .Method("HideAllInstructionPanels", &I::HideAllInstructionPanels)
        .Method("ShowSceneInstruction", &I::ShowSceneInstruction)
        .Method("HideSceneInstructions", &I::HideSceneInstructions)
        .Method("CurrentSceneInstructionsComplete", &I::CurrentSceneInstructionsComplete);
    // ChangePostFXto takes the profile's name as text: "instruction" in any case picks
    // instructionFX and anything else picks defaultFX, so a misspelt argument shows the normal
    // look without a message.
    kit::ClassOf<Lab, PostFX>()
        .Field("instructionFX", &PostFX::instructionFX)
        .Field("defaultFX", &PostFX::defaultFX)
        .Method("ChangePostFXto", &PostFX::ChangePostFXto);

    using C = CamController;
    // InstructionMode drives this class directly: it sets the default zoom and the front view,
    // then clears active for as long as its cards are up, and HideInstruction sets active again. A
    // value given to active in the scene is thus replaced once the lab has started.
    // SliderValueCameraChanged, CameraZoomIn and CameraZoomOut are also registered for UIManager;
    // each string is tied to its own class's method.
    kit::ClassOf<Lab, C>()
        .Field("FreeFormCameraActive", &C::FreeFormCameraActive)
        .Field("Ceiling", &C::Ceiling)
        .Field("FrontFOV", &C::FrontFOV)
        .Field("TopFOV", &C::TopFOV)
        .Field("LeftFOV", &C::LeftFOV)
        .Field("RightFOV", &C::RightFOV)
        .Field("DefaultZoom", &C::DefaultZoom)
        .Field("leftAngle", &C::leftAngle)
        .Field("rightAngle", &C::rightAngle)
        .Field("topAngle", &C::topAngle)
        .Field("scrollZoomSpeed", &C::scrollZoomSpeed)
        .Field("minZoomV", &C::minZoomV)
        .Field("maxZoomV", &C::maxZoomV)
        .Field("yMinLimit", &C::yMinLimit)
        .Field("yMaxLimit", &C::yMaxLimit)
        .Field("xMinLimit", &C::xMinLimit)
        .Field("xMaxLimit", &C::xMaxLimit)
        .Field("xSpeed", &C::xSpeed)
        .Field("ySpeed", &C::ySpeed)
        .Field("active", &C::active)
        .Field("DefaultAngleX", &C::DefaultAngleX)
        .Field("DefaultAngleY", &C::DefaultAngleY)
        .Field("TouchZoomSpeed", &C::TouchZoomSpeed)
        .Field("ZoomMinBound", &C::ZoomMinBound)
        .Field("ZoomMaxBound", &C::ZoomMaxBound)
        .Field("mobileControlMessage", &C::mobileControlMessage)
        .Method("SetViewFront", &C::SetViewFront)
        .Method("SetViewTop", &C::SetViewTop)
        .Method("SetViewLeft", &C::SetViewLeft)
        .Method("SetViewLeftIn", &C::SetViewLeftIn)
        .Method("SetViewRight", &C::SetViewRight)
        .Method("SetViewToDefault", &C::SetViewToDefault)
        .Method("SetZoomToDefault", &C::SetZoomToDefault)
        .Method("SetCameraToDefault", &C::SetCameraToDefault)
        .Method("Reset", &C::Reset)
        .Method("SliderValueCameraChanged", &C::SliderValueCameraChanged)
        .Method("CameraZoomIn", &C::CameraZoomIn)
        .Method("CameraZoomOut", &C::CameraZoomOut);
    // "Lable1Txt" and "Lable2Txt" are spelt this way in the class and in the string alike.
    kit::ClassOf<Lab, Debugger>()
        .Field("child", &Debugger::child)
        .Field("txt1", &Debugger::txt1)
        .Field("txt2", &Debugger::txt2)
        .Method("Lable1Txt", &Debugger::Lable1Txt)
        .Method("Lable2Txt", &Debugger::Lable2Txt);

    // RayLines is a plain struct and not a component, so it is registered as a record and its name
    // is given as text. An entry's place in rays is its button's number. If a position lacks ray
    // 2, its entry must stay in the list, empty: removing it would move ray 3 to the second
    // button.
    kit::RecordOf<Lab, RayLines>("RayLines").Field("rays", &RayLines::rays);
    using R = ReflectionAndMirrorController;
    // mirrors, positions, Bottles, MirrorTexture and Rays are all read with the same index, 0 for
    // "pos_1" up to 6 for "pos_6_b". Adding, removing or moving an entry in one of them in the
    // scene calls for the same change in the others, or a marker would show another position's
    // image, light or rays. MirrorTextureSlotIndex is an index into the glass's materials; outside
    // that range the glass is left as it is. PressAt is not listed, since Update calls it.
    kit::ClassOf<Lab, R>()
        .Field("SceneOwner", &R::SceneOwner)
        .Field("mouseCursor", &R::mouseCursor)
        .Field("WhiteBoard", &R::WhiteBoard)
        .Field("WhiteboardTexture", &R::WhiteboardTexture)
        .Field("MirrorTexture", &R::MirrorTexture)
        .Field("Bottles", &R::Bottles)
        .Field("mirrors", &R::mirrors)
        .Field("mirrorGlass", &R::mirrorGlass)
        .Field("MirrorTextureSlotIndex", &R::MirrorTextureSlotIndex)
        .Field("Rays", &R::Rays)
        .Field("RayButtons", &R::RayButtons)
        .Field("positions", &R::positions)
        .Field("RayShowButton", &R::RayShowButton)
        .Field("RayHideButton", &R::RayHideButton)
        .Field("RayDisableButton", &R::RayDisableButton)
        .Field("bottleLight", &R::bottleLight)
        .Field("positionIndex", &R::positionIndex)
        .Method("ChangePosition", &R::ChangePosition)
        .Method("ShowHideRay", &R::ShowHideRay)
        .Method("showAllRays", &R::showAllRays)
        .Method("UpdateMirrorTexture", &R::UpdateMirrorTexture)
        .Method("UpdateBottleLightPosition", &R::UpdateBottleLightPosition)
        .Method("SelectSubActivityButton", &R::SelectSubActivityButton)
        .Method("Reset", &R::Reset)
        .Method("ChangeSize", &R::ChangeSize)
        .Method("OnUIUpdate", &R::OnUIUpdate);
    using G = InteractiveGameObject;
    // The ray bench reads hoverColor and defaultColor from the component on its own object, so
    // colours set on a single marker do not affect how ChangePosition paints it.
    kit::ClassOf<Lab, G>()
        .Field("hoverColor", &G::hoverColor)
        .Field("defaultColor", &G::defaultColor)
        .Field("downColor", &G::downColor)
        .Field("colliderLayerIndex", &G::colliderLayerIndex)
        .Field("isSelected", &G::isSelected)
        .Method("SetSelected", &G::SetSelected);

    // This record and the next use the same two field names but are separate types, each bound to
    // its own members.
    kit::RecordOf<Lab, BikeMirrorTexture>("BikeMirrorTexture")
        .Field("texture", &BikeMirrorTexture::texture)
        .Field("matIndex", &BikeMirrorTexture::matIndex);
    // "MirrorTexture" is a record type here, while the ray bench has a field of that name which is
    // a list of textures; the two are unrelated.
    kit::RecordOf<Lab, MirrorTexture>("MirrorTexture")
        .Field("texture", &MirrorTexture::texture)
        .Field("matIndex", &MirrorTexture::matIndex);
    using SM = ScenarioMirrors;
    // OnUIUpdate and Reset are registered under the same names for the ray bench, this class and
    // the head light, the classes that react to UI events by text. The sceneIndex here is this
    // class's own value, apart from the one in MainController.
    kit::ClassOf<Lab, SM>()
        .Field("SceneOwner", &SM::SceneOwner)
        .Field("mirrors", &SM::mirrors)
        .Field("ObjectToMove", &SM::ObjectToMove)
        .Field("ObjectPositions", &SM::ObjectPositions)
        .Field("sceneIndex", &SM::sceneIndex)
        .Field("lookRotationTarget", &SM::lookRotationTarget)
        .Field("DefaultButtonSprite", &SM::DefaultButtonSprite)
        .Field("SelectedButtonSprite", &SM::SelectedButtonSprite)
        .Field("currentPositionIndex", &SM::currentPositionIndex)
        .Field("mirrorIndex", &SM::mirrorIndex)
        .Method("OnUIUpdate", &SM::OnUIUpdate)
        .Method("Reset", &SM::Reset)
        .Method("ChangeMirrorType", &SM::ChangeMirrorType)
        .Method("ChangeMirrorTexture", &SM::ChangeMirrorTexture)
        .Method("ChangeObjectPosition", &SM::ChangeObjectPosition)
        .Method("SelectSubActivityButton", &SM::SelectSubActivityButton)
        .Method("ResetPositionButtons", &SM::ResetPositionButtons)
        .Method("SelectSceneButton", &SM::SelectSceneButton);
    kit::ClassOf<Lab, MirrorActivity>().Field("MirrorTex", &MirrorActivity::MirrorTex);
    kit::ClassOf<Lab, BikeMirrorActivity>().Field("MirrorTex", &BikeMirrorActivity::MirrorTex);

    using HL = HeadLightActivity;
    // Three of these methods form a chain driven by the cover's animation: OnHeadCoverOpened
    // changes the glass, OnHeadGlassPlaced starts the closing of the cover, and OnHeadCoverClosed
    // follows when it is shut. headlightIndex starts at -1, which is no entry of any list, so at
    // first no reflector counts as shown. CamStartPosition and CamEndtPosition are not listed, so
    // they can be set from C++ only.
    kit::ClassOf<Lab, HL>()
        .Field("SceneOwner", &HL::SceneOwner)
        .Field("HeadLightCover", &HL::HeadLightCover)
        .Field("HeadLightGlass", &HL::HeadLightGlass)
        .Field("headlight", &HL::headlight)
        .Field("lightCone", &HL::lightCone)
        .Field("HumanTexture", &HL::HumanTexture)
        .Field("HumanModel", &HL::HumanModel)
        .Field("CameraObject", &HL::CameraObject)
        .Field("CameraDefaultPosition", &HL::CameraDefaultPosition)
        .Field("CameraClosePosition", &HL::CameraClosePosition)
        .Field("CameraSpeed", &HL::CameraSpeed)
        .Field("t", &HL::t)
        .Field("sceneIndex", &HL::sceneIndex)
        .Field("moveCamera", &HL::moveCamera)
        .Field("animationRunning", &HL::animationRunning)
        .Field("headlightIndex", &HL::headlightIndex)
        .Method("OnUIUpdate", &HL::OnUIUpdate)
        .Method("Reset", &HL::Reset)
        .Method("ShowHeadLightSequence", &HL::ShowHeadLightSequence)
        .Method("SelectSubActivityButton", &HL::SelectSubActivityButton)
        .Method("SelectSceneButton", &HL::SelectSceneButton)
        .Method("EnableSubActivityButton", &HL::EnableSubActivityButton)
        .Method("ChangeHeadGlass", &HL::ChangeHeadGlass)
        .Method("ChangeHeadLight", &HL::ChangeHeadLight)
        .Method("ChangeHeadCone", &HL::ChangeHeadCone)
        .Method("HideAllCones", &HL::HideAllCones)
        .Method("HideAllHeadLights", &HL::HideAllHeadLights)
        .Method("HideAllHeadLightGlass", &HL::HideAllHeadLightGlass)
        .Method("ShowHeadCoverOpened", &HL::ShowHeadCoverOpened)
        .Method("ShowHeadCoverClosed", &HL::ShowHeadCoverClosed)
        .Method("OnHeadCoverOpened", &HL::OnHeadCoverOpened)
        .Method("OnHeadGlassPlaced", &HL::OnHeadGlassPlaced)
        .Method("OnHeadCoverClosed", &HL::OnHeadCoverClosed);
    using HE = HeadLightAnimationEvents;
    // The method names are what the cover's animation calls, so they have to match the names in
    // its events. With activity unset in the scene the three callbacks do nothing, and the
    // head-light sequence would not get past the opening of the cover.
    kit::ClassOf<Lab, HE>()
        .Field("activity", &HE::activity)
        .Method("OnOpened", &HE::OnOpened)
        .Method("OnGlassPlaced", &HE::OnGlassPlaced)
        .Method("OnClosed", &HE::OnClosed);

    // A record with one field, again called "MirrorTexture"; here the name belongs to a member of
    // MTexture.
    kit::RecordOf<Lab, MTexture>("MTexture").Field("MirrorTexture", &MTexture::MirrorTexture);
    using SC = SimController;
    // PEN and pen, like PEN2 and pen2, are different members whose strings differ only in case, so
    // these names have to be kept and matched with their exact case. currentPosIndex and
    // currentSizeIndex are registered next to the methods, which lets the scene hold values for
    // them.
    kit::ClassOf<Lab, SC>()
        .Field("SceneOwner", &SC::SceneOwner)
        .Field("PEN", &SC::PEN)
        .Field("PEN2", &SC::PEN2)
        .Field("pos", &SC::pos)
        .Field("pos2", &SC::pos2)
        .Field("pen", &SC::pen)
        .Field("pen2", &SC::pen2)
        .Field("TexturePack", &SC::TexturePack)
        .Field("Mirror", &SC::Mirror)
        .Field("mouseCursor", &SC::mouseCursor)
        .Field("cam", &SC::cam)
        .Field("speed", &SC::speed)
        .Field("FreeformCameraActive", &SC::FreeformCameraActive)
        .Field("TextureIndex", &SC::TextureIndex)
        .Field("currentPosIndex", &SC::currentPosIndex)
        .Field("currentSizeIndex", &SC::currentSizeIndex)
        .Method("ChangePosition", &SC::ChangePosition)
        .Method("UpdatePos", &SC::UpdatePos)
        .Method("UpdateSize", &SC::UpdateSize)
        .Method("Reset", &SC::Reset)
        .Method("InitSetup", &SC::InitSetup)
        .Method("OnAppResetHandler", &SC::OnAppResetHandler)
        .Method("OnUIUpdate", &SC::OnUIUpdate)
        .Method("ChangeSize", &SC::ChangeSize)
        .Method("OnSubActivity", &SC::OnSubActivity);

    // Registered without fields or methods: the entry makes the class known by its name, with
    // nothing for the scene to set.
    kit::ClassOf<Lab, PointerDrag>();
    // The string repeats the member's own spelling, "defalutAnimation".
    kit::ClassOf<Lab, HandCursor>().Field("defalutAnimation", &HandCursor::defalutAnimation);
    kit::ClassOf<Lab, Loader>();
    // Written with its namespace so that the name cannot be taken for another EventManager visible
    // at this point.
    kit::ClassOf<Lab, Mirrors::EventManager>();
    kit::ClassOf<Lab, Billboard>().Field("cameraTransform", &Billboard::cameraTransform);
}
