// Earthquake's classes, by the names its scene uses ("Earthquake.UIManager").
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/physics/earthquake/Frame.h"
#include "experiments/physics/earthquake/Layers.h"
#include "experiments/physics/earthquake/Quake.h"

using namespace Earthquake;
using Quake = ::Earthquake::Earthquake;

// Ties the strings used by the scene to the C++ members. The strings are the contract: a member
// can be renamed freely in C++, but its string has to stay as it is, odd spellings such as
// "pWaveAniamtion" included, or the scene's data and button calls no longer find it. The five
// methods that Quake.cpp schedules by name with Invoke are all listed below as well, so a change
// to one of those strings has to be made in both places.
QUILLET_REGISTER(EarthquakeModule) {
    // Quake.cpp reaches several of these through UIManager's instance: waveButtons to hide them at
    // the start, cityCam for the camera to shake, and the light, medium and reset buttons for the
    // guided mode. It tests the camera and the three buttons before using them, so a scene that
    // leaves one unset loses that part alone.
    kit::ClassOf<Lab, UIManager>()
        .Field("componentPanel", &UIManager::componentPanel)
        .Field("earthLayers", &UIManager::earthLayers)
        .Field("cityScene", &UIManager::cityScene)
        .Field("mainCam", &UIManager::mainCam)
        .Field("cityCam", &UIManager::cityCam)
        .Field("cameraButtons", &UIManager::cameraButtons)
        .Field("earthquakeButtons", &UIManager::earthquakeButtons)
        .Field("resetButton", &UIManager::resetButton)
        .Field("waveButtons", &UIManager::waveButtons)
        .Field("lightIntensityButton", &UIManager::lightIntensityButton)
        .Field("mediumIntensityButton", &UIManager::mediumIntensityButton)
        .Field("highIntensityButton", &UIManager::highIntensityButton)
        .Field("resetEarthquakebutton", &UIManager::resetEarthquakebutton)
        .Field("resetSceneB", &UIManager::resetSceneB)
        .Field("backSceneB", &UIManager::backSceneB)
        .Field("pWaveAniamtion", &UIManager::pWaveAniamtion)
        .Field("sWaveAniamtion", &UIManager::sWaveAniamtion)
        .Field("skyBoxMaterial", &UIManager::skyBoxMaterial)
        .Method("LandClick", &UIManager::LandClick)
        .Method("ShowPWave", &UIManager::ShowPWave)
        .Method("ShowSWave", &UIManager::ShowSWave)
        .Method("Reset", &UIManager::Reset)
        .Method("ResetScene", &UIManager::ResetScene);

    using I = InstructionDataScriptEarthquake;
    // The kit's helper adds the guide's common fields from TourProfile first and returns the same
    // kind of chain, so the module's own fields follow on. The hints from clickOutertLayerI to
    // earthLandClickI are switched by the layer moves, and the intensity and reset hints by the
    // earthquake; both name them through pointers to members, so a hint needs its field here to be
    // filled from the scene.
    kit::FirstVisitGuideFields(kit::ClassOf<Lab, I>(), TourProfile())
        .Field("isInstructionClick", &I::isInstructionClick)
        .Field("isLightIntesityClickI", &I::isLightIntesityClickI)
        .Field("isInstructionDone", &I::isInstructionDone)
        .Field("exitInstructionPos", &I::exitInstructionPos)
        .Field("instructionButtonPos", &I::instructionButtonPos)
        .Field("clickOutertLayerI", &I::clickOutertLayerI)
        .Field("clickMantelLayerI", &I::clickMantelLayerI)
        .Field("clickCrustLayerI", &I::clickCrustLayerI)
        .Field("earthLandClickI", &I::earthLandClickI)
        .Field("streetViewI", &I::streetViewI)
        .Field("basementViewI", &I::basementViewI)
        .Field("earthquakeIntensityLowI", &I::earthquakeIntensityLowI)
        .Field("ressetEarthquakeI", &I::ressetEarthquakeI)
        .Field("earthquakeIntensityMediumI", &I::earthquakeIntensityMediumI)
        .Field("instructionDoneMessageI", &I::instructionDoneMessageI)
        .Method("LateInstructions", &I::LateInstructions)
        .Method("ObjectiveNextClick", &I::ObjectiveNextClick);

    using V = CameraSwitchEarthQuake;
    // The method strings keep the scene's spelling, "CityStreeView" among them.
    kit::ClassOf<Lab, V>()
        .Field("camFrontGO", &V::camFrontGO)
        .Field("camLeftGO", &V::camLeftGO)
        .Field("camRightGO", &V::camRightGO)
        .Field("camTopGO", &V::camTopGO)
        .Field("camMain", &V::camMain)
        .Field("camRotationSpeed", &V::camRotationSpeed)
        .Field("streetViewButton", &V::streetViewButton)
        .Field("basementViewButton", &V::basementViewButton)
        .Field("camViewText", &V::camViewText)
        .Field("cutFaceLabels", &V::cutFaceLabels)
        .Method("EarthLayersView", &V::EarthLayersView)
        .Method("CityStreeView", &V::CityStreeView)
        .Method("TopView", &V::TopView);

    // These three are registered by name alone. A class that gains a field for the scene to set
    // has to move to a ClassOf chain of its own, like MainCamZoom below.
    kit::RegisterThin<Lab, CameraZoomInOut, ComponentButtonClickEarthquake, VideoProgressBar>();
    // The two scroll limits are the only values of this class that the scene can set.
    kit::ClassOf<Lab, MainCamZoom>()
        .Field("minScrollValue", &MainCamZoom::minScrollValue)
        .Field("maxScrollValue", &MainCamZoom::maxScrollValue);
    kit::ClassOf<Lab, ScaleOnMouseOver>().Field("infoPanel", &ScaleOnMouseOver::infoPanel);

    using E = EarthLayerMove;
    // This one object holds the halves, markers, buttons and panels for all the layers, so the
    // scene fills them here and not on the movers. MoveHalf and Clickable are left out because
    // only C++ calls them. InnerCore has an empty body but stays listed, so that a call to it by
    // name still finds a method.
    kit::ClassOf<Lab, E>()
        .Field("outerCoreLeft", &E::outerCoreLeft)
        .Field("outerCoreRight", &E::outerCoreRight)
        .Field("mantleCoreLeft", &E::mantleCoreLeft)
        .Field("mantleCoreRight", &E::mantleCoreRight)
        .Field("outerCoreLeftStartPos", &E::outerCoreLeftStartPos)
        .Field("outerCoreRightStartPos", &E::outerCoreRightStartPos)
        .Field("mantleCoreLeftPos", &E::mantleCoreLeftPos)
        .Field("mantleCoreRightPos", &E::mantleCoreRightPos)
        .Field("originPos", &E::originPos)
        .Field("coreMoveSpeed", &E::coreMoveSpeed)
        .Field("outerCoreButton", &E::outerCoreButton)
        .Field("mantleCoreButton", &E::mantleCoreButton)
        .Field("crustButton", &E::crustButton)
        .Field("layerButtonsContainer", &E::layerButtonsContainer)
        .Field("innerCoreInfo", &E::innerCoreInfo)
        .Field("outerCoreInfo", &E::outerCoreInfo)
        .Field("mantleCoreInfo", &E::mantleCoreInfo)
        .Field("crustInfo", &E::crustInfo)
        .Field("crustAnim", &E::crustAnim)
        .Field("ripplePS", &E::ripplePS)
        .Field("landClickB", &E::landClickB)
        .Method("CrustMove", &E::CrustMove)
        .Method("CrustMoved", &E::CrustMoved)
        .Method("InnerCore", &E::InnerCore);
    // No fields, because the halves and buttons come from EarthLayerMove's instance. EnableMantleB
    // and EnableOuterCore are also called from C++ when a half arrives, so they run without any
    // call from the scene.
    kit::ClassOf<Lab, OuterCoreMove>()
        .Method("OuterCoreMoved", &OuterCoreMove::OuterCoreMoved)
        .Method("EnableMantleB", &OuterCoreMove::EnableMantleB)
        .Method("BackToOuterCore", &OuterCoreMove::BackToOuterCore)
        .Method("EnableOuterCore", &OuterCoreMove::EnableOuterCore);
    // "EanbleMantleButton" is spelled this way in the class and in the string alike; renaming the
    // method must leave the string alone.
    kit::ClassOf<Lab, MantleMove>()
        .Field("mantleCoreButton", &MantleMove::mantleCoreButton)
        .Method("MantleCoreMove", &MantleMove::MantleCoreMove)
        .Method("EnableCrustB", &MantleMove::EnableCrustB)
        .Method("BackToMantleLayer", &MantleMove::BackToMantleLayer)
        .Method("EanbleMantleButton", &MantleMove::EanbleMantleButton);

    // The alias Quake is needed because the class shares its name with the namespace. The strength
    // flags are not listed, being state that SetOff writes at each earthquake. Order matters in
    // the picture lists: entry 0 is for light, 1 for moderate and 2 for strong, just as
    // hypoCenterPos1 to hypoCenterPos3 follow the strengths. A shorter list is reported as missing
    // a picture, and the earthquake still runs.
    kit::ClassOf<Lab, Quake>()
        .Field("lightEshakeV", &Quake::lightEshakeV)
        .Field("moderateEshakeV", &Quake::moderateEshakeV)
        .Field("strongEshakeV", &Quake::strongEshakeV)
        .Field("earthquakeDelay", &Quake::earthquakeDelay)
        .Field("pwaveDelay", &Quake::pwaveDelay)
        .Field("sWaveDelay", &Quake::sWaveDelay)
        .Field("hypoCenterPos1", &Quake::hypoCenterPos1)
        .Field("hypoCenterPos2", &Quake::hypoCenterPos2)
        .Field("hypoCenterPos3", &Quake::hypoCenterPos3)
        .Field("buildingBeforeE", &Quake::buildingBeforeE)
        .Field("buildingAfterELighter", &Quake::buildingAfterELighter)
        .Field("buildingAfterEModerate", &Quake::buildingAfterEModerate)
        .Field("buildingAfterEStronger", &Quake::buildingAfterEStronger)
        .Field("lightEbutton", &Quake::lightEbutton)
        .Field("moderateEbutton", &Quake::moderateEbutton)
        .Field("strongerEbutton", &Quake::strongerEbutton)
        .Field("hypocentrePanel", &Quake::hypocentrePanel)
        .Field("epiCentrePanel", &Quake::epiCentrePanel)
        .Field("pWaveContainer", &Quake::pWaveContainer)
        .Field("sWAveContainer", &Quake::sWAveContainer)
        .Field("pWaveSprite", &Quake::pWaveSprite)
        .Field("sWaveSprite", &Quake::sWaveSprite)
        .Field("rumble", &Quake::rumble)
        .Method("LightEarthquake", &Quake::LightEarthquake)
        .Method("ModerateEarthquake", &Quake::ModerateEarthquake)
        .Method("StrongEarthquake", &Quake::StrongEarthquake)
        .Method("BeforeEarthquake", &Quake::BeforeEarthquake)
        .Method("AfterEarthquake", &Quake::AfterEarthquake)
        .Method("SpriteDisable", &Quake::SpriteDisable)
        .Method("EarthquakeDelay", &Quake::EarthquakeDelay)
        .Method("PwaveDisplay", &Quake::PwaveDisplay)
        .Method("SWaveDisplay", &Quake::SWaveDisplay)
        .Method("ParticleHypocenterOff", &Quake::ParticleHypocenterOff);
    // cityCamera is not a scene field, since Start takes it from UIManager's cityCam. A power set
    // in the scene lasts only until the first earthquake, when SetOff replaces it with that
    // strength's value. StopShaking is left out and can be called from C++ only.
    kit::ClassOf<Lab, CameraShake>()
        .Field("power", &CameraShake::power)
        .Field("isShake", &CameraShake::isShake)
        .Field("camPos", &CameraShake::camPos)
        .Field("duration", &CameraShake::duration)
        .Field("slowDownAmount", &CameraShake::slowDownAmount)
        .Method("AfterEathquakeCall", &CameraShake::AfterEathquakeCall);
    // lrPwave may stay empty if the same object carries a line renderer, which Start then looks
    // up. positions needs one to six corners: with none no line is drawn, and those after the
    // sixth are dropped. dist and counter are working values of the drawing and are not offered to
    // the scene.
    kit::ClassOf<Lab, PWaveGenerator>()
        .Field("lrPwave", &PWaveGenerator::lrPwave)
        .Field("positions", &PWaveGenerator::positions)
        .Field("lineDrawSpeed", &PWaveGenerator::lineDrawSpeed);
}
