// The electric-current module's classes, by the names its two scenes use
// ("ElectricCurrent.AppManager", "ElectricCurrent.UIManagerMotor").
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "experiments/physics/electric_current/ElectronFlow.h"
#include "experiments/physics/electric_current/LabFrame.h"

using namespace ElectricCurrent;

// A class's name comes from the last argument of its Lab::Thin base, with the module's name in
// front, while members are named by the strings here. Those strings stand apart from the C++
// identifiers: renaming a member leaves its string alone, and altering a string changes the name
// the scenes must use, so spellings such as ClickResistorSecound and Desable have to match on both
// sides. Members left out of a list start from their defaults in the header.
QUILLET_REGISTER(ElectricCurrentModule) {
    // The motor activity's classes come from the kit's template, instantiated with this module's
    // Lab and so with the switches of MotorSettings.
    Motor::Register();
    // These three put this module's name on a kit class. They add no fields or named methods, so
    // the class names alone are enough.
    kit::RegisterThin<Lab, ClickableMagnets, ComponentButtonClickElectricCurrent, CameraSwitchC>();
    // Derives straight from engine::Behaviour and declares no members, so nothing follows the
    // class name.
    kit::ClassOf<Lab, MoveMagnetNorth>();
    // Unqualified, this is ElectricCurrent::SceneSwitch, found through the using-directive above;
    // the kit's class of the same name is its base.
    kit::RegisterThin<Lab, SceneSwitch>();

    using A = AppManager;
    // The conductors list is indexed by ConductorType, so whatever is stored must keep copper at 0
    // and aluminium at 1. The three drift speeds fall as the resistance rises: 0.4 at 10 ohm, 0.2
    // at 15 and 0.1 at 20 by default. typeOfConductor and bulbLit are not listed and begin as
    // copper and unlit.
    kit::ClassOf<Lab, A>()
        .Field("conductors", &A::conductors)
        .Field("beforeResistorContainer", &A::beforeResistorContainer)
        .Field("afterResistorContainer", &A::afterResistorContainer)
        .Field("Halogen_light", &A::Halogen_light)
        .Field("battery", &A::battery)
        .Field("flowArrow", &A::flowArrow)
        .Field("wire", &A::wire)
        .Field("bulbGlass", &A::bulbGlass)
        .Field("cableNamingText", &A::cableNamingText)
        .Field("i", &A::i)
        .Field("resistorSelector", &A::resistorSelector)
        .Field("voltageValue", &A::voltageValue)
        .Field("currentValue", &A::currentValue)
        .Field("voltage", &A::voltage)
        .Field("current", &A::current)
        .Field("changeConductorButton", &A::changeConductorButton)
        .Field("resetButton", &A::resetButton)
        .Field("backButton", &A::backButton)
        .Field("motorBenchButton", &A::motorBenchButton)
        .Field("copperAtom", &A::copperAtom)
        .Field("aluminiumAtom", &A::aluminiumAtom)
        .Field("resistor150ohm", &A::resistor150ohm)
        .Field("resistor330ohm", &A::resistor330ohm)
        .Field("resistor430ohm", &A::resistor430ohm)
        .Field("isResistor10", &A::isResistor10)
        .Field("isResistor15", &A::isResistor15)
        .Field("isResistor20", &A::isResistor20)
        .Field("beforeCWithoutB", &A::beforeCWithoutB)
        .Field("beforeCWithB", &A::beforeCWithB)
        .Field("afterCWithoutB", &A::afterCWithoutB)
        .Field("afterCWithB", &A::afterCWithB)
        .Field("beforeAWithoutB", &A::beforeAWithoutB)
        .Field("beforeAWithB", &A::beforeAWithB)
        .Field("afterAWithoutB", &A::afterAWithoutB)
        .Field("afterAWithB", &A::afterAWithB)
        .Field("electronsInsideResistor", &A::electronsInsideResistor)
        .Field("electronsSpeed", &A::electronsSpeed)
        .Field("electronsSpeedInR10", &A::electronsSpeedInR10)
        .Field("electronsSpeedInR15", &A::electronsSpeedInR15)
        .Field("electronsSpeedInR20", &A::electronsSpeedInR20)
        .Field("resistor10Button", &A::resistor10Button)
        .Field("resistor15Button", &A::resistor15Button)
        .Field("resistor20Button", &A::resistor20Button)
        .Field("convectionalFlowB", &A::convectionalFlowB)
        .Field("hideconvectionalFlowB", &A::hideconvectionalFlowB)
        .Field("greyColor", &A::greyColor)
        .Field("colorOrange", &A::colorOrange)
        .Method("ChangeConductor", &A::ChangeConductor)
        .Method("ElectronsByConductor", &A::ElectronsByConductor)
        .Method("ChangeBulbIntensityRange", &A::ChangeBulbIntensityRange)
        .Method("ClickResistorOne", &A::ClickResistorOne)
        .Method("ClickResistorSecound", &A::ClickResistorSecound)
        .Method("ClickResistorThird", &A::ClickResistorThird)
        .Method("ResistorUnclick", &A::ResistorUnclick)
        .Method("RemoveResistorFromCoil", &A::RemoveResistorFromCoil)
        .Method("Reset", &A::Reset)
        .Method("ResetContextualHelp", &A::ResetContextualHelp);
    // Holds no state of its own, so only its two calls are named.
    kit::ClassOf<Lab, AppUI>()
        .Method("ShowConventionCurrent", &AppUI::ShowConventionCurrent)
        .Method("HideConvectionalFlow", &AppUI::HideConvectionalFlow);
    // Update here and OnTriggerEnter in the next class are overrides reached through Behaviour, so
    // only the data needs a name.
    kit::ClassOf<Lab, ElectronsMove>().Field("electrons", &ElectronsMove::electrons);
    kit::ClassOf<Lab, ElectronsCollisionCheck>().Field("startingPos", &ElectronsCollisionCheck::startingPos);
    // Start sets rotate to true, so a stored false lasts only until then; Start leaves
    // rotationSpeed as it was stored.
    kit::ClassOf<Lab, Electron>()
        .Field("rotate", &Electron::rotate)
        .Field("rotationSpeed", &Electron::rotationSpeed)
        .Field("defaultPosition", &Electron::defaultPosition);
    // The elapsed time, the permutation and the electron and slot tables are working state and
    // stay out. With the default interval of 4 and hops of 2 s, the electrons orbit for about 2 s
    // between hops.
    kit::ClassOf<Lab, ElectronController>()
        .Field("isBulbOn", &ElectronController::isBulbOn)
        .Field("timeInterval", &ElectronController::timeInterval)
        .Field("atoms", &ElectronController::atoms)
        .Method("MovementDemo", &ElectronController::MovementDemo);
    // batteryAttached can be set from outside; isBatteryClicked, yPosition and zPosition are not
    // listed and begin at the header's defaults.
    kit::ClassOf<Lab, BatteryMove>()
        .Field("batteryAttached", &BatteryMove::batteryAttached)
        .Field("batteryObject", &BatteryMove::batteryObject)
        .Field("batteryStartPos", &BatteryMove::batteryStartPos)
        .Field("batterySeatPos", &BatteryMove::batterySeatPos);
    // Press is named although OnMouseDown forwards to it, so a call by name and a mouse press run
    // the same code.
    kit::ClassOf<Lab, WireClickBefore>()
        .Method("Press", &WireClickBefore::Press)
        .Method("DisableContainer", &WireClickBefore::DisableContainer);
    // Keeps the same two names as WireClickBefore, with a flag of its own, so a change to one list
    // usually belongs in the other.
    kit::ClassOf<Lab, WireClickAfter>()
        .Method("Press", &WireClickAfter::Press)
        .Method("DisableContainer", &WireClickAfter::DisableContainer);
    // Enable and Desable each set a definite state; Press chooses between showing and hiding by
    // what is seen at that moment.
    kit::ClassOf<Lab, OnclickAction>()
        .Field("meshRenderer", &OnclickAction::meshRenderer)
        .Method("Press", &OnclickAction::Press)
        .Method("Enable", &OnclickAction::Enable)
        .Method("Desable", &OnclickAction::Desable);
    // At the default 0.5 degrees per pixel, a drag of 100 pixels turns the battery by 50 degrees.
    kit::ClassOf<Lab, RotateBattery>()
        .Field("rotationSpeed", &RotateBattery::rotationSpeed)
        .Field("battery", &RotateBattery::battery);
    // set_ and was_ remember the collision setting to put back on destruction. They matter for one
    // run only and stay private.
    kit::ClassOf<Lab, Battery>();
    // The pointer calls arrive through the two handler interfaces, so only the object they act on
    // is named.
    kit::ClassOf<Lab, MouseHoverOnSpriteCopper>().Field("copperAtomCentre",
                                                        &MouseHoverOnSpriteCopper::copperAtomCentre);
    kit::ClassOf<Lab, MouseHoverrOnAluminium>().Field("aluminiumAtomCentre",
                                                      &MouseHoverrOnAluminium::aluminiumAtomCentre);
    using T = InstructionDataScriptCurrent;
    // The listed methods are the tour's named entry points; Complete, Enter and Leave can be
    // reached from C++ only. step_ is not listed and begins at Objective. isInstructionClick is
    // listed, and InStep answers true only while it is set, so until then no step counts as shown
    // whatever step_ holds.
    kit::ClassOf<Lab, T>()
        .Field("objectivePanel", &T::objectivePanel)
        .Field("cameraLeftClickI", &T::cameraLeftClickI)
        .Field("cameraFrontClickI", &T::cameraFrontClickI)
        .Field("cameraZoomInOutI", &T::cameraZoomInOutI)
        .Field("cameraOrbitI", &T::cameraOrbitI)
        .Field("wireClickFirstI", &T::wireClickFirstI)
        .Field("batteryDragI", &T::batteryDragI)
        .Field("resistorFirstClickI", &T::resistorFirstClickI)
        .Field("resistorSecoundClickI", &T::resistorSecoundClickI)
        .Field("conventionalFlowI", &T::conventionalFlowI)
        .Field("changeConductorClickI", &T::changeConductorClickI)
        .Field("instructionDoneMI", &T::instructionDoneMI)
        .Field("instructionImage", &T::instructionImage)
        .Field("instructionButton", &T::instructionButton)
        .Field("exitInstructionMode", &T::exitInstructionMode)
        .Field("objectiveTransform", &T::objectiveTransform)
        .Field("batteryObject", &T::batteryObject)
        .Field("batteryMovePos", &T::batteryMovePos)
        .Field("wireColBefore", &T::wireColBefore)
        .Field("wireColAfter", &T::wireColAfter)
        .Field("mainCam", &T::mainCam)
        .Field("frontViewButton", &T::frontViewButton)
        .Field("leftViewButton", &T::leftViewButton)
        .Field("rightViewButton", &T::rightViewButton)
        .Field("topViewButton", &T::topViewButton)
        .Field("normalProfile", &T::normalProfile)
        .Field("instructionModeProfile", &T::instructionModeProfile)
        .Field("postProcessVolume", &T::postProcessVolume)
        .Field("isInstructionClick", &T::isInstructionClick)
        .Method("InstructionClick", &T::InstructionClick)
        .Method("ObjectiveNextClick", &T::ObjectiveNextClick)
        .Method("CameraZoomClick", &T::CameraZoomClick)
        .Method("CameraOrbitClick", &T::CameraOrbitClick)
        .Method("WireClickInstruction", &T::WireClickInstruction)
        .Method("DragBatteryInstruction", &T::DragBatteryInstruction)
        .Method("ExitInstructionMode", &T::ExitInstructionMode)
        .Method("LeftViewChosen", &T::LeftViewChosen)
        .Method("FrontViewChosen", &T::FrontViewChosen);
}
