// Sound needs a medium: its classes, by the names its scene uses ("BellJar.UIManegerBellJar").
#include "engine/anim/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/bell_jar/Bench.h"
#include "experiments/physics/bell_jar/Camera.h"
#include "experiments/physics/bell_jar/Media.h"
#include "experiments/physics/bell_jar/Visuals.h"

using namespace BellJar;

// Fills the engine's reflection tables for this experiment, pairing the strings that scene data
// uses with C++ member pointers. Each chained Field or Method call adds one pair to the class
// opened by ClassOf, while RegisterThin takes classes that expose no members here. The class's own
// string is not passed here: for the types in Media.h it is the last argument of Lab::Thin in the
// declaration. The compiler checks the member pointer but not the string, so a renamed member
// fails to build, whereas a changed string builds and no longer matches the scene.
QUILLET_REGISTER(BellJarModule) {
    // The call passes names without values, so position is all that ties a name to an enumerator:
    // the list has to follow the enum's declaration order. Swapping "Water" and "Solid" here would
    // still compile, but currentSoundMedium, registered below, would then be read as the wrong
    // medium.
    engine::EnumNames<SoundMedium>({"Air", "Water", "Solid"});
    // The same positional rule holds: a direction added to or moved within the enum needs the same
    // change in this list.
    engine::EnumNames<MovementDirection>({"Forward", "Backward"});
    using MM = MouseMovement;
    // The string and the member need not agree. The scene's "isMouseOrbit" lands in isOrbiting, so
    // the member can be renamed freely as long as the string stays put.
    kit::ClassOf<Lab, MM>()
        .Field("cameraSliderContainer", &MM::cameraSliderContainer)
        .Field("isMouseOrbit", &MM::isOrbiting);
    // These classes are listed by type alone, with no field or method strings. If one of them
    // gains a member that the scene must fill or call, it has to move out of this list into a
    // ClassOf chain of its own.
    kit::RegisterThin<Lab, MouseCursor, VisualizerObjectsScript, StartButtonClick, StopButtonClick, AtomPusher, WaveShow>();
    using CS = CameraSwitchBellJar;
    // The first five strings differ from their members: "frontCamGO" fills camFrontPos, for
    // instance, and "camViewText" fills cameraText. Searching the code for a scene's field name
    // therefore finds only this table, which is the place to look up the real member.
    kit::ClassOf<Lab, CS>()
        .Field("frontCamGO", &CS::camFrontPos)
        .Field("leftCamGO", &CS::camLeftPos)
        .Field("rightCamGO", &CS::camRightPos)
        .Field("topCamGO", &CS::camTopPos)
        .Field("camViewText", &CS::cameraText)
        .Field("waveCloseGo", &CS::waveCloseGo)
        .Field("underWaterButton", &CS::underWaterButton)
        .Field("aboveWaterButton", &CS::aboveWaterButton)
        .Method("FrontCameraView", &CS::FrontCameraView)
        .Method("LeftCameraView", &CS::LeftCameraView)
        .Method("RightCameraView", &CS::RightCameraView)
        .Method("TopCameraView", &CS::TopCameraView)
        .Method("WaveCloseView", &CS::WaveCloseView)
        .Method("HideLablesAllObjects", &CS::HideLablesAllObjects)
        .Method("ShowLablesAllObjects", &CS::ShowLablesAllObjects);
    // Only data is exposed here. With no Method entry, nothing in this class can be called by name
    // through the table, so its behaviour has to be started from C++.
    kit::ClassOf<Lab, ChangePostProcessing>()
        .Field("normal", &ChangePostProcessing::normal)
        .Field("fx", &ChangePostProcessing::fx)
        .Field("camImageFx", &ChangePostProcessing::camImageFx);

    using U = UIManegerBellJar;
    // Strings and members match throughout this chain, unusual spellings such as
    // "sounButtonsPanelAir", "BackWordGame" and "IncreaeAir" included. Those spellings are lookup
    // keys: tidying a member's name is harmless, but tidying its string means changing the scene
    // data too. The air controls appear on both sides, the slider and its two buttons as fields
    // and SliderValueChanged, IncreaeAir and DecreaseAir as methods.
    kit::ClassOf<Lab, U>()
        .Field("backButton", &U::backButton)
        .Field("resetSceneButton", &U::resetSceneButton)
        .Field("resetButton", &U::resetButton)
        .Field("slowButton", &U::slowButton)
        .Field("pausePlayB", &U::pausePlayB)
        .Field("pauseImage", &U::pauseImage)
        .Field("playImage", &U::playImage)
        .Field("objectsLablesCanvas", &U::objectsLablesCanvas)
        .Field("musicSystemLablesCanvas", &U::musicSystemLablesCanvas)
        .Field("tabletLablesCanvas", &U::tabletLablesCanvas)
        .Field("metalBallLablesCanvas", &U::metalBallLablesCanvas)
        .Field("showLableButton", &U::showLableButton)
        .Field("hideLableButton", &U::hideLableButton)
        .Field("soundAppScreenPanelScreen", &U::soundAppScreenPanelScreen)
        .Field("appExitB", &U::appExitB)
        .Field("startButton", &U::startButton)
        .Field("stopButton", &U::stopButton)
        .Field("sounButtonsPanelAir", &U::sounButtonsPanelAir)
        .Field("airSlider", &U::airSlider)
        .Field("airPercentage", &U::airPercentage)
        .Field("soundVolume", &U::soundVolume)
        .Field("volumeInLinear", &U::volumeInLinear)
        .Field("audioVText", &U::audioVText)
        .Field("pressureGuageNeedle", &U::pressureGuageNeedle)
        .Field("removeAirButton", &U::removeAirButton)
        .Field("addAirButton", &U::addAirButton)
        .Field("bellJarDomeGO", &U::bellJarDomeGO)
        .Method("Reset", &U::Reset)
        .Method("ResetSpeed", &U::ResetSpeed)
        .Method("PauseGame", &U::PauseGame)
        .Method("BackWordGame", &U::BackWordGame)
        .Method("ShowLables", &U::ShowLables)
        .Method("HideLables", &U::HideLables)
        .Method("ClickOnSoundApp", &U::ClickOnSoundApp)
        .Method("UnClickOnSoundApp", &U::UnClickOnSoundApp)
        .Method("ExitProject", &U::ExitProject)
        .Method("ResetContextualHelpCurrentTab", &U::ResetContextualHelpCurrentTab)
        .Method("ShowContextualAfterReset", &U::ShowContextualAfterReset)
        .Method("SliderValueChanged", &U::SliderValueChanged)
        .Method("IncreaeAir", &U::IncreaeAir)
        .Method("DecreaseAir", &U::DecreaseAir);
    // Two more classes without named members, kept apart from the earlier list but registered in
    // the same way.
    kit::RegisterThin<Lab, ComponentButtonClickBellJar, VideoProgressBar>();

    using T = InstructionDataScriptBellJar;
    // Check both columns before editing, since several pairs differ. "instructionButton_" keeps
    // its trailing underscore although the member has none, "objectiveRectTransform" fills
    // objectivePanleTransform, and "showLabelsI" fills cubeClickI while its neighbour
    // "hideLabelsI" fills a member of the same name. Among the methods, "ObjectiveNextButtonClick"
    // calls ObejctiveNextClick.
    kit::ClassOf<Lab, T>()
        .Field("instructionButton_", &T::instructionButton)
        .Field("instructionModeImage", &T::instructionImage)
        .Field("instructionPanel", &T::instructionPanel)
        .Field("objectiveRectTransform", &T::objectivePanleTransform)
        .Field("cameraLeftClickI", &T::leftClickI)
        .Field("cameraFrontClickI", &T::frontClickI)
        .Field("cameraZoomInOutI", &T::camZoomClickI)
        .Field("cameraOrbitI", &T::camOrbitClickI)
        .Field("showLabelsI", &T::cubeClickI)
        .Field("hideLabelsI", &T::hideLabelsI)
        .Field("musicPlayI", &T::musicPlayI)
        .Field("domeDragI", &T::domeDragI)
        .Field("sliderDragI", &T::sliderDragI)
        .Field("clickWaterI", &T::clickWaterI)
        .Field("increseWaterLevelI", &T::increseWaterLevelI)
        .Field("underWaterViewI", &T::underWaterViewI)
        .Field("underWaterMessageI", &T::underWaterMessageI)
        .Field("aboveWaterViewI", &T::aboveWaterViewI)
        .Field("solidClickI", &T::solidClickI)
        .Field("metalBallAnimationOnI", &T::metalBallAnimationOnI)
        .Field("afterBallAnimStartMessageI", &T::afterBallAnimStartMessageI)
        .Field("slowSpeedI", &T::slowSpeedI)
        .Field("pauseI", &T::pauseI)
        .Field("playI", &T::playI)
        .Field("instructionModeDoneI", &T::instructionModeDoneI)
        .Field("resetI", &T::resetI)
        .Field("bellJarDomeDragSphere", &T::bellJarDomeDragSphere)
        .Field("startMetalBallFall", &T::startMetalBallFall)
        .Field("stopMetalBallFall", &T::stopMetalBallFall)
        .Method("ObjectiveNextButtonClick", &T::ObejctiveNextClick)
        .Method("CameraOrbit", &T::CameraOrbit)
        .Method("CameraLeftClick", &T::CameraLeftClick)
        .Method("CameraFrontClick", &T::CameraFrontClick)
        .Method("ShowLabels", &T::ShowLabels)
        .Method("HideLabels", &T::HideLabels)
        .Method("PlayMusicInstruction", &T::PlayMusicInstruction)
        .Method("CloseDomeInstruction", &T::CloseDomeInstruction)
        .Method("DragSliderInstruction", &T::DragSliderInstruction)
        .Method("ClickWaterMediumI", &T::ClickWaterMediumI)
        .Method("IncreaseWaterLevelInstruction", &T::IncreaseWaterLevelInstruction)
        .Method("GoUnderWaterInstruction", &T::GoUnderWaterInstruction)
        .Method("UnderWaterMessage", &T::UnderWaterMessage)
        .Method("AboveWaterInstruction", &T::AboveWaterInstruction)
        .Method("SolidClickInstruction", &T::SolidClickInstruction)
        .Method("ClickMetalBallAnimInstruction", &T::ClickMetalBallAnimInstruction)
        .Method("AfterBallAnimationStartedM", &T::AfterBallAnimationStartedM)
        .Method("SlowSpeedInstruction", &T::SlowSpeedInstruction)
        .Method("PauseInstruction", &T::PauseInstruction)
        .Method("PlayInstruction", &T::PlayInstruction)
        .Method("ResetSolidMediumI", &T::ResetSolidMediumI);

    using S = SoundMediumSwitch;
    // Every public field except underWater is exposed, so that flag starts from its initializer,
    // false, and changes only in code. The list in mediumButtons is read as air, water, solid, so
    // the scene has to fill it in that order. Of the methods, only parameterless entry points are
    // named. Select and ShowOnTablet, which take a SoundMedium, stay internal, which is why each
    // medium has its own method here.
    kit::ClassOf<Lab, S>()
        .Field("currentSoundMedium", &S::currentSoundMedium)
        .Field("isAirMediumSelected", &S::isAirMediumSelected)
        .Field("isWaterMediumSelected", &S::isWaterMediumSelected)
        .Field("isSolidMediumSelected", &S::isSolidMediumSelected)
        .Field("soundSpeedAir", &S::soundSpeedAir)
        .Field("soundSpeedWater", &S::soundSpeedWater)
        .Field("soundSpeedSolid", &S::soundSpeedSolid)
        .Field("mediumName", &S::mediumName)
        .Field("soundSpeed", &S::soundSpeed)
        .Field("airBar", &S::airBar)
        .Field("waterBar", &S::waterBar)
        .Field("solidBar", &S::solidBar)
        .Field("patternColor", &S::patternColor)
        .Field("plainColor", &S::plainColor)
        .Field("mediumButtons", &S::mediumButtons)
        .Field("blackColor", &S::blackColor)
        .Field("greyColor", &S::greyColor)
        .Field("objects", &S::objects)
        .Field("airMolucules", &S::airMolucules)
        .Field("airMoluculesHide", &S::airMoluculesHide)
        .Field("airPlayDirector", &S::airPlayDirector)
        .Field("waterPlayDirector", &S::waterPlayDirector)
        .Field("solidPlayDirector", &S::solidPlayDirector)
        .Field("airRemovePanel", &S::airRemovePanel)
        .Field("tabletScreenAir", &S::tabletScreenAir)
        .Field("tableScreenWater", &S::tableScreenWater)
        .Field("tabletScreenSolid", &S::tabletScreenSolid)
        .Field("musicSystemGO", &S::musicSystemGO)
        .Field("musicSystemWaterGO", &S::musicSystemWaterGO)
        .Field("underWaterCamGO", &S::underWaterCamGO)
        .Field("musicSystemSolidGO", &S::musicSystemSolidGO)
        .Field("tabletGO", &S::tabletGO)
        .Field("tabletPosInAirGO", &S::tabletPosInAirGO)
        .Field("tabletPosInWaterGO", &S::tabletPosInWaterGO)
        .Field("tabletPosInSolidGO", &S::tabletPosInSolidGO)
        .Field("tabletStand", &S::tabletStand)
        .Field("tabletStandWater", &S::tabletStandWater)
        .Field("schoolRoomObjects", &S::schoolRoomObjects)
        .Field("otherObjects", &S::otherObjects)
        .Field("airSolidButtonPanel", &S::airSolidButtonPanel)
        .Field("waterButtonsPanel", &S::waterButtonsPanel)
        .Field("pauseandPlayButtonContainer", &S::pauseandPlayButtonContainer)
        .Method("AirMediumSelected", &S::AirMediumSelected)
        .Method("WaterMediumSelected", &S::WaterMediumSelected)
        .Method("SolidMediumSelected", &S::SolidMediumSelected)
        .Method("GoUnderWater", &S::GoUnderWater)
        .Method("JumpOutFromWater", &S::JumpOutFromWater)
        .Method("OnClick_Close_Air_ContextualHelp_bySoundSystem", &S::OnClick_Close_Air_ContextualHelp_bySoundSystem)
        .Method("OnClick_Close_Water_ContextualHelp_bySoundSystem",
                &S::OnClick_Close_Water_ContextualHelp_bySoundSystem);

    using P = SoundSystemManenger;
    // This class also has soundSpeedAir, soundSpeedWater and soundSpeedSolid, but there they are
    // volumes (0.5, 0.7 and 1), not the speeds of 343, 1480 and 5120 that SoundMediumSwitch
    // exposes under the same names. They are left out here, so the volumes come from the header.
    // Also left out is running state such as isSoundPlaying, psStartScale and airWaveStartAlpha,
    // whose initial -1 lies outside the range of an alpha and stands until the first scaling.
    kit::ClassOf<Lab, P>()
        .Field("aSource", &P::aSource)
        .Field("metalBallFallingClip", &P::metalBallFallingClip)
        .Field("psEffect", &P::psEffect)
        .Field("soundPlayB", &P::soundPlayB)
        .Field("soundStopB", &P::soundStopB)
        .Field("waterLevelBPanel", &P::waterLevelBPanel)
        .Field("increasWaterLB", &P::increasWaterLB)
        .Field("decreaseWaterLB", &P::decreaseWaterLB)
        .Field("waterPlane", &P::waterPlane)
        .Field("increaseWaterHt", &P::increaseWaterHt)
        .Field("decreaseWaterHt", &P::decreaseWaterHt)
        .Method("PlayTrack", &P::PlayTrack)
        .Method("StopTrack", &P::StopTrack)
        .Method("IncreaseWaterLevel", &P::IncreaseWaterLevel)
        .Method("DecreaseWaterLevel", &P::DecreaseWaterLevel);
    // The panel flag isSoundPanelEnable is not registered, so it begins false from its
    // initializer. OnMouseDown needs no entry because it is a virtual override, not a method
    // looked up by name.
    kit::ClassOf<Lab, SoundSystem>().Method("ClickSoundSystemButtons", &SoundSystem::ClickSoundSystemButtons);

    using D = ClickableBellJar;
    // The two heights can be set by the scene; the header's values of 1 and 0.4 give the dome 0.6
    // units of travel. The drag state (mouseState, target, screenSpace, offset) and isDomeClosed
    // are omitted because they belong to a running session, not to the scene's setup.
    kit::ClassOf<Lab, D>()
        .Field("bellJarUpPos", &D::bellJarUpPos)
        .Field("bellJarDownPos", &D::bellJarDownPos)
        .Field("domeObject", &D::domeObject)
        .Field("domeStartPos", &D::domeStartPos);
    using O = ObjectsCollisionCheck;
    // "musicSystemGOPos" is an object reference, easily confused with musicSystemPos, a plain
    // vector that is not registered, like bellJarStartPos. The two closed and inside flags are
    // absent too, so they start false.
    kit::ClassOf<Lab, O>()
        .Field("bellJar", &O::bellJar)
        .Field("musicSystem", &O::musicSystem)
        .Field("musicSystemGOPos", &O::musicSystemGOPos)
        .Method("SetBellPosition", &O::SetBellPosition)
        .Method("SetMusicSystemPos", &O::SetMusicSystemPos);
    // The pointer handlers have no Method entries: they are overrides of the IPointerEnterHandler
    // and IPointerExitHandler interfaces, reached through those bases and not by string.
    kit::ClassOf<Lab, SliderMouseHover>().Field("warningMessage", &SliderMouseHover::warningMessage);

    using B = BallController;
    // The red and green rays are registered as matching sets, each with a trail animation, a
    // start, an end and a hearing effect. A change to one colour's names usually needs its twin
    // changed as well.
    kit::ClassOf<Lab, B>()
        .Field("ballSupportAnim", &B::ballSupportAnim)
        .Field("trailAnimationRed", &B::trailAnimationRed)
        .Field("trailAnimationGreen", &B::trailAnimationGreen)
        .Field("ironRod", &B::ironRod)
        .Field("redRayPosStart", &B::redRayPosStart)
        .Field("redRayPosEnd", &B::redRayPosEnd)
        .Field("greenRayPosStart", &B::greenRayPosStart)
        .Field("greenRayPosEnd", &B::greenRayPosEnd)
        .Field("redRayHearPS", &B::redRayHearPS)
        .Field("greenRayHearPS", &B::greenRayHearPS)
        .Method("StartBallFalling", &B::StartBallFalling)
        .Method("StopBallFalling", &B::StopBallFalling);
    // Forward and backward speeds are separate entries, so the scene can give the two directions
    // different values.
    kit::ClassOf<Lab, SphereRandomMove>()
        .Field("forwardSpeed", &SphereRandomMove::forwardSpeed)
        .Field("backwardSpeed", &SphereRandomMove::backwardSpeed)
        .Field("direction", &SphereRandomMove::direction);
    // A single field is exposed, and the class is addressed by its identifier exactly as declared.
    kit::ClassOf<Lab, SpehereCollisionCheck>().Field("startPos", &SpehereCollisionCheck::startPos);
    // "Speed" has a capital S, unlike the other field strings in this module, and the string has
    // to keep it to match the scene.
    kit::ClassOf<Lab, AirMoleculesMove>()
        .Field("Speed", &AirMoleculesMove::Speed)
        .Field("middlespheres", &AirMoleculesMove::middlespheres);
    using V = AudioVisualizer2D;
    // These are tuning values with no callable methods. minHeight and maxHeight are independent
    // entries and nothing here checks their order, so whoever edits the scene has to keep them
    // consistent.
    kit::ClassOf<Lab, V>()
        .Field("visualizerSamples", &V::visualizerSamples)
        .Field("minHeight", &V::minHeight)
        .Field("maxHeight", &V::maxHeight)
        .Field("barSensistivity", &V::barSensistivity)
        .Field("audioBarColor", &V::audioBarColor)
        .Field("soundValueIndb", &V::soundValueIndb)
        .Field("delayValue", &V::delayValue);
}
