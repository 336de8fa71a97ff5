// The river's classes, by the names its scene uses ("Vector.Physics_Handler").
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/physics/vector/Boats.h"
#include "experiments/physics/vector/Screen.h"
#include "experiments/physics/vector/Tour.h"

using namespace Vector;

// Every string here is the name scene data is matched on, and the member pointer beside it is the
// C++ side. Renaming a C++ member needs only the pointer changed; changing a string breaks any
// scene that still holds the old one.
QUILLET_REGISTER(VectorModule) {
    // SCENARIO1 is the flowing river and SCENARIO2 the still one, which is how the scenario
    // methods of UIHandler set m_eCurrentScenario.
    engine::EnumNames<SCENARIO_STATE>({"SCENARIO1", "SCENARIO2"});
    // MouseCursor adds no members to kit::PointerFlag, so it has no field list. UIHandler asks
    // that flag before it takes a click on a boat or the raft.
    kit::RegisterThin<Lab, MouseCursor>();
    // CameraOrbit in the tour sets this flag, and from then on CameraZoomInOut does nothing.
    // kDiagramPitch is a compile-time constant, so a scene cannot set it.
    kit::ClassOf<Lab, MouseMovement>().Field("isCamOrbit", &MouseMovement::isCamOrbit);
    {
        using T = CameraSwitchVector;
        // SetViewPosition and Snap are not listed, so this table gives no way to call them by
        // name. The saved front and top poses are private and left out too: they are taken from
        // the placed pose objects, not loaded as values of their own.
        kit::ClassOf<Lab, T>()
            .Field("Front", &T::Front)
            .Field("Top", &T::Top)
            .Field("Left", &T::Left)
            .Field("Right", &T::Right)
            .Field("viewPoint", &T::viewPoint)
            .Field("camViewText", &T::camViewText)
            .Field("frontButton", &T::frontButton)
            .Field("leftButton", &T::leftButton)
            .Field("topButton", &T::topButton)
            .Field("rightButton", &T::rightButton)
            .Field("damping", &T::damping)
            .Field("rotationDamping", &T::rotationDamping)
            .Method("FrontCamera", &T::FrontCamera)
            .Method("LeftView", &T::LeftView)
            .Method("RightView", &T::RightView)
            .Method("TopView", &T::TopView)
            .Method("SetViewPoint", &T::SetViewPoint)
            .Method("BackupInitValues", &T::BackupInitValues)
            .Method("RestoreInitValues", &T::RestoreInitValues);
    }
    {
        using T = Physics_Handler;
        // UIHandler follows a change of theta, of the scenario or of a boat's force with
        // CalculatePhysics, and its readouts then show resultantForce, angleAC and angleCD. Code
        // that writes one of these inputs by another route has to make the same call, or the
        // readouts and the diagram keep the old result.
        kit::ClassOf<Lab, T>()
            .Field("m_isPlaying", &T::m_isPlaying)
            .Field("m_eCurrentScenario", &T::m_eCurrentScenario)
            .Field("vehicle", &T::vehicle)
            .Field("raft", &T::raft)
            .Field("waterForce", &T::waterForce)
            .Field("resultantForce", &T::resultantForce)
            .Field("theta", &T::theta)
            .Field("angleAC", &T::angleAC)
            .Field("angleAD", &T::angleAD)
            .Field("angleCD", &T::angleCD)
            .Field("m_showVector", &T::m_showVector)
            .Field("m_vectorGraphY", &T::m_vectorGraphY)
            .Field("m_lineRenderer_F1", &T::m_lineRenderer_F1)
            .Field("m_lineRenderer_F2", &T::m_lineRenderer_F2)
            .Field("m_LineRenderer_FResultant", &T::m_LineRenderer_FResultant)
            .Field("m_lineRenderer_AD", &T::m_lineRenderer_AD)
            .Field("m_lineRenderer_CD", &T::m_lineRenderer_CD)
            .Field("arrowA", &T::arrowA)
            .Field("arrowC", &T::arrowC)
            .Field("arrowD", &T::arrowD)
            .Field("diagramAnchor", &T::diagramAnchor)
            .Field("thetaArc", &T::thetaArc)
            .Field("alphaArc", &T::alphaArc)
            .Field("thetaLabel", &T::thetaLabel)
            .Field("alphaLabel", &T::alphaLabel)
            .Field("labelF1", &T::labelF1)
            .Field("labelF2", &T::labelF2)
            .Field("labelR", &T::labelR)
            .Field("arcRadius", &T::arcRadius)
            .Field("ropes", &T::ropes)
            .Field("ropeAttach", &T::ropeAttach)
            .Field("raftEdge", &T::raftEdge)
            .Method("CalculatePhysics", &T::CalculatePhysics)
            .Method("StartVehicles", &T::StartVehicles)
            .Method("StopVehicle", &T::StopVehicle)
            .Method("Reset", &T::Reset);
    }
    // A click on a boat rewrites m_Force with a new x and zero y and z, and the readouts show x
    // alone, so a force along another axis is lost at the first click. StartVehicle belongs to one
    // boat; Physics_Handler's StartVehicles, one letter longer, is what the play button calls.
    kit::ClassOf<Lab, VehicleControl>()
        .Field("driveable", &VehicleControl::driveable)
        .Field("m_Force", &VehicleControl::m_Force)
        .Field("velocity", &VehicleControl::velocity)
        .Method("StartVehicle", &VehicleControl::StartVehicle)
        .Method("Reset", &VehicleControl::Reset);
    // The scene's value of flowing lasts until a scenario is chosen: ChangeToScenarioOne sets it
    // to true and ChangeToScenarioTwo to false.
    kit::ClassOf<Lab, RiverCurrent>()
        .Field("flowing", &RiverCurrent::flowing)
        .Field("speed", &RiverCurrent::speed)
        .Field("upstreamEnd", &RiverCurrent::upstreamEnd)
        .Field("downstreamEnd", &RiverCurrent::downstreamEnd);
    // followObject is replaced at a change of scenario, by boatTwo on the flowing river and by
    // raftObject on the still one, so the scene's value matters only until then.
    kit::ClassOf<Lab, Follow>()
        .Field("followObject", &Follow::followObject)
        .Field("camOffset", &Follow::camOffset)
        .Field("height", &Follow::height);
    {
        using T = UIHandler;
        // Start uses isScenarioSecound just to mark a button and choose the readouts. It does not
        // set the current, the followed object or the physics scenario, so a scene that opens on
        // the still river must set all of them to agree. The order of ScenarioBtns counts as well:
        // index 0 is marked for the flowing river and index 1 for the still one. A stored m_bPause
        // does not last, since Start clears it.
        kit::ClassOf<Lab, T>()
            .Field("m_bPause", &T::m_bPause)
            .Field("isScenarioSecound", &T::isScenarioSecound)
            .Field("playPauseCaption", &T::playPauseCaption)
            .Field("playPauseButton", &T::playPauseButton)
            .Field("resetButton", &T::resetButton)
            .Field("backButton", &T::backButton)
            .Field("VectorBtn", &T::VectorBtn)
            .Field("slowMotionBtn", &T::slowMotionBtn)
            .Field("ScenarioBtns", &T::ScenarioBtns)
            .Field("m_txtBoat1_force", &T::m_txtBoat1_force)
            .Field("m_txtBoat2_force", &T::m_txtBoat2_force)
            .Field("m_txtRaft_force", &T::m_txtRaft_force)
            .Field("m_txtWater_force", &T::m_txtWater_force)
            .Field("m_rsForce", &T::m_rsForce)
            .Field("m_warningMessage", &T::m_warningMessage)
            .Field("m_txtTheta", &T::m_txtTheta)
            .Field("m_txtAlpha", &T::m_txtAlpha)
            .Field("m_txtShowVector", &T::m_txtShowVector)
            .Field("twoBoatRows", &T::twoBoatRows)
            .Field("speedReduceMessage", &T::speedReduceMessage)
            .Field("UI_DisableList", &T::UI_DisableList)
            .Field("follow", &T::follow)
            .Field("current", &T::current)
            .Field("boatOne", &T::boatOne)
            .Field("boatTwo", &T::boatTwo)
            .Field("raftObject", &T::raftObject)
            .Method("PlayPause_BtnClicked", &T::PlayPause_BtnClicked)
            .Method("Reset_BtnClicked", &T::Reset_BtnClicked)
            .Method("Rewind_BtnClicked", &T::Rewind_BtnClicked)
            .Method("ShowSpeedReduceMessage", &T::ShowSpeedReduceMessage)
            .Method("Vector_BtnClicked", &T::Vector_BtnClicked)
            .Method("ChangeToScenarioOne", &T::ChangeToScenarioOne)
            .Method("ChangeToScenarioTwo", &T::ChangeToScenarioTwo)
            .Method("UIVisible", &T::UIVisible)
            .Method("SlowMotionBtnActive", &T::SlowMotionBtnActive)
            .Method("ResetScene", &T::ResetScene)
            .Method("Boat_Clicked", &T::Boat_Clicked)
            .Method("RAFT_Clicked", &T::RAFT_Clicked);
    }
    // Volumes set on the two sources in the scene hold only until the first play press, which sets
    // 0.665 for effects and 0.756 for music; a pause sets both to 0. boatSound is put on efxSource
    // at each press of play or pause, replacing the clip there.
    kit::ClassOf<Lab, SoundManager>()
        .Field("efxSource", &SoundManager::efxSource)
        .Field("musicSource", &SoundManager::musicSource)
        .Field("boatSound", &SoundManager::boatSound);
    {
        using T = InstructionDataScriptVector;
        // The guide's shared fields are added first, under the names TourProfile gives, then the
        // river's own. ObjectiveNextButtonClick is also written in that profile as objectiveNext,
        // so the two strings must change together.
        kit::FirstVisitGuideFields(kit::ClassOf<Lab, T>(), TourProfile())
            .Field("isCamZoomNext", &T::isCamZoomNext)
            .Field("mainCam", &T::mainCam)
            .Method("ObjectiveNextButtonClick", &T::ObjectiveNextButtonClick)
            .Method("CameraZoomInOut", &T::CameraZoomInOut)
            .Method("CameraOrbit", &T::CameraOrbit);
    }
}
