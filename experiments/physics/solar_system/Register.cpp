// Solar System's classes, by the names its scene uses ("SolarSystem.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "experiments/physics/solar_system/EarthMoon.h"
#include "experiments/physics/solar_system/LabFrame.h"
#include "experiments/physics/solar_system/Planets.h"
#include "experiments/physics/solar_system/SmallBodies.h"
#include "experiments/physics/solar_system/Stars.h"

using namespace SolarSystem;

// In each entry the string is the name the scene uses and the pointer is the C++ member. The
// compiler checks only the pointer, so after renaming a member the string must still match the
// scene.
QUILLET_REGISTER(SolarSystemModule) {
    // These classes expose no fields or methods of their own here; one that gains a scene field
    // needs a ClassOf chain instead. The unqualified names mean the SolarSystem classes, not the
    // kit classes of the same name, such as kit::InstructionZoom.
    kit::RegisterThin<Lab, EventManager, ExperimentObject, InteractiveObjectTrigger, InstructionDataScript,
                      StartInstructions, InferencePanelSetText, InstructionZoom, ZoomManager, MouseMovement,
                      CameraSwitch, MouseCursor, CameraLookAt>();
    // CheckActiveExperiment is listed as a method because the scene's bindings read the
    // experiment's name through it.
    kit::ClassOf<Lab, ActiveExperiment>()
        .Field("MainObj", &ActiveExperiment::MainObj)
        .Field("ChildObject", &ActiveExperiment::ChildObject)
        .Method("CheckActiveExperiment", &ActiveExperiment::CheckActiveExperiment);
    // The tab tree isn't listed, since the constructor sets it from BuiltInTabTree.
    kit::ClassOf<Lab, UIManager>().Field("ScreenTitle", &UIManager::ScreenTitle);
    // The trailing underscore of `SolarSystem_` belongs to the scene name too.
    kit::ClassOf<Lab, Controller>()
        .Field("SolarSystem_", &Controller::SolarSystem_)
        .Field("MainCamera", &Controller::MainCamera)
        .Field("ZoomSlider", &Controller::ZoomSlider)
        .Field("SwitchCameraButtons", &Controller::SwitchCameraButtons);

    using P = PlanetsController;
    // The lists depend on their order: `orbitRadii` must run parallel to `PlanetPaths`, and the
    // tour uses one index for both `Planets` and `allButtons`. The pick, the flags and
    // `InstructionIndex` are left out, being run-time state that starts from the header's
    // defaults. `Click` and `SetInstruction` are left out too, as they are reached over the bus.
    kit::ClassOf<Lab, P>()
        .Field("Wrong", &P::Wrong)
        .Field("Normal", &P::Normal)
        .Field("mainParent", &P::mainParent)
        .Field("sun", &P::sun)
        .Field("Planets", &P::Planets)
        .Field("allButtons", &P::allButtons)
        .Field("PlanetPaths", &P::PlanetPaths)
        .Field("orbitRadii", &P::orbitRadii)
        .Field("orbitReach", &P::orbitReach)
        .Field("InformationPanel", &P::InformationPanel)
        .Field("Heading", &P::Heading)
        .Field("Content", &P::Content)
        .Field("ListCaption", &P::ListCaption);
    // OnClick::Start already attaches PickPlanet to the button. Binding it again in the scene for
    // the same button would run the pick twice per press and bring the outline after two presses
    // instead of four. The press count itself isn't exposed.
    kit::ClassOf<Lab, OnClick>()
        .Field("mainParent", &OnClick::mainParent)
        .Field("controller", &OnClick::controller)
        .Field("outline", &OnClick::outline)
        .Method("PickPlanet", &OnClick::PickPlanet);
    // `ActivityToTrigger` must name an event with a listener. Its default, "SetInformation", is
    // the one PlanetsController listens for. `Heading` and `ContentLines` are the source of the
    // card's text.
    kit::ClassOf<Lab, DisplayInformation>()
        .Field("mainParent", &DisplayInformation::mainParent)
        .Field("index", &DisplayInformation::index)
        .Field("Heading", &DisplayInformation::Heading)
        .Field("ContentLines", &DisplayInformation::ContentLines)
        .Field("ActivityToTrigger", &DisplayInformation::ActivityToTrigger);
    // `Rotationx` and `Rotationz` default to 0, so a model that sets only `RotationSpeed` turns
    // about the y axis.
    kit::ClassOf<Lab, PlanateRotate>()
        .Field("RotationSpeed", &PlanateRotate::RotationSpeed)
        .Field("Rotationx", &PlanateRotate::Rotationx)
        .Field("Rotationz", &PlanateRotate::Rotationz)
        .Field("earth", &PlanateRotate::earth);

    using E = EarthMoonController;
    // Three methods are exposed by name next to the fields. The "PhasesOfMoon" bound here is a
    // method of this class.
    kit::ClassOf<Lab, E>()
        .Field("EarthViewBtn", &E::EarthViewBtn)
        .Field("SpaceViewBtn", &E::SpaceViewBtn)
        .Field("PhasesOfMoonBtn", &E::PhasesOfMoonBtn)
        .Field("skyboxearth", &E::skyboxearth)
        .Field("skyboxspace", &E::skyboxspace)
        .Field("MoonPanel", &E::MoonPanel)
        .Field("EarthView", &E::EarthView)
        .Field("SpaceView", &E::SpaceView)
        .Field("PhasesMoon", &E::PhasesMoon)
        .Field("Compass", &E::Compass)
        .Field("mainParent", &E::mainParent)
        .Field("sunlight", &E::sunlight)
        .Method("ViewFromEarth", &E::ViewFromEarth)
        .Method("ViewFromSpace", &E::ViewFromSpace)
        .Method("PhasesOfMoon", &E::PhasesOfMoon);
    using M = SolarSystem::PhasesOfMoon;
    // This is the class PhasesOfMoon, not the method of the same name bound just above. The alias
    // keeps the two apart.
    kit::ClassOf<Lab, M>()
        .Field("mainParent", &M::mainParent)
        .Field("SpotLight", &M::SpotLight)
        .Field("ImageObserve", &M::ImageObserve)
        .Field("PlusDayBtn", &M::PlusDayBtn)
        .Field("MinDayBtn", &M::MinDayBtn)
        .Field("DayText", &M::DayText)
        .Field("MoonName", &M::MoonName)
        .Field("MoonPhases", &M::MoonPhases)
        .Method("DayForward", &M::DayForward)
        .Method("DayBack", &M::DayBack)
        .Method("ImageObserveFun", &M::ImageObserveFun);
    // Both fields are chained on one line; a further field can be added to the same chain.
    kit::ClassOf<Lab, DayCycle>().Field("Target", &DayCycle::Target).Field("degreesPerSecond", &DayCycle::degreesPerSecond);

    using PC = PointsController;
    // "ActiveContellation" and "CollectionOFLines" repeat the members' spelling exactly. Changing
    // a string means changing the scene with it.
    kit::ClassOf<Lab, PC>()
        .Field("mainParent", &PC::mainParent)
        .Field("HintButton", &PC::HintButton)
        .Field("SelectedPointMat", &PC::SelectedPointMat)
        .Field("NotSelectedMat", &PC::NotSelectedMat)
        .Field("ActiveContellation", &PC::ActiveContellation)
        .Field("LineRendererObj", &PC::LineRendererObj)
        .Field("PointsOrigin", &PC::PointsOrigin)
        .Field("CollectionOFLines", &PC::CollectionOFLines)
        .Field("TotalLines", &PC::TotalLines)
        .Field("ExperimentName", &PC::ExperimentName)
        .Method("ShowHint", &PC::ShowHint);
    kit::ClassOf<Lab, InteractivePoints>().Field("Destinations", &InteractivePoints::Destinations);
    kit::ClassOf<Lab, DrawLine>()
        .Field("mat1", &DrawLine::mat1)
        .Field("mat2", &DrawLine::mat2)
        .Field("LineDrawSpeed", &DrawLine::LineDrawSpeed);
    kit::ClassOf<Lab, SpawnRandomStars>()
        .Field("spawnees", &SpawnRandomStars::spawnees)
        .Field("spawnpoints", &SpawnRandomStars::spawnpoints)
        .Field("radius", &SpawnRandomStars::radius);
    using CM = ConstellationsManager;
    // The two method names spell their common word differently, "NextConsteollation" and
    // "PreviousConstellation", so copying one to make the other gives a name that isn't
    // registered.
    kit::ClassOf<Lab, CM>()
        .Field("mainParent", &CM::mainParent)
        .Field("star", &CM::star)
        .Field("StarHolder", &CM::StarHolder)
        .Field("NextButton", &CM::NextButton)
        .Field("PreviousButton", &CM::PreviousButton)
        .Field("Constellations", &CM::Constellations)
        .Field("ConstellationImage", &CM::ConstellationImage)
        .Field("ConstellationName", &CM::ConstellationName)
        .Field("NumberOfStars", &CM::NumberOfStars)
        .Method("NextConsteollation", &CM::NextConsteollation)
        .Method("PreviousConstellation", &CM::PreviousConstellation);
    using PS = PoleStarController;
    // Only fields are listed, so this entry offers the scene no method to call by name.
    kit::ClassOf<Lab, PS>()
        .Field("mainParent", &PS::mainParent)
        .Field("ObjectPositions", &PS::ObjectPositions)
        .Field("ArrowPositions", &PS::ArrowPositions)
        .Field("lineNormal", &PS::lineNormal)
        .Field("ClockPm", &PS::ClockPm);

    kit::ClassOf<Lab, PathFollower>()
        .Field("points", &PathFollower::points)
        .Field("speed", &PathFollower::speed)
        .Field("distance", &PathFollower::distance);
    kit::ClassOf<Lab, CometTail>()
        .Field("Sun", &CometTail::Sun)
        .Field("nearLength", &CometTail::nearLength)
        .Field("farLength", &CometTail::farLength)
        .Field("nearDistance", &CometTail::nearDistance)
        .Field("farDistance", &CometTail::farDistance);
    using C = CometController;
    // "CometS" and "CometB" are separate fields from "SmallComet" and "BigComet", and each needs
    // its own value in the scene.
    kit::ClassOf<Lab, C>()
        .Field("mainParent", &C::mainParent)
        .Field("Earth", &C::Earth)
        .Field("CometS", &C::CometS)
        .Field("CometB", &C::CometB)
        .Field("Moon", &C::Moon)
        .Field("SlowBtn", &C::SlowBtn)
        .Field("FastBtn", &C::FastBtn)
        .Field("InfoBtn", &C::InfoBtn)
        .Field("SwitchCometBtn", &C::SwitchCometBtn)
        .Field("InformationPanel", &C::InformationPanel)
        .Field("SmallComet", &C::SmallComet)
        .Field("BigComet", &C::BigComet)
        .Field("SmallCometPath", &C::SmallCometPath)
        .Field("BigCometPath", &C::BigCometPath);
    using MC = MeteorsController;
    // "InformationPanel", "Heading" and "Content" also appear under other classes. Each chain
    // names members of its own class, so every controller holds its own references.
    kit::ClassOf<Lab, MC>()
        .Field("mainParent", &MC::mainParent)
        .Field("MeteorInfo", &MC::MeteorInfo)
        .Field("MeteoriteInfo", &MC::MeteoriteInfo)
        .Field("MeteoroidInfo", &MC::MeteoroidInfo)
        .Field("MeteorTemplate", &MC::MeteorTemplate)
        .Field("InformationPanel", &MC::InformationPanel)
        .Field("Heading", &MC::Heading)
        .Field("Content", &MC::Content)
        .Field("Comet", &MC::Comet)
        .Field("Earth", &MC::Earth)
        .Field("atmosphereRadius", &MC::atmosphereRadius)
        .Field("earthRadius", &MC::earthRadius);
    kit::ClassOf<Lab, MeteorSpawnAndDestroy>()
        .Field("Bang", &MeteorSpawnAndDestroy::Bang)
        .Field("driftSpeed", &MeteorSpawnAndDestroy::driftSpeed);
    // "Time" is a field of MeteorDestroy here, unrelated to the engine's Time class.
    kit::ClassOf<Lab, MeteorDestroy>().Field("Time", &MeteorDestroy::Time);
    using A = AsteroidController;
    // "ViewFromEarth" is a field in this class, while EarthMoonController registers a method under
    // that name. "VieewFromSpace" follows the member's spelling.
    kit::ClassOf<Lab, A>()
        .Field("mainParent", &A::mainParent)
        .Field("AsteroidInfo", &A::AsteroidInfo)
        .Field("ViewFromEarth", &A::ViewFromEarth)
        .Field("VieewFromSpace", &A::VieewFromSpace)
        .Field("Close", &A::Close)
        .Field("InformationPanel", &A::InformationPanel)
        .Field("Heading", &A::Heading)
        .Field("Content", &A::Content)
        .Field("AsteroidBeltOutline", &A::AsteroidBeltOutline)
        .Field("Planets", &A::Planets);
    // "Controller" is a field of AsteroidClick, distinct from the Controller class registered near
    // the top.
    kit::ClassOf<Lab, AsteroidClick>()
        .Field("Controller", &AsteroidClick::Controller)
        .Field("Bang", &AsteroidClick::Bang)
        .Field("launchSpeed", &AsteroidClick::launchSpeed);
}
