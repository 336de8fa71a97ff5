// Sound's classes, by the names its scene uses ("Sound.MainController").
#include "engine/anim/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/physics/sound/CamController.h"
#include "experiments/physics/sound/CustomSceneManager.h"
#include "experiments/physics/sound/ElephantActivity.h"
#include "experiments/physics/sound/ForkTunningController.h"
#include "experiments/physics/sound/Frame.h"
#include "experiments/physics/sound/InstructionMode.h"
#include "experiments/physics/sound/ParkActivityController.h"
#include "experiments/physics/sound/SoundWave.h"
#include "experiments/physics/sound/UIManager.h"
#include "experiments/physics/sound/VideoPlane.h"
#include "experiments/physics/sound/Visuals.h"

using namespace Sound;

// In each entry the string is the name used from outside and the member pointer ties it to the
// code. A member can be renamed in C++ as long as its string stays; changing a string breaks
// whatever refers to it by that name. Members that only C++ calls are left out.
QUILLET_REGISTER(SoundModule) {
    // These types are entered without fields or methods. The markers need only be found by kind,
    // and Loader does its work in Start, so none of them has a member to offer by name.
    kit::RegisterThin<Lab, Sound::EventManager, ParticleCollisionObject, Sound::Elephant, MouseCursor, Loader>();
    // ReturnCollider belongs to the SoundWave namespace and is registered under that namespace's
    // own Lab, not under Sound's.
    kit::RegisterThin<SoundWave::Lab, SoundWave::ReturnCollider>();

    using M = MainController;
    // sceneIndex can be given a value here, but AppManager::Enter overwrites it on each switch,
    // and AppManager::Start already enters activity 0. GetSceneNameAt, GetCurrentSceneIndex and
    // GetCurrentScene have no entry, so they are reached from C++ only.
    kit::ClassOf<Lab, M>()
        .Field("ActivityButtonDefaultSprite", &M::ActivityButtonDefaultSprite)
        .Field("ActivityButtonSelectedSprite", &M::ActivityButtonSelectedSprite)
        .Field("SubActivityButtonDefaultColor", &M::SubActivityButtonDefaultColor)
        .Field("SubActivityButtonSelectedColor", &M::SubActivityButtonSelectedColor)
        .Field("scenesNames", &M::scenesNames)
        .Field("sceneIndex", &M::sceneIndex)
        .Field("CurrentScene", &M::CurrentScene)
        .Method("InitApp", &M::InitApp)
        .Method("Reset", &M::Reset)
        .Method("LoadScene", &M::LoadScene)
        .Method("ExitApplication", &M::ExitApplication)
        .Method("LoadDefaultScene", &M::LoadDefaultScene)
        .Method("ReloadScene", &M::ReloadScene)
        .Method("SetSceneIndex", &M::SetSceneIndex);

    // Both lists must follow the order of ActivityIndex, because Enter uses one index for the two:
    // EnableParkScenario opens objects[2] and uIForObjects[2]. Swapping two entries in the scene
    // would open one activity's group while resetting another's controller. Enter itself has no
    // entry; it does not check for a negative index, and the four Enable methods pass it fixed
    // valid ones.
    kit::ClassOf<Lab, AppManager>()
        .Field("objects", &AppManager::objects)
        .Field("uIForObjects", &AppManager::uIForObjects)
        .Method("EnableConceptAnimation", &AppManager::EnableConceptAnimation)
        .Method("EnablePlayground", &AppManager::EnablePlayground)
        .Method("EnableParkScenario", &AppManager::EnableParkScenario)
        .Method("EnableElephentScenario", &AppManager::EnableElephentScenario);

    using U = UIManager;
    // Several of these methods are also called directly from C++: AppManager::Enter passes
    // SetActivityButtonSelected a button number from 0 to 2, which is not always the activity
    // index, and the park's reset uses HideCameraControls and ShowResetButton. A change to one of
    // them therefore affects scene controls and code alike.
    kit::ClassOf<Lab, U>()
        .Field("SceneUIList", &U::SceneUIList)
        .Field("CameraControls", &U::CameraControls)
        .Field("ZoomControls", &U::ZoomControls)
        .Field("CameraZoomInOutSlider", &U::CameraZoomInOutSlider)
        .Field("AcitivityButtons", &U::AcitivityButtons)
        .Field("subAcitivityButtons", &U::subAcitivityButtons)
        .Field("ResetButton", &U::ResetButton)
        .Field("backButton", &U::backButton)
        .Method("SetActivityButtonSelected", &U::SetActivityButtonSelected)
        .Method("ShowSubActivityButtonSelected", &U::ShowSubActivityButtonSelected)
        .Method("ShowSubActivityButton", &U::ShowSubActivityButton)
        .Method("SetSceneUIActive", &U::SetSceneUIActive)
        .Method("SetCameraUIActive", &U::SetCameraUIActive)
        .Method("HideCameraControls", &U::HideCameraControls)
        .Method("HideCameraDirectionControl", &U::HideCameraDirectionControl)
        .Method("ShowCameraDirectionControl", &U::ShowCameraDirectionControl)
        .Method("ShowCameraControls", &U::ShowCameraControls)
        .Method("ShowResetButton", &U::ShowResetButton)
        .Method("HideResetButton", &U::HideResetButton)
        .Method("SliderValueCameraChanged", &U::SliderValueCameraChanged)
        .Method("CameraZoomIn", &U::CameraZoomIn)
        .Method("CameraZoomOut", &U::CameraZoomOut)
        .Method("BroadCastSubActivityEvent", &U::BroadCastSubActivityEvent)
        .Method("Reset", &U::Reset)
        .Method("CloseMe", &U::CloseMe)
        .Method("PlayPause", &U::PlayPause);

    using H = UIEventHandler;
    // There are no fields to link, since each relay finds its target when called. The argument
    // types are part of what a control relies on: SubActivityEvent takes text, LoadScene and
    // ShowSubAcitity a whole number, and the two methods ending in `In` a rotation time.
    // SetCameraViewFront is the same as SetCameraViewFrontIn with a time of 1.
    kit::ClassOf<Lab, H>()
        .Method("SubActivityEvent", &H::SubActivityEvent)
        .Method("LoadScene", &H::LoadScene)
        .Method("ShowSubAcitity", &H::ShowSubAcitity)
        .Method("SetCameraViewTop", &H::SetCameraViewTop)
        .Method("SetCameraViewLeft", &H::SetCameraViewLeft)
        .Method("SetCameraViewRight", &H::SetCameraViewRight)
        .Method("SetCameraViewFront", &H::SetCameraViewFront)
        .Method("SetCameraViewLeftIn", &H::SetCameraViewLeftIn)
        .Method("SetCameraViewFrontIn", &H::SetCameraViewFrontIn)
        .Method("ResetCameraForParkScene", &H::ResetCameraForParkScene)
        .Method("ResetCameraForElephentScene", &H::ResetCameraForElephentScene);

    using G = CustomSceneManager;
    // Some names here, such as `instructions`, InstrcuctionCanvas2D, ShowInstruction and
    // ShowNextInstruction, are also registered for InstructionMode. They are members of two
    // separate classes with separate values, so a link or control has to name the right component.
    // Unlike InstructionMode, this class lists its instructionIndex as a field.
    kit::ClassOf<Lab, G>()
        .Field("subActivity", &G::subActivity)
        .Field("subActivityIndex", &G::subActivityIndex)
        .Field("SceneUIIndex", &G::SceneUIIndex)
        .Field("instructions", &G::instructions)
        .Field("InstrcuctionCanvas2D", &G::InstrcuctionCanvas2D)
        .Field("instructionIndex", &G::instructionIndex)
        .Method("ShowSubActivity", &G::ShowSubActivity)
        .Method("BroadcastSubActivityEvents", &G::BroadcastSubActivityEvents)
        .Method("SetViewLeft", &G::SetViewLeft)
        .Method("SetViewFront", &G::SetViewFront)
        .Method("LoadScene", &G::LoadScene)
        .Method("ShowInstruction", &G::ShowInstruction)
        .Method("ShowNextInstruction", &G::ShowNextInstruction)
        .Method("HideInstruction", &G::HideInstruction)
        .Method("CloseInstructionActivity", &G::CloseInstructionActivity)
        .Method("HideAllInstructions", &G::HideAllInstructions);

    using C = CamController;
    // The zoom bounds, axis limits and speeds are listed as fields, so values held in the scene
    // can differ from the defaults in the code; look at both before tuning. The rig's `active`
    // flag has no entry: InstructionMode turns it off when the objectives open and on again in
    // HideInstruction.
    kit::ClassOf<Lab, C>()
        .Field("cam", &C::cam)
        .Field("cameraDefaultPosition", &C::cameraDefaultPosition)
        .Field("Ceiling", &C::Ceiling)
        .Field("mobileControlMessage", &C::mobileControlMessage)
        .Field("leftAngle", &C::leftAngle)
        .Field("rightAngle", &C::rightAngle)
        .Field("DefaultZoom", &C::DefaultZoom)
        .Field("minZoomV", &C::minZoomV)
        .Field("maxZoomV", &C::maxZoomV)
        .Field("scrollZoomSpeed", &C::scrollZoomSpeed)
        .Field("ZoomMinBound", &C::ZoomMinBound)
        .Field("ZoomMaxBound", &C::ZoomMaxBound)
        .Field("TouchZoomSpeed", &C::TouchZoomSpeed)
        .Field("xSpeed", &C::xSpeed)
        .Field("ySpeed", &C::ySpeed)
        .Field("xMinLimit", &C::xMinLimit)
        .Field("xMaxLimit", &C::xMaxLimit)
        .Field("yMinLimit", &C::yMinLimit)
        .Field("yMaxLimit", &C::yMaxLimit)
        .Method("SetViewFront", &C::SetViewFront)
        .Method("SetViewFrontIn", &C::SetViewFrontIn)
        .Method("SetViewTop", &C::SetViewTop)
        .Method("SetViewLeft", &C::SetViewLeft)
        .Method("SetViewLeftIn", &C::SetViewLeftIn)
        .Method("SetViewRight", &C::SetViewRight)
        .Method("SetViewDefault", &C::SetViewDefault)
        .Method("SetDefaultCameraForParkScene", &C::SetDefaultCameraForParkScene)
        .Method("ResetElephentSceneCamera", &C::ResetElephentSceneCamera)
        .Method("Reset", &C::Reset)
        .Method("SliderValueCameraChanged", &C::SliderValueCameraChanged)
        .Method("CameraZoomIn", &C::CameraZoomIn)
        .Method("CameraZoomOut", &C::CameraZoomOut)
        .Method("SetZoomToDefault", &C::SetZoomToDefault);

    kit::ClassOf<Lab, Debugger>()
        .Field("txt1", &Debugger::txt1)
        .Field("txt2", &Debugger::txt2)
        .Method("Lable1Txt", &Debugger::Lable1Txt)
        .Method("Lable2Txt", &Debugger::Lable2Txt);
    kit::ClassOf<Lab, PointerDrag>()
        .Field("EnlargedObj", &PointerDrag::EnlargedObj)
        .Method("OnPointerEnter", &PointerDrag::OnPointerEnter)
        .Method("OnPointerExit", &PointerDrag::OnPointerExit);
    kit::ClassOf<Lab, HandCursor>().Field("defalutAnimation", &HandCursor::defalutAnimation);
    using I = InteractiveSceneObject;
    kit::ClassOf<Lab, I>()
        .Field("hoverColor", &I::hoverColor)
        .Field("defaultColor", &I::defaultColor)
        .Field("downColor", &I::downColor)
        .Field("colliderLayerIndex", &I::colliderLayerIndex)
        .Method("SetSelected", &I::SetSelected);

    using F = ForkTunningController;
    // The order of the lists carries meaning. `forks` runs small, medium, large, while `waves` and
    // `sfx_fork` hold six entries, two per fork with the soft strike first: a hard strike on the
    // large fork is 2 * 2 + 1 = 5, a soft one on the medium fork 2 * 1 + 0 = 2. Run state such as
    // forkSize, hitIndex and Paused is not listed and begins at the header's values, with hitIndex
    // at -1. ResetForTuningWindow is left out as well; AppManager::Enter calls it.
    kit::ClassOf<Lab, F>()
        .Field("forks", &F::forks)
        .Field("waves", &F::waves)
        .Field("sfx_fork", &F::sfx_fork)
        .Field("Graph", &F::Graph)
        .Field("PlayPause", &F::PlayPause)
        .Field("hammerSlow", &F::hammerSlow)
        .Field("hammerFast", &F::hammerFast)
        .Field("buttonDefaultSprite", &F::buttonDefaultSprite)
        .Field("buttonSelectedSprite", &F::buttonSelectedSprite)
        .Method("OnUIUpdate", &F::OnUIUpdate)
        .Method("HitHammer", &F::HitHammer)
        .Method("ShowWave", &F::ShowWave)
        .Method("showFork", &F::showFork)
        .Method("showGraph", &F::showGraph)
        .Method("HideGraph", &F::HideGraph)
        .Method("HideWaves", &F::HideWaves)
        .Method("PlayAnimation", &F::PlayAnimation)
        .Method("PauseAnimation", &F::PauseAnimation)
        .Method("PlayForkSFX", &F::PlayForkSFX)
        .Method("SetForkAnimation", &F::SetForkAnimation)
        .Method("SetHammerAnimation", &F::SetHammerAnimation);
    // Animation events refer to these methods by name, so the strings must match the events in the
    // hammers' clips. onWave has an empty body: an event of that name is accepted and changes
    // nothing. Each hammer carries its own `fork` link to the controller.
    kit::ClassOf<Lab, HammerAnimationEvents>()
        .Field("fork", &HammerAnimationEvents::fork)
        .Method("PlaySFX", &HammerAnimationEvents::PlaySFX)
        .Method("onComplete", &HammerAnimationEvents::onComplete)
        .Method("onWave", &HammerAnimationEvents::onWave);
    // The name onComplete is used for the hammers too, but there it marks the end of the swing and
    // here the end of the wave. The class on the animated object decides which one runs.
    kit::ClassOf<Lab, ForkAnimationEvents>()
        .Field("fork", &ForkAnimationEvents::fork)
        .Method("onComplete", &ForkAnimationEvents::onComplete);

    using P = ParkActivityController;
    // `waves`, `sfx` and `wavesButtons` must be filled in the same voice order, because ShowWave
    // uses one index for all three: MALE_HIGH is 1, so it shows waves[1], marks wavesButtons[1]
    // and plays sfx[1] through MaleAudio. ShowWave has no entry; a control reaches it by sending a
    // command to OnUIUpdate. OnAnimationComplete and ResetParkActivity are called from C++, and
    // wavePlaying and waveIndex are run state.
    kit::ClassOf<Lab, P>()
        .Field("waves", &P::waves)
        .Field("sfx", &P::sfx)
        .Field("wavesButtons", &P::wavesButtons)
        .Field("MaleAudio", &P::MaleAudio)
        .Field("FemaleAudio", &P::FemaleAudio)
        .Field("SelectedSprite", &P::SelectedSprite)
        .Field("DefaultSprite", &P::DefaultSprite)
        .Field("Child", &P::Child)
        .Field("ChildResponse", &P::ChildResponse)
        .Field("chart", &P::chart)
        .Field("SceneOwner", &P::SceneOwner)
        .Method("OnUIUpdate", &P::OnUIUpdate)
        .Method("ShowChart", &P::ShowChart)
        .Method("HideChart", &P::HideChart)
        .Method("HideAllWaves", &P::HideAllWaves)
        .Method("EnableAllWaveButtons", &P::EnableAllWaveButtons)
        .Method("SetAllButtonsToDefaultState", &P::SetAllButtonsToDefaultState)
        .Method("ShowChildResponse", &P::ShowChildResponse)
        .Method("HideChildResponse", &P::HideChildResponse);
    // `controller` has to be linked on every wave. With no link the end event is dropped, and the
    // voice buttons stay locked until StopVoice runs on a reset or when the park is disabled.
    kit::ClassOf<Lab, SoundWaveAnimationEvents>()
        .Field("controller", &SoundWaveAnimationEvents::controller)
        .Method("OnLoudWaveComplete", &SoundWaveAnimationEvents::OnLoudWaveComplete)
        .Method("OnLowWaveComplete", &SoundWaveAnimationEvents::OnLowWaveComplete);

    using E = ElephantActivity;
    // The field `Elephant` is a member of this activity and is distinct from the marker class
    // Sound::Elephant registered above. Its ResetButton is likewise separate from the UIManager
    // field of the same name. ResetActivity is the reset offered by name; AppManager::Enter uses
    // ResetElephantScene, which has no entry here.
    kit::ClassOf<Lab, E>()
        .Field("Elephant", &E::Elephant)
        .Field("Elephant2", &E::Elephant2)
        .Field("Human", &E::Human)
        .Field("TargetFire", &E::TargetFire)
        .Field("TargetSafe", &E::TargetSafe)
        .Field("Fire", &E::Fire)
        .Field("LowWave", &E::LowWave)
        .Field("HighWave", &E::HighWave)
        .Field("sfx_Elephant", &E::sfx_Elephant)
        .Field("StartButton", &E::StartButton)
        .Field("ResetButton", &E::ResetButton)
        .Field("HighFreqButton", &E::HighFreqButton)
        .Field("LowFreqButton", &E::LowFreqButton)
        .Field("FrequencyPanel", &E::FrequencyPanel)
        .Field("DistanceSprite", &E::DistanceSprite)
        .Field("ConclusionButton", &E::ConclusionButton)
        .Field("ConclusionPopup", &E::ConclusionPopup)
        .Field("ElephantCanvas", &E::ElephantCanvas)
        .Field("CameraObject", &E::CameraObject)
        .Field("CameraDefaultPosition", &E::CameraDefaultPosition)
        .Field("AnimationSpeed", &E::AnimationSpeed)
        .Field("SceneOwner", &E::SceneOwner)
        .Field("PlayCameraTransform", &E::PlayCameraTransform)
        .Method("OnUIUpdate", &E::OnUIUpdate)
        .Method("ShowConclusion", &E::ShowConclusion)
        .Method("HideConclusion", &E::HideConclusion)
        .Method("ShowFire", &E::ShowFire)
        .Method("HideFire", &E::HideFire)
        .Method("HideAllWaves", &E::HideAllWaves)
        .Method("StartActivity", &E::StartActivity)
        .Method("ResetActivity", &E::ResetActivity)
        .Method("showLowWave", &E::showLowWave)
        .Method("showHighWave", &E::showHighWave)
        .Method("ShowConclusionButton", &E::ShowConclusionButton)
        .Method("TurnToSafety", &E::TurnToSafety);
    using W = Movement;
    kit::ClassOf<Lab, W>()
        .Field("humnoid", &W::humnoid)
        .Field("obj", &W::obj)
        .Field("objFront", &W::objFront)
        .Field("objBack", &W::objBack)
        .Field("Target", &W::Target)
        .Field("move", &W::move)
        .Field("speed", &W::speed)
        .Field("rotationSpeed", &W::rotationSpeed)
        .Field("arriveDistance", &W::arriveDistance)
        .Method("Reset", &W::Reset);
    using T = TerrainMovement;
    // obj, objFront and objBack are listed for Movement as well, but the two types hold their own
    // copies, so linking them on one component does not fill them on the other.
    kit::ClassOf<Lab, T>()
        .Field("obj", &T::obj)
        .Field("objFront", &T::objFront)
        .Field("objBack", &T::objBack)
        .Field("active", &T::active);

    using V = VideoPlane;
    // ResetScene is the reset offered by name. AppManager::Enter calls ResetConceptVideo instead,
    // which is not listed, so a change to what happens on entering the activity belongs there.
    kit::ClassOf<Lab, V>()
        .Field("videoFile", &V::videoFile)
        .Field("videoPlayer", &V::videoPlayer)
        .Field("PlayButton", &V::PlayButton)
        .Field("PauseButton", &V::PauseButton)
        .Field("RestartButton", &V::RestartButton)
        .Field("SceneOwner", &V::SceneOwner)
        .Field("missingText", &V::missingText)
        .Method("OnUIUpdate", &V::OnUIUpdate)
        .Method("PlayVideoFile", &V::PlayVideoFile)
        .Method("PlayVideo", &V::PlayVideo)
        .Method("PauseVideo", &V::PauseVideo)
        .Method("RestartVideo", &V::RestartVideo)
        .Method("ResetScene", &V::ResetScene);
    // Only the type is entered, with no field or method to refer to by name.
    kit::RegisterThin<Lab, SoundConceptAnimationActivity>();

    using N = InstructionMode;
    // ShowNextInstructions and ShowNextInstruction differ by one letter but move different
    // counters: the first walks the panel cards, the second the scene cards. HideInstruction takes
    // a bool, so each control decides whether closing also reloads the scene. InstructionModeON
    // may be given a value, yet Start's routine sets it to false once a PostFX is found. The two
    // counters, InstructionDim and doneText have no entry and cannot be set through this table.
    kit::ClassOf<Lab, N>()
        .Field("InstructionModeON", &N::InstructionModeON)
        .Field("InstructionPanel", &N::InstructionPanel)
        .Field("InstructionBG", &N::InstructionBG)
        .Field("InstrctionMode", &N::InstrctionMode)
        .Field("Objectives", &N::Objectives)
        .Field("instructions", &N::instructions)
        .Field("InstrcuctionCanvas2D", &N::InstrcuctionCanvas2D)
        .Field("showCameraInstructions", &N::showCameraInstructions)
        .Field("instructionModeProfile", &N::instructionModeProfile)
        .Field("postProcessVolume", &N::postProcessVolume)
        .Method("OnShowIsntructions", &N::OnShowIsntructions)
        .Method("ShowObjectives", &N::ShowObjectives)
        .Method("HideObjectives", &N::HideObjectives)
        .Method("ShowNextInstructions", &N::ShowNextInstructions)
        .Method("ShowNextInstruction", &N::ShowNextInstruction)
        .Method("ShowInstructionPanel", &N::ShowInstructionPanel)
        .Method("ShowSceneInstruction", &N::ShowSceneInstruction)
        .Method("ShowInstruction", &N::ShowInstruction)
        .Method("HideInstruction", &N::HideInstruction)
        .Method("HideAllInstructions", &N::HideAllInstructions)
        .Method("HideAllInstructionPanels", &N::HideAllInstructionPanels)
        .Method("HideSceneInstructions", &N::HideSceneInstructions)
        .Method("Closeinstruction", &N::Closeinstruction)
        .Method("LoadScene", &N::LoadScene)
        .Method("CurrentSceneInstructionsComplete", &N::CurrentSceneInstructionsComplete);
    // The component has to sit on the same object as the PostProcessVolume, or ChangePostFXto
    // changes nothing. Its text argument is matched without regard to case.
    kit::ClassOf<Lab, PostFX>()
        .Field("instructionFX", &PostFX::instructionFX)
        .Field("defaultFX", &PostFX::defaultFX)
        .Method("ChangePostFXto", &PostFX::ChangePostFXto);

    using R = WaveTrace;
    // Only values are listed, so there is no method here for an event or a control to call.
    kit::ClassOf<Lab, R>()
        .Field("width", &R::width)
        .Field("cycles", &R::cycles)
        .Field("amplitude", &R::amplitude)
        .Field("speed", &R::speed)
        .Field("fade", &R::fade)
        .Field("points", &R::points);
    // This forkSize is ForkRing's own field and is set per component; the controller's forkSize is
    // run state and is not registered.
    kit::ClassOf<Lab, ForkRing>()
        .Field("forkSize", &ForkRing::forkSize)
        .Field("swing", &ForkRing::swing)
        .Field("beats", &ForkRing::beats);
}
