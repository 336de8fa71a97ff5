// Lightning's classes, by the names its scene uses ("Lightning.UI_Manager").
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/physics/lightning/Cameras.h"
#include "experiments/physics/lightning/Clouds.h"
#include "experiments/physics/lightning/Frame.h"
#include "experiments/physics/lightning/Setups.h"

using namespace Lightning;

// Puts Lightning's enums, components and one plain record into the engine's reflection tables,
// where scene data and callers find them by string. Each Field ties a stored name to a member, and
// each Method ties a name to a function that can then be called through it. The strings are
// therefore a contract: a member can be renamed freely in C++, but its string has to stay as the
// scene and the name-based calls spell it, odd spellings included. State that a class works out
// while running, and helpers that only code calls, are mostly left out.
QUILLET_REGISTER(LightningModule) {
    // The names stand in the order of the enumerators' values, so "CloutToGround", third in the
    // list, goes with value 2. Adding a setup in the middle would shift the names after it.
    engine::EnumNames<CloudType>({"WithinCloud", "CloudToCloud", "CloutToGround"});
    // None comes first here, so each setup's number is one higher than in CloudType: cloud to
    // ground is 3 in this enum and 2 in the other. The two lists can't be swapped.
    engine::EnumNames<CloudSetUpTypeEnum>({"None", "WithinCloud", "CloudToCloud", "CloudToGround"});
    engine::EnumNames<ChargeTypeEnum>({"Positive", "Negative"});

    // The button handlers and the GoTo methods take no arguments, so a name is enough to call
    // them. The two StartFilling methods need a speed and a threshold and are called from code
    // only. The saved and current dates are working values and are left out, while the keys they
    // go with can be set from the scene.
    kit::ClassOf<Lab, UI_Manager>()
        .Field("cloudType", &UI_Manager::cloudType)
        .Field("environmentManager", &UI_Manager::environmentManager)
        .Field("potentialSliderAndButtonParent", &UI_Manager::potentialSliderAndButtonParent)
        .Field("potentialSlider", &UI_Manager::potentialSlider)
        .Field("generateLighteningButton", &UI_Manager::generateLighteningButton)
        .Field("reGenerateLighteningButton", &UI_Manager::reGenerateLighteningButton)
        .Field("chargeGenerationSliderParent", &UI_Manager::chargeGenerationSliderParent)
        .Field("chargeGenerationSlider", &UI_Manager::chargeGenerationSlider)
        .Field("timeScaleController", &UI_Manager::timeScaleController)
        .Field("sideInstructionPanel", &UI_Manager::sideInstructionPanel)
        .Field("withinClound_Btn", &UI_Manager::withinClound_Btn)
        .Field("cloudToClound_Btn", &UI_Manager::cloudToClound_Btn)
        .Field("cloudToGround_Btn", &UI_Manager::cloudToGround_Btn)
        .Field("viewInSlowMotionC2G_Btn", &UI_Manager::viewInSlowMotionC2G_Btn)
        .Field("lightningCamera", &UI_Manager::lightningCamera)
        .Field("lastTabIndexKey", &UI_Manager::lastTabIndexKey)
        .Field("lastSavedDateKey", &UI_Manager::lastSavedDateKey)
        .Method("OnClick_WithinCloud", &UI_Manager::OnClick_WithinCloud)
        .Method("OnClick_CloudToCloud", &UI_Manager::OnClick_CloudToCloud)
        .Method("OnClick_CloudToGround", &UI_Manager::OnClick_CloudToGround)
        .Method("OnClick_ResetButton", &UI_Manager::OnClick_ResetButton)
        .Method("GoBack", &UI_Manager::GoBack)
        .Method("OnClick_GenerateLightening", &UI_Manager::OnClick_GenerateLightening)
        .Method("Button_RegenerateLightning", &UI_Manager::Button_RegenerateLightning)
        .Method("OnClick_ViewInSlowMotingC2G_Btn", &UI_Manager::OnClick_ViewInSlowMotingC2G_Btn)
        .Method("OnLighteningDone", &UI_Manager::OnLighteningDone)
        .Method("HideViewInSlowMotionButtonAfterSlowMotion",
                &UI_Manager::HideViewInSlowMotionButtonAfterSlowMotion)
        .Method("ActivateReGenerateLightningButton", &UI_Manager::ActivateReGenerateLightningButton)
        .Method("StartTabOnSceneReload", &UI_Manager::StartTabOnSceneReload)
        .Method("SaveDateAtTheInstant", &UI_Manager::SaveDateAtTheInstant)
        .Method("GoTo_WithinCloud", &UI_Manager::GoTo_WithinCloud)
        .Method("GoTo_CloudToCloud", &UI_Manager::GoTo_CloudToCloud)
        .Method("GoTo_CloudToGround", &UI_Manager::GoTo_CloudToGround);

    // prevText and the resting coroutine are working state and stay out of the table.
    // ShowSideInstruction takes a single string and is listed; AddTextToSideInstruction also needs
    // a flag and is not.
    kit::ClassOf<Lab, SideInstructionPanel>()
        .Field("instructionText", &SideInstructionPanel::instructionText)
        .Field("containerAnimator", &SideInstructionPanel::containerAnimator)
        .Field("showHideButton", &SideInstructionPanel::showHideButton)
        .Field("isShowingInstruction", &SideInstructionPanel::isShowingInstruction)
        .Method("ShowSideInstruction", &SideInstructionPanel::ShowSideInstruction)
        .Method("ClearPreviousTexts", &SideInstructionPanel::ClearPreviousTexts)
        .Method("Button_ShowHideInstruction", &SideInstructionPanel::Button_ShowHideInstruction)
        .Method("PlayInAnimation", &SideInstructionPanel::PlayInAnimation)
        .Method("PlayOutAnimation", &SideInstructionPanel::PlayOutAnimation)
        .Method("ActivateShowHideButton", &SideInstructionPanel::ActivateShowHideButton);

    // sliderValue is a slider position, not a time scale. By the rule of ScaleOfSlider its default
    // of 5 means normal speed, 3 means 0.6 and 8 means 3, so a value set in the scene must be
    // given in slider steps.
    kit::ClassOf<Lab, TimeScaleController>()
        .Field("timeScaleSlider", &TimeScaleController::timeScaleSlider)
        .Field("resetTimeBtn", &TimeScaleController::resetTimeBtn)
        .Field("sliderValue", &TimeScaleController::sliderValue)
        .Method("OnSliderValueChanged", &TimeScaleController::OnSliderValueChanged)
        .Method("OnClick_ResetTimeButton", &TimeScaleController::OnClick_ResetTimeButton);

    // isPaused and previousTimeScaleBeforePause change while running but are fields too, so values
    // given in the scene become the state the first press starts from. The two should agree with
    // the face shown at load.
    kit::ClassOf<Lab, PlayPauseController>()
        .Field("isPaused", &PlayPauseController::isPaused)
        .Field("playPause_Btn", &PlayPauseController::playPause_Btn)
        .Field("playSprite", &PlayPauseController::playSprite)
        .Field("pauseSprite", &PlayPauseController::pauseSprite)
        .Field("previousTimeScaleBeforePause", &PlayPauseController::previousTimeScaleBeforePause)
        .Method("OnClick_PlayPause", &PlayPauseController::OnClick_PlayPause);

    // Only the tuning values are exposed. The current fill, the callback and its called flag
    // belong to one filling run, and StartFillingSlider takes a std::function, so it has to be
    // started from code; only the reset can be called by name.
    kit::ClassOf<Lab, PotentialDifferenceSlider>()
        .Field("sliderComp", &PotentialDifferenceSlider::sliderComp)
        .Field("fillSpeed", &PotentialDifferenceSlider::fillSpeed)
        .Field("maxFillAmount", &PotentialDifferenceSlider::maxFillAmount)
        .Method("ResetPotentialSlider", &PotentialDifferenceSlider::ResetPotentialSlider);

    // Both events are fields, so what each press does is wired in the scene and not in the class.
    // The two click methods are listed as well, which lets another object trigger a press by name.
    kit::ClassOf<Lab, ButtonOnClickEvent>()
        .Field("firstSprite", &ButtonOnClickEvent::firstSprite)
        .Field("secondSprite", &ButtonOnClickEvent::secondSprite)
        .Field("onFirstClickEvent", &ButtonOnClickEvent::onFirstClickEvent)
        .Field("onSecondClickEvent", &ButtonOnClickEvent::onSecondClickEvent)
        .Field("buttonComp", &ButtonOnClickEvent::buttonComp)
        .Method("OnFirstTimeClick", &ButtonOnClickEvent::OnFirstTimeClick)
        .Method("OnSecondTimeClick", &ButtonOnClickEvent::OnSecondTimeClick);

    // PlayThunderSound needs no arguments because the source and the clip are both fields. The
    // static PlayClip takes them as parameters and stays a helper for code.
    kit::ClassOf<Lab, AudioManager>()
        .Field("audioSource_1", &AudioManager::audioSource_1)
        .Field("thunderAudioClip", &AudioManager::thunderAudioClip)
        .Method("PlayThunderSound", &AudioManager::PlayThunderSound);

    // There is no method to call: the copy runs from Start, so both transforms must already be set
    // when the component's first frame comes.
    kit::ClassOf<Lab, TemplateReplacer>()
        .Field("fromObject", &TemplateReplacer::fromObject)
        .Field("toObject", &TemplateReplacer::toObject);

    // DisableChargesAfterLightening and TimeSetToNormal are also passed to Invoke as strings in
    // Setups.cpp, so a changed name must be changed in both places. ActivateCloudSetupEnvironment
    // takes a setup and is called from code.
    kit::ClassOf<Lab, EnvironmentManager>()
        .Field("cloudSetupType", &EnvironmentManager::cloudSetupType)
        .Field("withinCloud_Manager", &EnvironmentManager::withinCloud_Manager)
        .Field("cloudToCloud_Manager", &EnvironmentManager::cloudToCloud_Manager)
        .Field("cloudToGround_Manager", &EnvironmentManager::cloudToGround_Manager)
        .Field("audioManager", &EnvironmentManager::audioManager)
        .Field("camMotion", &EnvironmentManager::camMotion)
        .Method("DisableChargesAfterLightening", &EnvironmentManager::DisableChargesAfterLightening)
        .Method("RegenerateLightning", &EnvironmentManager::RegenerateLightning)
        .Method("StartSlowMotionViewForC2Gcase", &EnvironmentManager::StartSlowMotionViewForC2Gcase)
        .Method("TimeSetToNormal", &EnvironmentManager::TimeSetToNormal)
        .Method("ResetCurrentLightningSetup", &EnvironmentManager::ResetCurrentLightningSetup);

    // The order of clouds matters in the cloud-to-cloud group: after a strike the first cloud
    // loses its negative charges and the second its positive ones.
    // DisableRemainingChargesAfterSomeTime is scheduled by this very string.
    kit::ClassOf<Lab, CloudsManager>()
        .Field("environmentManager", &CloudsManager::environmentManager)
        .Field("clouds", &CloudsManager::clouds)
        .Field("lightningCont", &CloudsManager::lightningCont)
        .Field("chargeStreamController", &CloudsManager::chargeStreamController)
        .Field("chargeTemplate", &CloudsManager::chargeTemplate)
        .Field("positiveChargeMaterial", &CloudsManager::positiveChargeMaterial)
        .Field("negativeChargeMaterial", &CloudsManager::negativeChargeMaterial)
        .Method("StartCloudsProcess", &CloudsManager::StartCloudsProcess)
        .Method("DisableRemainingChargesAfterSomeTime", &CloudsManager::DisableRemainingChargesAfterSomeTime)
        .Method("ResetToInitialState", &CloudsManager::ResetToInitialState);

    // The bolts and the slow-motion bolts are separate lists because the slow-motion view shows
    // both at once, while an ordinary strike shows the first list alone.
    kit::ClassOf<Lab, LighteningController>()
        .Field("lightningOjbects", &LighteningController::lightningOjbects)
        .Field("slowMotionLightningObjects", &LighteningController::slowMotionLightningObjects)
        .Method("ShowLightning", &LighteningController::ShowLightning)
        .Method("HideLightning", &LighteningController::HideLightning);

    // StreamData is a plain record and not a component; it is the element type of the controller's
    // stremsData. delayToStart is waited after its own group has started, so it spaces out the
    // group that follows: 0.5 on the first entry starts the second half a second later.
    kit::RecordOf<Lab, StreamData>("StreamData")
        .Field("chargeStreams", &StreamData::chargeStreams)
        .Field("delayToStart", &StreamData::delayToStart);
    // The order of the list is the order in which the groups of streams start.
    kit::ClassOf<Lab, ChargeStreamController>().Field("stremsData", &ChargeStreamController::stremsData);
    // streamSpeed is a rate and not a distance per second: every frame the moving point covers the
    // share streamSpeed times the frame time of what is left to its target. The point list and the
    // counter are read or counted while running and are not listed.
    kit::ClassOf<Lab, ChargeStream>()
        .Field("startPoint", &ChargeStream::startPoint)
        .Field("endPoint", &ChargeStream::endPoint)
        .Field("movingPoint", &ChargeStream::movingPoint)
        .Field("streamSpeed", &ChargeStream::streamSpeed)
        .Method("StartChargeStream", &ChargeStream::StartChargeStream)
        .Method("ChangeTargetMovPosToNextPoint", &ChargeStream::ChangeTargetMovPosToNextPoint);
    // executeInEditMode is the starting value only. ChargeStream::Start switches it off on the
    // same object, so that in play the stream alone draws the line.
    kit::ClassOf<Lab, ChargeStream_OnEditMode>()
        .Field("executeInEditMode", &ChargeStream_OnEditMode::executeInEditMode)
        .Field("startPoint", &ChargeStream_OnEditMode::startPoint)
        .Field("endPoint", &ChargeStream_OnEditMode::endPoint);

    // Only data is registered, four pairs of a min and a max; keep each min at or below its max
    // when tuning them.
    kit::ClassOf<Lab, ChargeMoveDataProfile>()
        .Field("min_VibrationSpeed", &ChargeMoveDataProfile::min_VibrationSpeed)
        .Field("max_VibrationSpeed", &ChargeMoveDataProfile::max_VibrationSpeed)
        .Field("min_VibrationLength", &ChargeMoveDataProfile::min_VibrationLength)
        .Field("max_VibrationLength", &ChargeMoveDataProfile::max_VibrationLength)
        .Field("min_MoveUpOffset", &ChargeMoveDataProfile::min_MoveUpOffset)
        .Field("max_MoveUpOffset", &ChargeMoveDataProfile::max_MoveUpOffset)
        .Field("min_MoveDownOffset", &ChargeMoveDataProfile::min_MoveDownOffset)
        .Field("max_MoveDownOffset", &ChargeMoveDataProfile::max_MoveDownOffset);
    // The flags are set on each cloud separately, so clouds of one group can take different parts
    // in the process. StartBlinking is also called directly by CloudsManager when the camera's
    // callback starts the setup.
    kit::ClassOf<Lab, Cloud>()
        .Field("chargesAmount", &Cloud::chargesAmount)
        .Field("cloudMesh", &Cloud::cloudMesh)
        .Field("chargesOnCloudEdges", &Cloud::chargesOnCloudEdges)
        .Field("cloudRangeCube", &Cloud::cloudRangeCube)
        .Field("chargeProfile", &Cloud::chargeProfile)
        .Field("chargeStateChangeDelay", &Cloud::chargeStateChangeDelay)
        .Field("canStartPotentialProcess", &Cloud::canStartPotentialProcess)
        .Field("isChargeSeparationSliderFillAllowed", &Cloud::isChargeSeparationSliderFillAllowed)
        .Field("isSideInstructionAllowed", &Cloud::isSideInstructionAllowed)
        .Method("StartBlinking", &Cloud::StartBlinking)
        .Method("StartIceThenChargeGenerationProcess", &Cloud::StartIceThenChargeGenerationProcess)
        .Method("VibrateCloud", &Cloud::VibrateCloud);
    // chargeType is stored with the enum names registered above, Positive or Negative, so those
    // names and this field have to stay in step.
    kit::ClassOf<Lab, Charge>()
        .Field("chargeType", &Charge::chargeType)
        .Field("iceChargeParent", &Charge::iceChargeParent)
        .Field("childMesh", &Charge::childMesh)
        .Field("iceCube", &Charge::iceCube);
    // RegisterThin gives the scene the class name alone: no field can be set and no method called
    // by name. A class that gains either needs a ClassOf entry instead.
    kit::RegisterThin<Lab, ChargesOnCloudEdges>();
    kit::ClassOf<Lab, CloudMeshVibrator>()
        .Field("amplitude", &CloudMeshVibrator::amplitude)
        .Field("speed", &CloudMeshVibrator::speed);
    // Amount and speed are both set in the scene, so each faded object can have its own.
    kit::ClassOf<Lab, FadeMaterialsAlpha>()
        .Field("fadeAmount", &FadeMaterialsAlpha::fadeAmount)
        .Field("fadeSpeed", &FadeMaterialsAlpha::fadeSpeed);
    // StopIfBlinking and SetAfterClicked are the only calls open by name; the blinking itself is
    // started from code.
    kit::ClassOf<Lab, Outline>()
        .Field("color", &Outline::color)
        .Field("outlineColor", &Outline::outlineColor)
        .Field("OutlineWidth", &Outline::OutlineWidth)
        .Field("maxBlinkValue", &Outline::maxBlinkValue)
        .Method("StopIfBlinking", &Outline::StopIfBlinking)
        .Method("SetAfterClicked", &Outline::SetAfterClicked);

    // The slider and both zoom buttons are references as well as callers: the fields let the
    // camera reach the controls, and the methods let the controls reach the camera.
    kit::ClassOf<Lab, LightningCamera>()
        .Field("zoomInOut_Slider", &LightningCamera::zoomInOut_Slider)
        .Field("zoomInButton", &LightningCamera::zoomInButton)
        .Field("zoomOutButton", &LightningCamera::zoomOutButton)
        .Field("scrollSpeed", &LightningCamera::scrollSpeed)
        .Method("ResetCameraAndSlider", &LightningCamera::ResetCameraAndSlider)
        .Method("OnZoomSliderValueChange", &LightningCamera::OnZoomSliderValueChange)
        .Method("Button_ZoomIn", &LightningCamera::Button_ZoomIn)
        .Method("Button_ZoomOut", &LightningCamera::Button_ZoomOut);
    // There is one target transform for each setup, matching the three groups of
    // EnvironmentManager. The move itself takes a setup and a callback, so it is called from code
    // and is not listed.
    kit::ClassOf<Lab, CameraMotion>()
        .Field("withinCloudTransform", &CameraMotion::withinCloudTransform)
        .Field("cloudToCloudTransform", &CameraMotion::cloudToCloudTransform)
        .Field("cloudToGroundTransform", &CameraMotion::cloudToGroundTransform)
        .Field("LTFR_Parent_UI", &CameraMotion::LTFR_Parent_UI)
        .Field("moveInDuration", &CameraMotion::moveInDuration)
        .Method("Button_LTFR_CameraView", &CameraMotion::Button_LTFR_CameraView);
    kit::RegisterThin<Lab, CameraController, MouseCursor>();
}
