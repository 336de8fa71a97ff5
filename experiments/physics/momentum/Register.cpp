// The momentum bench's classes, by the names its scene uses ("Momentum.UIHandler").
#include "engine/assets/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/momentum/CameraSwitchMotor.h"
#include "experiments/physics/momentum/CarControl.h"
#include "experiments/physics/momentum/InstructionDataScriptMomentum.h"
#include "experiments/physics/momentum/Physics_Handler.h"
#include "experiments/physics/momentum/SoundManager.h"
#include "experiments/physics/momentum/UIHandler.h"

using namespace Momentum;

// Each string is the name the scene uses, and each member pointer is what it binds to. The
// compiler checks the pointer but not the string, so a member renamed in C++ has to keep its old
// string here, or the scene's name no longer finds it.
QUILLET_REGISTER(MomentumModule) {
    // Only the car list is bound as a field. The mode, the run flags and the totals stay out,
    // because Start, CalculatePhysics and UIHandler write them while the bench runs.
    // MoveOverSeconds is left out too: CarsCollided starts it directly with the velocities of the
    // current run.
    kit::ClassOf<Lab, Physics_Handler>()
        .Field("Cars", &Physics_Handler::Cars)
        .Method("CalculatePhysics", &Physics_Handler::CalculatePhysics)
        .Method("StartVehicles", &Physics_Handler::StartVehicles)
        .Method("Reset_Cars", &Physics_Handler::Reset_Cars)
        .Method("CarsCollided", &Physics_Handler::CarsCollided);

    using C = CarControl;
    // Wheel meshes and wheel colliders are bound as separate fields, one of each per wheel, so a
    // wheel added or swapped in the scene needs both entries. The before and after values that
    // CalculatePhysics writes into a car are not bound, since each run replaces them.
    kit::ClassOf<Lab, C>()
        .Field("centerOfMass", &C::centerOfMass)
        .Field("maxTorque", &C::maxTorque)
        .Field("frontLeftWheelMesh", &C::frontLeftWheelMesh)
        .Field("frontRightWheelMesh", &C::frontRightWheelMesh)
        .Field("rearLeftWheelMesh", &C::rearLeftWheelMesh)
        .Field("rearRightWheelMesh", &C::rearRightWheelMesh)
        .Field("wheelFL", &C::wheelFL)
        .Field("wheelFR", &C::wheelFR)
        .Field("wheelRL", &C::wheelRL)
        .Field("wheelRR", &C::wheelRR)
        .Method("StartVehicle", &C::StartVehicle)
        .Method("Reset", &C::Reset);

    // No method is bound here: Physics_Handler calls PlaySingle from code through the shared
    // instance. The two pitch limits are the ends of the range RandomizeSfx draws from, so the low
    // one must not exceed the high one.
    kit::ClassOf<Lab, SoundManager>()
        .Field("efxSource", &SoundManager::efxSource)
        .Field("musicSource", &SoundManager::musicSource)
        .Field("lowPitchRange", &SoundManager::lowPitchRange)
        .Field("highPitchRange", &SoundManager::highPitchRange)
        .Field("VehicleCrash", &SoundManager::VehicleCrash)
        .Field("BtnClick", &SoundManager::BtnClick);

    // A plain record and not a component: UIHandler holds one per car in m_UICars, in the same
    // order as Physics_Handler's Cars. In the three reading lists, entry 0 is the bar before the
    // collision and entry 1 the bar after it. kineticParent and OilDrums are not bound, because
    // UIHandler::Start finds them by walking the scene.
    kit::RecordOf<Lab, CarUI>("CarUI")
        .Field("m_Momentum_Slider", &CarUI::m_Momentum_Slider)
        .Field("m_Velocity_Slider", &CarUI::m_Velocity_Slider)
        .Field("m_Kinetic_Slider", &CarUI::m_Kinetic_Slider)
        .Field("massSliderInput", &CarUI::massSliderInput)
        .Field("massValue", &CarUI::massValue)
        .Field("mass_Minus_btn", &CarUI::mass_Minus_btn)
        .Field("mass_Plus_btn", &CarUI::mass_Plus_btn)
        .Field("velocitySliderInput", &CarUI::velocitySliderInput)
        .Field("velocityValue", &CarUI::velocityValue)
        .Field("velocity_Minus_btn", &CarUI::velocity_Minus_btn)
        .Field("velocity_Plus_btn", &CarUI::velocity_Plus_btn)
        .Field("Bumpers", &CarUI::Bumpers);

    using U = UIHandler;
    // The mass and velocity buttons and the sliders' change handlers have no entry, because
    // UIHandler::Start connects them itself with the car's index. The collision time buttons do
    // have entries, as IncreaseCollisionTime and DecreaseCollisionTime need no index. Four of the
    // methods, ObserveVelocityPanel, ObserveLawCHelp and the two delayed resets, are also passed
    // by name as strings to Invoke in UIHandler.cpp, so a rename has to change those strings as
    // well.
    kit::ClassOf<Lab, U>()
        .Field("radiusButtons", &U::radiusButtons)
        .Field("CarFollowButtons", &U::CarFollowButtons)
        .Field("PlayPause", &U::PlayPause)
        .Field("playPauseButton", &U::playPauseButton)
        .Field("PlaySprite", &U::PlaySprite)
        .Field("PauseSprite", &U::PauseSprite)
        .Field("rewindButton", &U::rewindButton)
        .Field("resetButton", &U::resetButton)
        .Field("upperButton", &U::upperButton)
        .Field("backButton", &U::backButton)
        .Field("TimeSlider", &U::TimeSlider)
        .Field("TimeValue", &U::TimeValue)
        .Field("m_TotalMomentum_Slider", &U::m_TotalMomentum_Slider)
        .Field("m_TotalKinetic_energy_Slider", &U::m_TotalKinetic_energy_Slider)
        .Field("m_NetForce_Slider", &U::m_NetForce_Slider)
        .Field("UI_DisableList", &U::UI_DisableList)
        .Field("m_iMASS_STEP", &U::m_iMASS_STEP)
        .Field("m_iMASS_INIT", &U::m_iMASS_INIT)
        .Field("speedReduceMessage", &U::speedReduceMessage)
        .Field("CenterUIDetails", &U::CenterUIDetails)
        .Field("readingsShownAt", &U::readingsShownAt)
        .Field("NetForceDirArrow", &U::NetForceDirArrow)
        .Field("ArrowSprite", &U::ArrowSprite)
        .Field("m_UICars", &U::m_UICars)
        .Field("observeDelayChelp", &U::observeDelayChelp)
        .Field("clickColor", &U::clickColor)
        .Field("unClickColor", &U::unClickColor)
        .Method("PlayPause_BtnClicked", &U::PlayPause_BtnClicked)
        .Method("Reset_BtnClicked", &U::Reset_BtnClicked)
        .Method("Rewind_BtnClicked", &U::Rewind_BtnClicked)
        .Method("Back_BtnClicked", &U::Back_BtnClicked)
        .Method("ElasticState", &U::ElasticState)
        .Method("InelasticState", &U::InelasticState)
        .Method("NewtonsSecoundLawState", &U::NewtonsSecoundLawState)
        .Method("LeftClick", &U::LeftClick)
        .Method("RightClick", &U::RightClick)
        .Method("CenterHandle_btnClicked", &U::CenterHandle_btnClicked)
        .Method("IncreaseCollisionTime", &U::IncreaseCollisionTime)
        .Method("DecreaseCollisionTime", &U::DecreaseCollisionTime)
        .Method("ShowSpeedReduceMessage", &U::ShowSpeedReduceMessage)
        .Method("ResetScene", &U::ResetScene)
        .Method("ObserveVelocityPanel", &U::ObserveVelocityPanel)
        .Method("ObserveLawCHelp", &U::ObserveLawCHelp)
        .Method("ResetElasticDelayCHelp", &U::ResetElasticDelayCHelp)
        .Method("ResetInElasticDelayCHelp", &U::ResetInElasticDelayCHelp);

    using V = CameraSwitchMotor;
    // Binds the view buttons' methods and the cameras and points they work with. Members that
    // other classes use from code, such as isCarView, m_bFollowLeftCar and SetViewPosition, are
    // reached through the shared instance and have no entry.
    kit::ClassOf<Lab, V>()
        .Field("camFrontPos", &V::camFrontPos)
        .Field("frontButton", &V::frontButton)
        .Field("leftButton", &V::leftButton)
        .Field("rightButton", &V::rightButton)
        .Field("topButton", &V::topButton)
        .Field("cameraText", &V::cameraText)
        .Field("mainCam", &V::mainCam)
        .Field("camLeft", &V::camLeft)
        .Field("camRight", &V::camRight)
        .Field("Front", &V::Front)
        .Field("Top", &V::Top)
        .Field("damping", &V::damping)
        .Field("rotationDamping", &V::rotationDamping)
        .Method("FrontCamera", &V::FrontCamera)
        .Method("FrontView", &V::FrontView)
        .Method("TopView", &V::TopView)
        .Method("LeftView", &V::LeftView)
        .Method("RightView", &V::RightView);

    using I = InstructionDataScriptMomentum;
    // The kit's helper takes the class builder first, with the momentum profile, and the chain
    // goes on from what it returns, so the bench's own fields are added after the shared ones.
    // Calls such as Played, MassIncreased or LawChosen are made directly from UIHandler and need
    // no name here.
    kit::FirstVisitGuideFields(kit::ClassOf<Lab, I>(), kit::FirstVisitProfile::Momentum())
        .Field("cameraLeftI", &I::cameraLeftI)
        .Field("cameraFrontI", &I::cameraFrontI)
        .Field("zoomInOutI", &I::zoomInOutI)
        .Field("cameraOrbitI", &I::cameraOrbitI)
        .Field("upperUII", &I::upperUII)
        .Field("massChangeI", &I::massChangeI)
        .Field("velocityChangeI", &I::velocityChangeI)
        .Field("playSceneI", &I::playSceneI)
        .Field("followRightCarI", &I::followRightCarI)
        .Field("slowMotionI", &I::slowMotionI)
        .Field("resetSceneI", &I::resetSceneI)
        .Field("inelasticClickI", &I::inelasticClickI)
        .Field("newtonLawClickI", &I::newtonLawClickI)
        .Field("increaseTimeI", &I::increaseTimeI)
        .Field("instructionDoneMI", &I::instructionDoneMI)
        .Field("mainCam", &I::mainCam)
        .Method("ObjectiveNextClick", &I::ObjectiveNextClick)
        .Method("CameraZoomInOutInstruction", &I::CameraZoomInOutInstruction)
        .Method("CameraOrbitInstruction", &I::CameraOrbitInstruction);

    // These four have no field or method to name, so they are registered together. MouseMovement
    // takes its settings from CameraProfile in its constructor, and the other three have empty
    // bodies.
    kit::RegisterThin<Lab, MouseMovement, MouseCursor, ComponentButtonClickMomentum, VideoProgressBar>();
}
