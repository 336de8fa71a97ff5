// Time, speed and distance's classes, by the names its scene uses ("TimeSpeedDistance.UIManager").
#include "engine/assets/Sprite.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/physics/time_speed_distance/CarControlCS.h"
#include "experiments/physics/time_speed_distance/CarSpeed.h"
#include "experiments/physics/time_speed_distance/Graphs.h"
#include "experiments/physics/time_speed_distance/Hover.h"
#include "experiments/physics/time_speed_distance/InstructionDataScriptTimeSpeedDistance.h"
#include "experiments/physics/time_speed_distance/Traffic.h"
#include "experiments/physics/time_speed_distance/UIManager.h"

using namespace TimeSpeedDistance;

// Ties each scene name to a C++ member. The compiler checks the member pointers but not the
// strings: a member can be renamed freely while its string stays, whereas a changed or misspelt
// string still compiles and no longer matches the scene. The odd spellings in the strings are
// therefore part of the scene's data and must be kept.
QUILLET_REGISTER(TimeSpeedDistanceModule) {
    using U = UIManager;
    // Fields are the references and numbers the scene supplies; methods are the handlers it can
    // reach by name. Running state such as `isCarConstantSpeed`, which the average-speed hover
    // reads, is not in the table and is left to the code.
    kit::ClassOf<Lab, U>()
        .Field("timeInterval", &U::timeInterval)
        .Field("constantSpeed1", &U::constantSpeed1)
        .Field("constantSpeed2", &U::constantSpeed2)
        .Field("constantSpeed3", &U::constantSpeed3)
        .Field("speedValues", &U::speedValues)
        .Field("carScript", &U::carScript)
        .Field("busScript", &U::busScript)
        .Field("backGroundPanle", &U::backGroundPanle)
        .Field("timeAccelerationPanle", &U::timeAccelerationPanle)
        .Field("speedDistancePanel", &U::speedDistancePanel)
        .Field("timeValue", &U::timeValue)
        .Field("accelerationValue", &U::accelerationValue)
        .Field("speedOfCar", &U::speedOfCar)
        .Field("distaceCovered", &U::distaceCovered)
        .Field("totalDistanceToCover", &U::totalDistanceToCover)
        .Field("remaningDistance", &U::remaningDistance)
        .Field("ETA", &U::ETA)
        .Field("carDriveBeginingPanel", &U::carDriveBeginingPanel)
        .Field("accelerationPanel", &U::accelerationPanel)
        .Field("graphEnlargePanel", &U::graphEnlargePanel)
        .Field("speedTimeGraphP", &U::speedTimeGraphP)
        .Field("distanceTimeGraphP", &U::distanceTimeGraphP)
        .Field("speedGraphButton", &U::speedGraphButton)
        .Field("distanceGraphButton", &U::distanceGraphButton)
        .Field("constantButton", &U::constantButton)
        .Field("resetButton", &U::resetButton)
        .Field("backButton", &U::backButton)
        .Field("gameControllerPanel", &U::gameControllerPanel)
        .Field("mobileControllerPanel", &U::mobileControllerPanel)
        .Field("expectedASpeed", &U::expectedASpeed)
        .Field("slider", &U::slider)
        .Field("pauseButton", &U::pauseButton)
        .Field("resumeButton", &U::resumeButton)
        .Field("fastForwardButton", &U::fastForwardButton)
        .Field("slowSpeedButton", &U::slowSpeedButton)
        .Field("speedGraphPanel", &U::speedGraphPanel)
        .Field("selfDriveButton", &U::selfDriveButton)
        .Field("autoDriveButton", &U::autoDriveButton)
        .Field("constantSpeedButtons", &U::constantSpeedButtons)
        .Field("autoStartButton", &U::autoStartButton)
        .Field("toggleConstantSpeed", &U::toggleConstantSpeed)
        .Field("finish", &U::finish)
        .Field("timerText", &U::timerText)
        .Field("trackButtonsList", &U::trackButtonsList)
        .Field("straightTrack", &U::straightTrack)
        .Field("straightTrackWithTraffic", &U::straightTrackWithTraffic)
        .Field("curvyTrack", &U::curvyTrack)
        .Field("upDownHillTrack", &U::upDownHillTrack)
        .Field("carPrefab", &U::carPrefab)
        .Field("carPosHillRoad", &U::carPosHillRoad)
        .Field("carPosGroundRoad", &U::carPosGroundRoad)
        .Field("speedArrow", &U::speedArrow)
        .Field("carModel", &U::carModel)
        .Field("distanceCam", &U::distanceCam)
        .Field("SpeedCam", &U::SpeedCam)
        .Field("miniMapTexSpeed", &U::miniMapTexSpeed)
        .Field("miniMapTexDistance", &U::miniMapTexDistance)
        .Field("miniMapImageSpeed", &U::miniMapImageSpeed)
        .Field("miniMapImageDistance", &U::miniMapImageDistance)
        .Field("speedGraphStartPos", &U::speedGraphStartPos)
        .Field("speedGraphChangedPos", &U::speedGraphChangedPos)
        .Field("distanceGraphStartPos", &U::distanceGraphStartPos)
        .Field("distanceGraphChangedPos", &U::distanceGraphChangedPos)
        .Method("StraightTrackSelected", &U::StraightTrackSelected)
        .Method("StraightTrackwithTrafficSelected", &U::StraightTrackwithTrafficSelected)
        .Method("CurvyTrackSelected", &U::CurvyTrackSelected)
        .Method("UpDownHillSelected", &U::UpDownHillSelected)
        .Method("DriveCar", &U::DriveCar)
        .Method("AutoDriveCar", &U::AutoDriveCar)
        .Method("ToggleConstantSpeed", &U::ToggleConstantSpeed)
        .Method("StartAutoDrive", &U::StartAutoDrive)
        .Method("ConstantSpeed20", &U::ConstantSpeed20)
        .Method("ConstantSpeed40", &U::ConstantSpeed40)
        .Method("ConstantSpeed60", &U::ConstantSpeed60)
        .Method("PauseGame", &U::PauseGame)
        .Method("ResumeGame", &U::ResumeGame)
        .Method("FastForward", &U::FastForward)
        .Method("SlowSpeed", &U::SlowSpeed)
        .Method("TrackSelection", &U::TrackSelection)
        .Method("ResetScene", &U::ResetScene)
        .Method("AccelerationDisable", &U::AccelerationDisable)
        .Method("EnlargeSpeedGraph", &U::EnlargeSpeedGraph)
        .Method("EnlargeDistanceGraph", &U::EnlargeDistanceGraph);

    // The three hover classes share one inherited member, `message`, but the scene calls it
    // something different in each. Hence each class gets its own entry pointing at the same base
    // member.
    kit::ClassOf<Lab, EtaMouseOver>().Field("etaMessage", &HoverMessage::message);
    kit::ClassOf<Lab, AccelarationMouseOver>().Field("accelerationMessage", &HoverMessage::message);
    // The rule that withholds this message needs no entry: it is the virtual `Offered`, picked by
    // the object's class.
    kit::ClassOf<Lab, AverageSpeedMouseOver>().Field("averageSpeedMessage", &HoverMessage::message);

    // The totals, the previous positions, the two lists and `rb` are absent, so this table gives
    // the scene no way to set them; they begin from the header's initialisers and are filled by
    // code. `timeFactor` and `timeInterval` are constructed as 1 and 2 before a scene value can
    // replace them.
    kit::ClassOf<Lab, CarSpeed>()
        .Field("carPrfabs", &CarSpeed::carPrfabs)
        .Field("timeFactor", &CarSpeed::timeFactor)
        .Field("timeInterval", &CarSpeed::timeInterval)
        .Field("schoolBus", &CarSpeed::schoolBus)
        .Field("orangeCar", &CarSpeed::orangeCar)
        .Field("blackCar", &CarSpeed::blackCar)
        .Field("ambulance", &CarSpeed::ambulance);
    // Only the car is a scene reference. The speed, the distance count and the factors start at 0
    // and are not named here, so code has to set them.
    kit::ClassOf<Lab, CarWithConstantSpeed>().Field("car", &CarWithConstantSpeed::car);

    // `RecordOf` is given its name here, while the classes registered through `ClassOf` pass none:
    // those derived from `Lab::Thin` already carry theirs as a template argument.
    kit::RecordOf<Lab, WC>("WC")
        .Field("wheelFL", &WC::wheelFL)
        .Field("wheelFR", &WC::wheelFR)
        .Field("wheelRL", &WC::wheelRL)
        .Field("wheelRR", &WC::wheelRR);
    kit::RecordOf<Lab, WT>("WT").Field("wheelFL", &WT::wheelFL).Field("wheelFR", &WT::wheelFR);
    // The names are given without values, so they go by position: keep this list in the order of
    // the enumerators, and extend it together with `DriveType`.
    engine::EnumNames<DriveType>({"RWD", "FWD", "AWD"});
    using C = CarControlCS;
    kit::ClassOf<Lab, C>()
        .Field("wheels", &C::wheels)
        .Field("tires", &C::tires)
        .Field("extraWheels", &C::extraWheels)
        .Field("extraWheelObjects", &C::extraWheelObjects)
        .Field("DriveTrain", &C::DriveTrain)
        .Field("centerOfGravity", &C::centerOfGravity)
        .Field("maxTorque", &C::maxTorque)
        .Field("maxReverseSpeed", &C::maxReverseSpeed)
        .Field("handBrakeTorque", &C::handBrakeTorque)
        .Field("maxSteer", &C::maxSteer)
        .Field("mobileInput", &C::mobileInput)
        .Field("maxSpeed", &C::maxSpeed);
    // These classes are registered by type alone, with no fields or methods. One that later needs
    // a scene field has to move to a `ClassOf` entry of its own.
    kit::RegisterThin<Lab, AccelerateController, BrakeController, ReverseController, LeftController,
                      RightController>();

    // `StartCar` and `StartVehicle` are listed as methods so that the scene can call them by name,
    // besides any call from C++.
    kit::ClassOf<Lab, PathFollower>()
        .Field("paths", &PathFollower::paths)
        .Field("pathNumber", &PathFollower::pathNumber)
        .Field("duration", &PathFollower::duration)
        .Field("autoStart", &PathFollower::autoStart)
        .Field("rampSeconds", &PathFollower::rampSeconds)
        .Method("StartCar", &PathFollower::StartCar)
        .Method("StartVehicle", &PathFollower::StartVehicle);
    // The string `busSpeed` appears in this and the next two entries. Each belongs to its own
    // class's table, so the three values are separate, and changing one class's entry leaves the
    // others alone.
    kit::ClassOf<Lab, BusMove>().Field("busSpeed", &BusMove::busSpeed);
    kit::ClassOf<Lab, CarMovered>().Field("busSpeed", &CarMovered::busSpeed);
    kit::ClassOf<Lab, OtherVehicleMove>()
        .Field("busSpeed", &OtherVehicleMove::busSpeed)
        .Field("setPosition", &OtherVehicleMove::setPosition);
    kit::RegisterThin<Lab, DriveCarCameraFollow>();

    // Most of these members live in the base classes, so the pointers name `kit::LineGraph` or
    // `LineGraphOfTime`, and the strings are attached to `Window_Graph` only. `secondsPerValue` is
    // not listed: it stays 1 unless code sets it to the spacing of the readings, and the points' X
    // places depend on it. `valueList1` is not listed either; `Awake` fills it with 5 to 90 when
    // it is empty.
    kit::ClassOf<Lab, Window_Graph>()
        .Field("circleSprite", &kit::LineGraph::circleSprite)
        .Field("graphContainer", &kit::LineGraph::graphContainer)
        .Field("labelTemplateX", &kit::LineGraph::labelTemplateX)
        .Field("labelTemplateY", &kit::LineGraph::labelTemplateY)
        .Field("dashTemplateX", &kit::LineGraph::dashTemplateX)
        .Field("dashTemplateY", &kit::LineGraph::dashTemplateY)
        .Field("xAxisXposOffcet", &LineGraphOfTime::xAxisXposOffcet)
        .Field("yAxisYposOffset", &LineGraphOfTime::yAxisYposOffset)
        .Field("xLabelRowStep", &LineGraphOfTime::xLabelRowStep);
    // The same base members as above, but the scene knows the container, labels and dashes by
    // names ending in `_d`, while the sprite and the offsets keep the plain ones.
    // `circleSpriteColor` reaches further than this graph: `Window_Graph::PointColour` reads it
    // too, so a new colour here changes the points of both.
    kit::ClassOf<Lab, WindowGraphDistanceVsTime>()
        .Field("circleSprite", &kit::LineGraph::circleSprite)
        .Field("graphContainer_d", &kit::LineGraph::graphContainer)
        .Field("labelTemplateX_d", &kit::LineGraph::labelTemplateX)
        .Field("labelTemplateY_d", &kit::LineGraph::labelTemplateY)
        .Field("dashTemplateX_d", &kit::LineGraph::dashTemplateX)
        .Field("dashTemplateY_d", &kit::LineGraph::dashTemplateY)
        .Field("xAxisXposOffcet", &LineGraphOfTime::xAxisXposOffcet)
        .Field("yAxisYposOffset", &LineGraphOfTime::yAxisYposOffset)
        .Field("xLabelRowStep", &LineGraphOfTime::xLabelRowStep)
        .Field("circleSpriteColor", &WindowGraphDistanceVsTime::circleSpriteColor);
    // `bargraphContainer` is left out because `Awake` finds it by the child name "GraphContainer";
    // renaming that child in the scene breaks the lookup, whatever this table says. The templates
    // and the label children do come from the scene, and `Draw` needs both: the child is copied,
    // the template becomes the copy's parent.
    kit::ClassOf<Lab, BarGraphPelmar>()
        .Field("circleSprite", &BarGraphFrame::circleSprite)
        .Field("barlabelTemplateX", &BarGraphFrame::barlabelTemplateX)
        .Field("barlabelTemplateY", &BarGraphFrame::barlabelTemplateY)
        .Field("barLabelChildX", &BarGraphFrame::barLabelChildX)
        .Field("barLabelChildY", &BarGraphFrame::barLabelChildY);
    // Shorter than the entry above because this frame's `Awake` also finds the two label templates
    // by name, under "BargraphContainer". Only the label children to be copied are taken from the
    // scene.
    kit::ClassOf<Lab, BarGraphNumbers>()
        .Field("circleSprite", &BarGraphFrame::circleSprite)
        .Field("barLabelChildX", &BarGraphFrame::barLabelChildX)
        .Field("barLabelChildY", &BarGraphFrame::barLabelChildY);

    // The fields inherited from the kit's guide are registered first, under the names in the
    // profile. The guide's constructor takes its settings from the same function, so the two
    // cannot drift apart. The result is kept in a variable so that this bench's own fields can be
    // added to the same class entry.
    auto guide = kit::FirstVisitGuideFields(kit::ClassOf<Lab, InstructionDataScriptTimeSpeedDistance>(), GuidedProfile());
    using G = InstructionDataScriptTimeSpeedDistance;
    // The hints are separate scene objects, each tied to one reference that the chain shows or
    // hides. Of the guide's own methods only those the scene calls by name are listed; steps such
    // as `StraightChosen` or `Paused` are called from C++ and need no entry. A new hint needs a
    // field in the header and a line here, or its reference has no scene name.
    guide.Field("trackSelectionI", &G::trackSelectionI)
        .Field("straightSelectionI", &G::straightSelectionI)
        .Field("selfDriveClickI", &G::selfDriveClickI)
        .Field("selfDriveInstructionI", &G::selfDriveInstructionI)
        .Field("autoDriveClickI", &G::autoDriveClickI)
        .Field("constantSpeedClickI", &G::constantSpeedClickI)
        .Field("speedThirtyClickI", &G::speedThirtyClickI)
        .Field("fastForwardClickI", &G::fastForwardClickI)
        .Field("pauseGameI", &G::pauseGameI)
        .Field("playGameI", &G::playGameI)
        .Field("speedGraphEnlargeI", &G::speedGraphEnlargeI)
        .Field("speedGraphSmallI", &G::speedGraphSmallI)
        .Field("distanceGraphEnlargeI", &G::distanceGraphEnlargeI)
        .Field("distanceGraphSmallI", &G::distanceGraphSmallI)
        .Field("instructionDoneMI", &G::instructionDoneMI)
        .Field("trackSelectionButton", &G::trackSelectionButton)
        .Field("selfDriveInstructionTrigger", &G::selfDriveInstructionTrigger)
        .Field("mainCam", &G::mainCam)
        .Method("ObjectiveNextInsstruction", &G::ObjectiveNextInsstruction)
        .Method("TrackSelectionInstruction", &G::TrackSelectionInstruction)
        .Method("ConstantSpeedToggle", &G::ConstantSpeedToggle);
}
