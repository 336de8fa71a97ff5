// Fire and Flame's classes, by the names its scene uses ("FireAndFlame.UIManager").
#include "engine/assets/Sprite.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/fire_and_flame/FireActivities.h"
#include "experiments/chemistry/fire_and_flame/FireControl.h"
#include "experiments/chemistry/fire_and_flame/FlameActivities.h"
#include "experiments/chemistry/fire_and_flame/LabFrame.h"

using namespace FireAndFlame;

// The member pointers are checked by the compiler, but the strings beside them are not. When a
// member is renamed its string stays as it was, and the two need not match for the code to build,
// so change a string only together with whatever looks the member up by that name.
QUILLET_REGISTER(FireAndFlameModule) {
    // These classes list no fields or methods of their own here. InteractiveObjectTrigger does add
    // a member, but `picked` is static and shared by all parts, so it is no per-object field to
    // list.
    kit::RegisterThin<Lab, EventManager, Controller, FireAndFlame::InteractiveObjectTrigger, MouseMovement,
                      CameraSwitch, MouseCursor>();
    // The five pictures red, green, blue, gr1 and gr2 answer to the five values of Side, so a new
    // Side needs a picture field and an entry here as well. `subExperimentTabs` is not in this
    // list, so this registration gives no access to it by name.
    kit::ClassOf<Lab, UIManager>()
        .Field("red", &UIManager::red)
        .Field("green", &UIManager::green)
        .Field("blue", &UIManager::blue)
        .Field("gr1", &UIManager::gr1)
        .Field("gr2", &UIManager::gr2)
        .Field("buttonWaterOn", &UIManager::buttonWaterOn)
        .Field("buttonCO2On", &UIManager::buttonCO2On)
        .Field("uIelements", &UIManager::uIelements);
    // Only what this lab adds to the kit's sequencer is listed. `inferenceWaitTime` starts at 10
    // in the class, which holds as long as nothing sets the field.
    kit::ClassOf<Lab, ExperimentObject>()
        .Field("guidanceTextContextual", &ExperimentObject::guidanceTextContextual)
        .Field("inferenceText", &ExperimentObject::inferenceText)
        .Field("inferenceWaitTime", &ExperimentObject::inferenceWaitTime);
    // Narration is a plain struct and not a behaviour, hence RecordOf in place of ClassOf. It is
    // the element type of the `narrations` list registered next, and its `step` is compared letter
    // for letter with what AwaitedStep returns.
    kit::RecordOf<Lab, Narration>("Narration").Field("step", &Narration::step).Field("text", &Narration::text);
    // `FireScene` here is the tour's string member, not the class FireScene whose members are
    // registered further down. InstructionDataScript::Start already adds showNextHelp to the Next
    // button's clicks, so binding the same button to it by name as well would run it twice for one
    // click.
    kit::ClassOf<Lab, InstructionDataScript>()
        .Field("narrationCard", &InstructionDataScript::narrationCard)
        .Field("nextButton", &InstructionDataScript::nextButton)
        .Field("narrations", &InstructionDataScript::narrations)
        .Field("FireScene", &InstructionDataScript::FireScene)
        .Method("showNextHelp", &InstructionDataScript::showNextHelp);

    kit::ClassOf<Lab, ClockController>()
        .Field("timerText", &ClockController::timerText)
        .Field("timer", &ClockController::timer);
    using FI = FuelInteractivity;
    // The alias only shortens the member pointers; the class registered is FuelInteractivity.
    // Names are kept exactly as the members spell them, capitals included: `fuel` but `Oxygen` and
    // `Heat`, and `DIsbleBurner` and `FeulOff` among the methods.
    kit::ClassOf<Lab, FI>()
        .Field("panel", &FI::panel)
        .Field("fuel", &FI::fuel)
        .Field("Oxygen", &FI::Oxygen)
        .Field("Heat", &FI::Heat)
        .Field("FireTriangle", &FI::FireTriangle)
        .Field("imageTick", &FI::imageTick)
        .Field("objFuel", &FI::objFuel)
        .Field("objNonFuel", &FI::objNonFuel)
        .Method("FuelOn", &FI::FuelOn)
        .Method("HeatOn", &FI::HeatOn)
        .Method("HeatOnlyOn", &FI::HeatOnlyOn)
        .Method("HeatOff", &FI::HeatOff)
        .Method("HeatN", &FI::HeatN)
        .Method("DIsbleBurner", &FI::DIsbleBurner)
        .Method("FeulOff", &FI::FeulOff);
    using OI = OxygenInteractivity;
    // Here `oxygen` and `heat` are lower case, unlike the `Oxygen` and `Heat` of
    // FuelInteractivity, so entries cannot be copied between the two blocks unchanged.
    kit::ClassOf<Lab, OI>()
        .Field("panel", &OI::panel)
        .Field("oxygen", &OI::oxygen)
        .Field("heat", &OI::heat)
        .Field("candleFlame", &OI::candleFlame)
        .Field("animationObject", &OI::animationObject)
        .Field("oxygenParticle1", &OI::oxygenParticle1)
        .Field("oxygenParticle2", &OI::oxygenParticle2)
        .Field("FireTriangle", &OI::FireTriangle)
        .Method("flameOff", &OI::flameOff);
    using HI = HeatInteractivity;
    // Most entries come in pairs ending in 1 and 2, one for each of two set-ups, but not all:
    // `paperGlass1Smoke` has no partner, and there is a single `clock` and a single `waterPlane`.
    kit::ClassOf<Lab, HI>()
        .Field("panel", &HI::panel)
        .Field("heat1", &HI::heat1)
        .Field("heat2", &HI::heat2)
        .Field("fuel1", &HI::fuel1)
        .Field("fuel2", &HI::fuel2)
        .Field("burnerFlame1", &HI::burnerFlame1)
        .Field("burnerFlame2", &HI::burnerFlame2)
        .Field("paperGlass1", &HI::paperGlass1)
        .Field("paperGlass2", &HI::paperGlass2)
        .Field("paperGlass1Smoke", &HI::paperGlass1Smoke)
        .Field("phMeter", &HI::phMeter)
        .Field("phTextMeter", &HI::phTextMeter)
        .Field("clock", &HI::clock)
        .Field("waterPlane", &HI::waterPlane)
        .Field("fastForwardSprit", &HI::fastForwardSprit)
        .Field("WaterLevel", &HI::WaterLevel)
        .Field("FireTriangle1", &HI::FireTriangle1)
        .Field("FireTriangle2", &HI::FireTriangle2)
        .Field("Residues1", &HI::Residues1)
        .Field("Residues2", &HI::Residues2)
        .Method("Fuel1On", &HI::Fuel1On)
        .Method("Fuel2On", &HI::Fuel2On)
        .Method("HideFlame1", &HI::HideFlame1)
        .Method("HideFlame2", &HI::HideFlame2);

    // The two fire scenes share their fields.
    auto scene = [](auto& c) {
        // The pointers name members of FireScene, so this list suits only classes derived from it.
        // The parameter is `auto&` because the two builders have different types, and a reference
        // so that the entries go to the caller's builder and not to a copy.
        c.Field("panel", &FireScene::panel)
            .Field("waterNozel", &FireScene::waterNozel)
            .Field("waterHose", &FireScene::waterHose)
            .Field("watterParticles", &FireScene::watterParticles)
            .Field("co2Cylinder", &FireScene::co2Cylinder)
            .Field("co2Particles", &FireScene::co2Particles)
            .Field("cameraObject", &FireScene::cameraObject)
            .Field("btnCO2", &FireScene::btnCO2)
            .Field("btnWater", &FireScene::btnWater)
            .Field("uiPanel", &FireScene::uiPanel)
            .Field("fireParticles", &FireScene::fireParticles)
            .Field("co2ResultText", &FireScene::co2ResultText)
            .Method("buttonWater", &FireScene::buttonWater)
            .Method("buttonCO2", &FireScene::buttonCO2)
            .Method("Reset", &FireScene::Reset);
    };
    // The builder is held in a variable because the lambda takes a non-const reference, which a
    // temporary could not bind to.
    auto building = kit::ClassOf<Lab, BuildingInteractivity>();
    scene(building);
    auto electric = kit::ClassOf<Lab, ElectricInteractivity>();
    scene(electric);
    // This field belongs to ElectricInteractivity alone, so it is added to the same builder after
    // the shared ones; put into the lambda it would not compile for the building scene.
    electric.Field("electricCurrent", &ElectricInteractivity::electricCurrent);
    kit::ClassOf<Lab, ThrowObject>()
        .Field("objectThrow", &ThrowObject::objectThrow)
        .Field("speed", &ThrowObject::speed)
        .Field("lifetime", &ThrowObject::lifetime);
    kit::ClassOf<Lab, FireOFF>().Field("particles", &FireOFF::particles);
    kit::ClassOf<Lab, MouseDetect>()
        .Field("building", &MouseDetect::building)
        .Field("electric", &MouseDetect::electric)
        .Field("heat", &MouseDetect::heat)
        .Field("oxygen", &MouseDetect::oxygen)
        .Field("fuel", &MouseDetect::fuel)
        .Field("fireicon", &MouseDetect::fireicon);

    // The tour's Next calls StartSwitch directly in C++, so this name serves only callers that
    // look the method up by its string.
    kit::ClassOf<Lab, SwitchAppearanceInteractivity>().Method("StartSwitch", &SwitchAppearanceInteractivity::StartSwitch);
    kit::ClassOf<Lab, ReflectionLightOnOff>()
        .Field("panel", &ReflectionLightOnOff::panel)
        .Field("reflectionAnimation", &ReflectionLightOnOff::reflectionAnimation)
        .Field("postProcessing", &ReflectionLightOnOff::postProcessing);
    kit::ClassOf<Lab, CandleFlameInteractivity>()
        .Field("flame", &CandleFlameInteractivity::flame)
        .Field("meterRead", &CandleFlameInteractivity::meterRead)
        .Method("StartExp", &CandleFlameInteractivity::StartExp);
    using CC = CandleFlameClock;
    // The spellings differ from one entry to the next and from HeatInteractivity: `ph1` beside
    // `Ph2`, and `fastForwadSprit` here against `fastForwardSprit` there. Each string follows its
    // own member.
    kit::ClassOf<Lab, CC>()
        .Field("panel", &CC::panel)
        .Field("clock", &CC::clock)
        .Field("phTextMeter1", &CC::phTextMeter1)
        .Field("phTextMeter2", &CC::phTextMeter2)
        .Field("ph1", &CC::ph1)
        .Field("Ph2", &CC::Ph2)
        .Field("flame1", &CC::flame1)
        .Field("flame2", &CC::flame2)
        .Field("candleBlackSpot", &CC::candleBlackSpot)
        .Field("poPup", &CC::poPup)
        .Field("candelSprit", &CC::candelSprit)
        .Field("fastForwadSprit", &CC::fastForwadSprit);
}
