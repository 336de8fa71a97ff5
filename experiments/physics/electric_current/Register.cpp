// The electric-current module's classes, by the names its two scenes use
// ("ElectricCurrent.AppManager", "ElectricCurrent.UIManagerMotor").
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "experiments/physics/electric_current/ElectronFlow.h"
#include "experiments/physics/electric_current/LabFrame.h"

using engine::Behaviour;
using engine::Class;
using namespace ElectricCurrent;

#define NS "ElectricCurrent."
#define F(C, f) .Field(#f, &C::f)
#define M(C, m) .Method(#m, &C::m)

QUILLET_REGISTER(ElectricCurrentModule) {
    Motor::Register();
    kit::RegisterThin<Lab, ClickableMagnets, ComponentButtonClickElectricCurrent, CameraSwitchC>();
    Class<MoveMagnetNorth, Behaviour>(NS "MoveMagnetNorth");

    using A = AppManager;
    Class<A, Behaviour>(NS "AppManager") F(A, conductors) F(A, beforeResistorContainer)
        F(A, afterResistorContainer) F(A, Halogen_light) F(A, battery) F(A, flowArrow) F(A, wire) F(
            A, bulbGlass) F(A, cableNamingText) F(A, i) F(A, resistorSelector) F(A, voltageValue)
            F(A, currentValue) F(A, voltage) F(A, current) F(A, changeConductorButton) F(A, resetButton) F(
                A, backButton) F(A, copperAtom) F(A, aluminiumAtom) F(A, resistor150ohm) F(A, resistor330ohm)
                F(A, resistor430ohm) F(A, isResistor10) F(A, isResistor15) F(A, isResistor20)
                    F(A, beforeCWithoutB) F(A, beforeCWithB) F(A, afterCWithoutB) F(A, afterCWithB)
                        F(A, beforeAWithoutB) F(A, beforeAWithB) F(A, afterAWithoutB) F(A, afterAWithB)
                            F(A, electronsInsideResistor) F(A, electronsSpeed) F(A, electronsSpeedInR10)
                                F(A, electronsSpeedInR15) F(A, electronsSpeedInR20) F(A, resistor10Button)
                                    F(A, resistor15Button) F(A, resistor20Button) F(A, convectionalFlowB)
                                        F(A, hideconvectionalFlowB) F(A, greyColor) F(A, colorOrange)
                                            M(A, ChangeConductor) M(A, ElectronsByConductor)
                                                M(A, ChangeBulbIntensityRange) M(A, ClickResistorOne)
                                                    M(A, ClickResistorSecound) M(A, ClickResistorThird)
                                                        M(A, ResistorUnclick) M(A, RemoveResistorFromCoil)
                                                            M(A, Reset) M(A, ResetContextualHelp);
    Class<AppUI, Behaviour>(NS "AppUI") M(AppUI, ShowConventionCurrent) M(AppUI, HideConvectionalFlow);
    Class<ElectronsMove, Behaviour>(NS "ElectronsMove") F(ElectronsMove, electrons);
    Class<ElectronsCollisionCheck, Behaviour>(NS "ElectronsCollisionCheck")
        F(ElectronsCollisionCheck, startingPos);
    Class<Electron, Behaviour>(NS "Electron") F(Electron, rotate) F(Electron, rotationSpeed)
        F(Electron, defaultPosition);
    Class<ElectronController, Behaviour>(NS "ElectronController") F(ElectronController, isBulbOn)
        F(ElectronController, timeInterval) F(ElectronController, atoms) M(ElectronController, MovementDemo);
    Class<BatteryMove, Behaviour>(NS "BatteryMove") F(BatteryMove, batteryAttached)
        F(BatteryMove, batteryObject) F(BatteryMove, batteryStartPos);
    Class<WireClickBefore, Behaviour>(NS "WireClickBefore") M(WireClickBefore, Press)
        M(WireClickBefore, DisableContainer);
    Class<WireClickAfter, Behaviour>(NS "WireClickAfter") M(WireClickAfter, Press)
        M(WireClickAfter, DisableContainer);
    Class<OnclickAction, Behaviour>(NS "OnclickAction") F(OnclickAction, meshRenderer) M(OnclickAction, Press)
        M(OnclickAction, Enable) M(OnclickAction, Desable);
    Class<RotateBattery, Behaviour>(NS "RotateBattery") F(RotateBattery, rotationSpeed)
        F(RotateBattery, battery);
    Class<Battery, Behaviour>(NS "Battery");
    Class<MouseHoverOnSpriteCopper, Behaviour>(NS "MouseHoverOnSpriteCopper")
        F(MouseHoverOnSpriteCopper, copperAtomCentre);
    Class<MouseHoverrOnAluminium, Behaviour>(NS "MouseHoverrOnAluminium")
        F(MouseHoverrOnAluminium, aluminiumAtomCentre);
    using T = InstructionDataScriptCurrent;
    Class<T, Behaviour>(NS "InstructionDataScriptCurrent") F(T, objectivePanel) F(T, cameraLeftClickI)
        F(T, cameraFrontClickI) F(T, cameraZoomInOutI) F(T, cameraOrbitI) F(T, wireClickFirstI)
            F(T, batteryDragI) F(T, resistorFirstClickI) F(T, resistorSecoundClickI) F(T, conventionalFlowI)
                F(T, changeConductorClickI) F(T, instructionDoneMI) F(T, instructionImage)
                    F(T, instructionButton) F(T, exitInstructionMode) F(T, objectiveTransform)
                        F(T, batteryObject) F(T, batteryMovePos) F(T, wireColBefore) F(T, wireColAfter)
                            F(T, mainCam) F(T, frontViewButton) F(T, leftViewButton) F(T, rightViewButton)
                                F(T, topViewButton) F(T, normalProfile) F(T, instructionModeProfile)
                                    F(T, postProcessVolume) F(T, isInstructionClick) M(T, InstructionClick)
                                        M(T, ObjectiveNextClick) M(T, CameraZoomClick) M(T, CameraOrbitClick)
                                            M(T, WireClickInstruction) M(T, DragBatteryInstruction)
                                                M(T, ExitInstructionMode) M(T, LeftViewChosen)
                                                    M(T, FrontViewChosen);
}
