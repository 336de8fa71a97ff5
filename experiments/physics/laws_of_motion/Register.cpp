// Laws of Motion's classes, by the names its scene uses ("LawsOfMotion.UIManager").
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/physics/WheelCollider.h"
#include "experiments/physics/laws_of_motion/Car.h"
#include "experiments/physics/laws_of_motion/CoinFlick.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "experiments/physics/laws_of_motion/VelocityGraph.h"

using namespace LawsOfMotion;

// Each string is the name the scene looks up, and each member pointer beside it says where the
// value or call goes. The compiler checks the pointer but not the string, so renaming a C++ member
// is harmless as long as its string stays, while a changed string no longer matches the scene. Odd
// spellings must therefore be kept letter for letter.
QUILLET_REGISTER(LawsOfMotionModule) {
    // These classes are registered with no fields or methods. One that gains a field the scene
    // must fill needs a ClassOf entry like those below. InteractiveObjectTrigger is written with
    // its namespace, which settles the lookup if another type of that name is visible through the
    // headers.
    kit::RegisterThin<Lab, EventManager, ExperimentObject, LawsOfMotion::InteractiveObjectTrigger,
                      InstructionDataScript, InferencePanelSetText, MouseMovement, CameraSwitch, MouseCursor>();
    kit::ClassOf<Lab, UIManager>().Field("customMessageBox", &UIManager::customMessageBox);
    // Only the scene-filled references are listed. Controller::instance and MainCameraObject,
    // which Recoil and GraphController use to turn the main camera off, are reached straight from
    // C++ and need no entry.
    kit::ClassOf<Lab, Controller>()
        .Field("PhysicsLab", &Controller::PhysicsLab)
        .Field("OutDoors", &Controller::OutDoors)
        .Field("BoatWater", &Controller::BoatWater)
        .Field("Ground", &Controller::Ground)
        .Field("SwitchCamera", &Controller::SwitchCamera)
        .Field("ZoomSliderGameObj", &Controller::ZoomSliderGameObj);

    kit::ClassOf<Lab, ObjectClick>()
        .Field("GlowPaper", &ObjectClick::GlowPaper)
        .Field("GlowCoin", &ObjectClick::GlowCoin)
        .Field("highlightInstrText", &ObjectClick::highlightInstrText)
        .Method("ResetHighlighInstrBox", &ObjectClick::ResetHighlighInstrBox);
    kit::ClassOf<Lab, CheckStatusScene>().Field("size", &CheckStatusScene::size);
    kit::ClassOf<Lab, TabCoinFlick>()
        .Field("cCoinCanvas", &TabCoinFlick::cCoinCanvas)
        .Field("gCoin", &TabCoinFlick::gCoin)
        .Field("gCardBoard", &TabCoinFlick::gCardBoard)
        .Field("Hand", &TabCoinFlick::Hand);
    // The method string is "Addforce", with a small f, while the class is AddForce; the two are
    // not interchangeable in a lookup by name.
    kit::ClassOf<Lab, AddForce>()
        .Field("mainParent", &AddForce::mainParent)
        .Field("nextButton", &AddForce::nextButton)
        .Field("rb", &AddForce::rb)
        .Field("gFlickSlider", &AddForce::gFlickSlider)
        .Field("Hand", &AddForce::Hand)
        .Field("Glass", &AddForce::Glass)
        .Field("sideForce", &AddForce::sideForce)
        .Method("Addforce", &AddForce::Addforce)
        .Method("Restart", &AddForce::Restart);

    // AxleInfo is registered as a record and gets its name as an argument, which the ClassOf calls
    // do not take.
    kit::RecordOf<Lab, AxleInfo>("AxleInfo")
        .Field("leftWheel", &AxleInfo::leftWheel)
        .Field("rightWheel", &AxleInfo::rightWheel)
        .Field("motor", &AxleInfo::motor)
        .Field("steering", &AxleInfo::steering);
    using CC = CarController;
    // Several names here differ by little: GradualAccel is a field and GradualAcceleration a
    // method, and SuddenStop and SuddenStop2 are separate methods. Experiment2 is a method in this
    // class but a field in CanvasManager, which does not clash because each entry belongs to its
    // own class.
    kit::ClassOf<Lab, CC>()
        .Field("ActiveManager", &CC::ActiveManager)
        .Field("mainParent", &CC::mainParent)
        .Field("wheelColliders", &CC::wheelColliders)
        .Field("tireMeshes", &CC::tireMeshes)
        .Field("axleInfos", &CC::axleInfos)
        .Field("maxMotorTorque", &CC::maxMotorTorque)
        .Field("constantSpeed", &CC::constantSpeed)
        .Field("stopZone", &CC::stopZone)
        .Field("stopZoneSize", &CC::stopZoneSize)
        .Field("GradualAcclBtn", &CC::GradualAcclBtn)
        .Field("SuddenAccelBtn", &CC::SuddenAccelBtn)
        .Field("GradualStopBtn", &CC::GradualStopBtn)
        .Field("SuddenStopBtn", &CC::SuddenStopBtn)
        .Field("slowStartins", &CC::slowStartins)
        .Field("SuddenStartins", &CC::SuddenStartins)
        .Field("GradualAccel", &CC::GradualAccel)
        .Field("SuddenAccel", &CC::SuddenAccel)
        .Field("gradualStopins", &CC::gradualStopins)
        .Field("suddenStopins", &CC::suddenStopins)
        .Field("StartBtn", &CC::StartBtn)
        .Field("StopBtn", &CC::StopBtn)
        .Field("AccelerateBtnText", &CC::AccelerateBtnText)
        .Field("SeatBeltToggle", &CC::SeatBeltToggle)
        .Field("SeatBelt", &CC::SeatBelt)
        .Field("Airbag", &CC::Airbag)
        .Method("StartCarFun", &CC::StartCarFun)
        .Method("SuddenStop2", &CC::SuddenStop2)
        .Method("SlowStart", &CC::SlowStart)
        .Method("SuddenStart", &CC::SuddenStart)
        .Method("Experiment2", &CC::Experiment2)
        .Method("StartCarExperiment2", &CC::StartCarExperiment2)
        .Method("GradualAcceleration", &CC::GradualAcceleration)
        .Method("SuddenAcceleration", &CC::SuddenAcceleration)
        .Method("GradualStop", &CC::GradualStop)
        .Method("SuddenStop", &CC::SuddenStop)
        .Method("InteractableBackBtnfalse", &CC::InteractableBackBtnfalse)
        .Method("InteractableBackBtnTrue", &CC::InteractableBackBtnTrue);
    using CM = CanvasManager;
    // Experiment1 and Experiment2 are fields, while Experiment_1 and Experiment_2 are methods;
    // only the underscore tells them apart.
    kit::ClassOf<Lab, CM>()
        .Field("mainParent", &CM::mainParent)
        .Field("camera", &CM::camera)
        .Field("StartPanel", &CM::StartPanel)
        .Field("Experiment1", &CM::Experiment1)
        .Field("Experiment2", &CM::Experiment2)
        .Field("MainPanel", &CM::MainPanel)
        .Field("Experiment1Btn", &CM::Experiment1Btn)
        .Field("Experiment2Btn", &CM::Experiment2Btn)
        .Field("BackBtn", &CM::BackBtn)
        .Field("slowStartBtn", &CM::slowStartBtn)
        .Field("suddenStartBtn", &CM::suddenStartBtn)
        .Field("CarStartPos", &CM::CarStartPos)
        .Field("obstacle", &CM::obstacle)
        .Field("tourSteps", &CM::tourSteps)
        .Method("Experiment_1", &CM::Experiment_1)
        .Method("Experiment_2", &CM::Experiment_2)
        .Method("Back", &CM::Back)
        .Method("Close", &CM::Close)
        .Method("ResetCar", &CM::ResetCar);
    kit::ClassOf<Lab, SpeedoMeter>()
        .Field("target", &SpeedoMeter::target)
        .Field("maxSpeed", &SpeedoMeter::maxSpeed)
        .Field("minSpeedArrowAngle", &SpeedoMeter::minSpeedArrowAngle)
        .Field("maxSpeedArrowAngle", &SpeedoMeter::maxSpeedArrowAngle)
        .Field("speedLabel", &SpeedoMeter::speedLabel)
        .Field("arrow", &SpeedoMeter::arrow);
    // WheelRotate's speed is static and shared by all the wheels. GraphController::FixedUpdate
    // writes it while the road moves, so it is not offered as a field for each object.
    kit::RegisterThin<Lab, WheelRotate, LineGraphManager>();
    using GC = GraphController;
    // The run's own state (valI, valF, ValT, Points, count, Move) is left out because the code
    // sets it. SetValue returns early if one of the three sliders or three value texts is unset,
    // so the defaults 0, 0 and 6 stay: PlotGraph then makes seven zero points and the road stands
    // still. A wrapLength of 0 never wraps the road; with 30 and a start of 0, a position of 30.2
    // goes back to 0.2.
    kit::ClassOf<Lab, GC>()
        .Field("InitialVel", &GC::InitialVel)
        .Field("FinalVel", &GC::FinalVel)
        .Field("TimeSlider", &GC::TimeSlider)
        .Field("ValueInitial", &GC::ValueInitial)
        .Field("ValueFinal", &GC::ValueFinal)
        .Field("TimeText", &GC::TimeText)
        .Field("BackGround", &GC::BackGround)
        .Field("BGTransform", &GC::BGTransform)
        .Field("GraphObject", &GC::GraphObject)
        .Field("MainPanel", &GC::MainPanel)
        .Field("camera", &GC::camera)
        .Field("mainParent", &GC::mainParent)
        .Field("wheels", &GC::wheels)
        .Field("PlotButton", &GC::PlotButton)
        .Field("wrapLength", &GC::wrapLength)
        .Method("PlotGraph", &GC::PlotGraph)
        .Method("Clicknext", &GC::Clicknext)
        .Method("SetValue", &GC::SetValue);
}
