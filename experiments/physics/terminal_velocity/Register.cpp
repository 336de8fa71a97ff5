// The sky-dive's classes, by the names its scene uses ("TerminalVelocity.SkyDivingPhysics").
#include "engine/assets/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/terminal_velocity/Aircraft.h"
#include "experiments/physics/terminal_velocity/InstructionDoneScriptTerminalVelocity.h"
#include "experiments/physics/terminal_velocity/SkyDivingPhysics.h"
#include "experiments/physics/terminal_velocity/TimeVelocityGraphTV.h"
#include "experiments/physics/terminal_velocity/UIManager.h"

using namespace TerminalVelocity;

// Binds six component classes of the module to string names, so that a scene can fill their fields
// and call their methods without compiled references. Each block pairs a string with a member
// pointer; the string is the key that outside data looks up, so a C++ member can be renamed while
// its string stays, but changing a string cuts off whatever uses it. Members left out, such as
// isJumped or openParachute, start from the defaults in their class. Nothing of the dive runs
// here: the blocks only describe the classes, and control enters them later.
QUILLET_REGISTER(TerminalVelocityModule) {
    using S = SkyDivingPhysics;
    // From ChangeCameraAngle to BackToOriginalPosition, the methods are also named by string in
    // SkyDivingPhysics.cpp, in Invoke, InvokeRepeating, CancelInvoke and OnComplete, so the
    // spelling has to agree in both places. Values a scene gives for areaOfSurface and
    // dragCoefficient hold only until the canopy opens, when FixedUpdate sets them to 25 and 1.
    kit::ClassOf<Lab, S>()
        .Field("cloudPrefab", &S::cloudPrefab)
        .Field("skyDiver", &S::skyDiver)
        .Field("parachute", &S::parachute)
        .Field("airDensity", &S::airDensity)
        .Field("areaOfSurface", &S::areaOfSurface)
        .Field("dragCoefficient", &S::dragCoefficient)
        .Field("parachuteOpening", &S::parachuteOpening)
        .Field("parachuteOpenedAir", &S::parachuteOpenedAir)
        .Field("fallingSound", &S::fallingSound)
        .Method("ChangeMassTo60", &S::ChangeMassTo60)
        .Method("ChangeMassTo70", &S::ChangeMassTo70)
        .Method("ChangeMassTo80", &S::ChangeMassTo80)
        .Method("PlayerJumped", &S::PlayerJumped)
        .Method("PlayerOpenedParachute", &S::PlayerOpenedParachute)
        .Method("ChangeCameraAngle", &S::ChangeCameraAngle)
        .Method("InstantiateClouds", &S::InstantiateClouds)
        .Method("WaitToOpen", &S::WaitToOpen)
        .Method("CloseParachute", &S::CloseParachute)
        .Method("ChangeCameraAngleToSeeGround", &S::ChangeCameraAngleToSeeGround)
        .Method("ParachuteEffect", &S::ParachuteEffect)
        .Method("BackToOriginalPosition", &S::BackToOriginalPosition);

    using A = Aircraft;
    // OpenDoor has a second way in: SkyDivingPhysics::FixedUpdate calls it directly when J is
    // released after a mass was chosen, so a change to it must suit both the key and callers by
    // name.
    kit::ClassOf<Lab, A>()
        .Field("leftFan_front", &A::leftFan_front)
        .Field("leftFan_back", &A::leftFan_back)
        .Field("rightFan_front", &A::rightFan_front)
        .Field("rightFan_back", &A::rightFan_back)
        .Field("fan_left", &A::fan_left)
        .Field("fan_right", &A::fan_right)
        .Field("up_door", &A::up_door)
        .Field("down_door", &A::down_door)
        .Field("speed", &A::speed)
        .Field("planeStartPositionX", &A::planeStartPositionX)
        .Field("planeEndPositionX", &A::planeEndPositionX)
        .Method("OpenDoor", &A::OpenDoor)
        .Method("DoorOpened", &A::DoorOpened);

    using D = SkyDiver;
    // Fields only: PlayerJumped finds this class on the diver and sets its viewPlayer directly, so
    // that member has no entry. The parachute entry is a different field from SkyDivingPhysics's
    // own parachute, the one WaitToOpen and CloseParachute scale, so setting one does not set the
    // other.
    kit::ClassOf<Lab, D>()
        .Field("body", &D::body)
        .Field("top", &D::top)
        .Field("bottom", &D::bottom)
        .Field("gloves", &D::gloves)
        .Field("shoes", &D::shoes)
        .Field("bag", &D::bag)
        .Field("helmet", &D::helmet)
        .Field("parachute", &D::parachute);

    using G = TimeVelocityGraphTV;
    // maxYValue is read in Awake, which seeds the labels from it, so it has to be set before then
    // to count. AddValueToGraph needs no entry because PlayerJumped starts it as a coroutine
    // through the object; SwipeRight has one although Update also calls it at the start of a drag.
    kit::ClassOf<Lab, G>()
        .Field("circleSprite", &G::circleSprite)
        .Field("blueArrow", &G::blueArrow)
        .Field("redArrow", &G::redArrow)
        .Field("arrowIndicator", &G::arrowIndicator)
        .Field("graphContainer", &G::graphContainer)
        .Field("horizontalTemplate_x", &G::horizontalTemplate_x)
        .Field("verticalTemplate_y", &G::verticalTemplate_y)
        .Field("dashTemplateX", &G::dashTemplateX)
        .Field("dashTemplateY", &G::dashTemplateY)
        .Field("title", &G::title)
        .Field("xLabel", &G::xLabel)
        .Field("yLabel", &G::yLabel)
        .Field("scrollView", &G::scrollView)
        .Field("xAxisXposOffcet", &G::xAxisXposOffcet)
        .Field("yAxisYposOffset", &G::yAxisYposOffset)
        .Field("maxYValue", &G::maxYValue)
        .Method("SwipeRight", &G::SwipeRight);

    using U = UIManager;
    // The order of massButtons matters: ChooseMass compares positions with 0, 1 and 2 for 60, 70
    // and 80 kg, so a swapped list would colour the wrong button. Several readouts come as a plain
    // field and a g_ twin, such as speedValue and g_speedValue, and the physics writes the same
    // text to both.
    kit::ClassOf<Lab, U>()
        .Field("leftSlider", &U::leftSlider)
        .Field("upSlider", &U::upSlider)
        .Field("downSlider", &U::downSlider)
        .Field("rightSlider", &U::rightSlider)
        .Field("massButtons", &U::massButtons)
        .Field("massButtonsB", &U::massButtonsB)
        .Field("massChooser", &U::massChooser)
        .Field("showGraph", &U::showGraph)
        .Field("graphEnlargeButton", &U::graphEnlargeButton)
        .Field("altitudeButton", &U::altitudeButton)
        .Field("forceButton", &U::forceButton)
        .Field("speedButton", &U::speedButton)
        .Field("massButton", &U::massButton)
        .Field("parachuteButton", &U::parachuteButton)
        .Field("jumpButton", &U::jumpButton)
        .Field("backButton", &U::backButton)
        .Field("resetButton", &U::resetButton)
        .Field("playPauseButton", &U::playPauseButton)
        .Field("play", &U::play)
        .Field("pause", &U::pause)
        .Field("tvValue", &U::tvValue)
        .Field("speedValue", &U::speedValue)
        .Field("heightValue", &U::heightValue)
        .Field("massValue", &U::massValue)
        .Field("weightValue", &U::weightValue)
        .Field("g_tvValue", &U::g_tvValue)
        .Field("g_speedValue", &U::g_speedValue)
        .Field("g_heightValue", &U::g_heightValue)
        .Field("tvSlider", &U::tvSlider)
        .Field("speedSlider", &U::speedSlider)
        .Field("distanceSlider", &U::distanceSlider)
        .Field("graphSlider", &U::graphSlider)
        .Field("weightArrow", &U::weightArrow)
        .Field("airDragArrow", &U::airDragArrow)
        .Field("g_weightArrow", &U::g_weightArrow)
        .Field("g_airDragArrow", &U::g_airDragArrow)
        .Field("uiParent", &U::uiParent)
        .Field("SmallCamTexture", &U::SmallCamTexture)
        .Field("renderTexture", &U::renderTexture)
        .Field("smallCameraRect", &U::smallCameraRect)
        .Field("graphUI", &U::graphUI)
        .Field("graphParent", &U::graphParent)
        .Field("graphUIParent", &U::graphUIParent)
        .Field("valueContainer", &U::valueContainer)
        .Field("g_arrowParent", &U::g_arrowParent)
        .Field("g_hideGraph", &U::g_hideGraph)
        .Field("grassMat", &U::grassMat)
        .Field("mainCamera", &U::mainCamera)
        .Field("aircraftAudio", &U::aircraftAudio)
        .Field("skyDriverAudio", &U::skyDriverAudio)
        .Field("audioButton", &U::audioButton)
        .Field("audioMuteImg", &U::audioMuteImg)
        .Field("audioUnMuteImg", &U::audioUnMuteImg)
        .Method("SwapGraphViews", &U::SwapGraphViews)
        .Method("PlayPause", &U::PlayPause)
        .Method("AudioMuteUnMute", &U::AudioMuteUnMute)
        .Method("ForceSlider", &U::ForceSlider)
        .Method("AltitudeMeter", &U::AltitudeMeter)
        .Method("MassChanger", &U::MassChanger)
        .Method("SpeedAndTerminalVelocity", &U::SpeedAndTerminalVelocity)
        .Method("ResetScene", &U::ResetScene)
        .Method("QuitApplication", &U::QuitApplication);

    using I = InstructionDoneScriptTerminalVelocity;
    // The chain goes on from what FirstVisitGuideFields returns, so the entries below are added to
    // that call's result. The physics and the graph call other methods of the guide, such as
    // MassChosen60, Jumped and GraphRanOn, directly in C++, so those need no name here.
    kit::FirstVisitGuideFields(kit::ClassOf<Lab, I>(), kit::FirstVisitProfile::TerminalVelocity())
        .Field("weightI", &I::weightI)
        .Field("jumpI", &I::jumpI)
        .Field("altitudeI", &I::altitudeI)
        .Field("speedI", &I::speedI)
        .Field("massI", &I::massI)
        .Field("forceI", &I::forceI)
        .Field("graphI", &I::graphI)
        .Field("pauseI", &I::pauseI)
        .Field("playI", &I::playI)
        .Field("graphEnlargeI", &I::graphEnlargeI)
        .Field("parachuteOpenI", &I::parachuteOpenI)
        .Field("scrollGraphI", &I::scrollGraphI)
        .Field("instructionDoneMI", &I::instructionDoneMI)
        .Method("ObjectiveNextClick", &I::ObjectiveNextClick);
}
