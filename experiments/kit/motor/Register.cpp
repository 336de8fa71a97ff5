// The motor bench family, as base classes of the modules' own names: every field a scene sets and
// every method a button or a delayed call reaches by name.
#include "engine/anim/Animator.h"
#include "engine/assets/Mesh.h"
#include "engine/media/VideoPlayer.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/motor/MotorBench.h"
#include "experiments/kit/motor/MotorSecondSet.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Turns the member's own name into the registered string: F(MotorDrag, northMagnet) becomes
// .Field("northMagnet", &MotorDrag::northMagnet). Renaming a member therefore changes the name a
// scene must use, odd spellings included. The leading dot makes each use continue the Class
// expression before it.
#define F(C, f) .Field(#f, &C::f)
// Works as F does for methods: M(MotorTour, FluxDelay) registers "FluxDelay", the very string the
// tour hands to Invoke. A method left out compiles without complaint but has no entry to be found
// by.
#define M(C, m) .Method(#m, &C::m)

// Each class is one chained expression ending in a semicolon, with the C++ type and its base as
// template arguments and the public name as the string. A base stands before the classes derived
// from it, and that order should be kept when entries are added. The string is written by hand, so
// renaming a C++ class does not change it.
QUILLET_REGISTER(KitMotorFamily) {
    // State flags such as isBatteryRotated and isVisible are registered beside the object
    // references, so a scene can set the state the bench starts in. The tour reads both: the first
    // decides whether a connected battery completes its step at once, the second whether the
    // container is slid away after the large coil. The tour calls several of these methods
    // directly in C++, so a change of signature touches it as well as this table.
    Class<MotorScreen, Behaviour>("kit.MotorScreen") F(MotorScreen, bMesh1) F(MotorScreen, bMesh2)
        F(MotorScreen, bMeshTex1) F(MotorScreen, bMeshTex2) F(MotorScreen, pauseB) F(MotorScreen, resumeB) F(
            MotorScreen, resetSceneButton) F(MotorScreen, slowMotionB) F(MotorScreen, backButton)
            F(MotorScreen, lessVoltBButton) F(MotorScreen, moreVoltBButton) F(MotorScreen, smallCoilButton) F(
                MotorScreen, largeCoilButton) F(MotorScreen, barMagnetButton)
                F(MotorScreen, horshoeMagnetButton) F(MotorScreen, batteryRotateButton) F(
                    MotorScreen, containerDownButton) F(MotorScreen, motionCurrentFieldName)
                    F(MotorScreen, battery1) F(MotorScreen, smallCoil) F(MotorScreen, largeCoil) F(
                        MotorScreen, barMagnet) F(MotorScreen, horshoeMagnet) F(MotorScreen, showMagneticFlux)
                        F(MotorScreen, hideMagneticFlux) F(MotorScreen, container) F(MotorScreen, greyColor)
                            F(MotorScreen, hMagnetRotImage) F(MotorScreen, bMagnetRotImage)
                                F(MotorScreen, blackColor) F(MotorScreen, batteryPosChanged)
                                    F(MotorScreen, batteryRot) F(MotorScreen, nineVoltB)
                                        F(MotorScreen, twelveVoltB) F(MotorScreen, isBatteryRotated) F(
                                            MotorScreen, isVisible) F(MotorScreen, isSmallCoilS)
                                            F(MotorScreen, isLargeCoilS) F(MotorScreen, isBarMagnet) F(
                                                MotorScreen, isHorshoeMagnet) F(MotorScreen, isMFluxEnabled)
                                                M(MotorScreen, SmallCoilSelected)
                                                    M(MotorScreen, LargeCoilSelected) M(
                                                        MotorScreen, NineVoltBatterySelected)
                                                        M(MotorScreen, TwelveVoltBatterySelected) M(
                                                            MotorScreen, BarMagnetSelected)
                                                            M(MotorScreen, HorshoeMagnetSelected) M(
                                                                MotorScreen, WhichMagnetSelected)
                                                                M(MotorScreen, ShowMagneticFlux) M(
                                                                    MotorScreen, HideMagneticFlux)
                                                                    M(MotorScreen, SwapBatteryPolarity) M(
                                                                        MotorScreen, ToggleContainer)
                                                                        M(MotorScreen, InstructionEnableDelay)
                                                                            M(MotorScreen, PauseGame)
                                                                                M(MotorScreen, ResumeGame) M(
                                                                                    MotorScreen, SlowSpeed)
                                                                                    M(MotorScreen, ResetScene)
                                                                                        M(MotorScreen,
                                                                                          InvokeReset);
    // The speeds and needle positions are separate numbered members, not an array: four coil
    // speeds, and five needle entries because zero has its own. A further speed level needs a new
    // member and a new entry in both groups.
    Class<MotorRotor, Behaviour>("kit.MotorRotor") F(MotorRotor, handAnimation) F(MotorRotor, speedM)
        F(MotorRotor, coilRotationSpeed1) F(MotorRotor, coilRotationSpeed2) F(MotorRotor, coilRotationSpeed3)
            F(MotorRotor, coilRotationSpeed4) F(MotorRotor, needleObject) F(MotorRotor, coilObject)
                F(MotorRotor, coilStartingRot) F(MotorRotor, motionArrowP) F(MotorRotor, motionArrowClockWise)
                    F(MotorRotor, motionArrowAntiC) F(MotorRotor, needleZeroSpeed) F(MotorRotor, needleSpeed1)
                        F(MotorRotor, needleSpeed2) F(MotorRotor, needleSpeed3) F(MotorRotor, needleSpeed4)
                            M(MotorRotor, CoilRotationSpeedCalculation);
    // The strings keep the members' exact letter case, as in isMagnetinRange, and a scene must
    // write them the same way.
    Class<MotorField, Behaviour>("kit.MotorField") F(MotorField, magnets) F(MotorField, isMagnetinRange)
        F(MotorField, isHMagnetR) M(MotorField, DisableArrowsMagnetArea);
    // The spelling differs from field to field, curruntDurection1 beside currentDirection2, and
    // each is the name scenes go by. To tidy a member without losing its old name, register it
    // with a literal string, as the tour does for its volume's holder.
    Class<MotorContact, Behaviour>("kit.MotorContact") F(MotorContact, reverseCurrent)
        F(MotorContact, curruntDurection1) F(MotorContact, currentDirection2)
            F(MotorContact, curruntDurectionCoilSmall_1) F(MotorContact, curruntDurectionCoilSmall_2)
                F(MotorContact, curruntDurectionCoilLarge_1) F(MotorContact, curruntDurectionCoilLarge_2)
                    F(MotorContact, smallCoilCArrowP) F(MotorContact, largeCoilCArrowP)
                        M(MotorContact, DisableArrows);
    // The two delay methods have entries of their own, so either order can be asked for by name;
    // invokeDelay is a field and can be tuned in a scene without a rebuild.
    Class<CoilSides, Behaviour>("kit.CoilSides") F(CoilSides, abcdReferance) F(CoilSides, motionABCD)
        F(CoilSides, abcdReferanceObject) F(CoilSides, motionABCDObject) F(CoilSides, invokeDelay)
            F(CoilSides, isABCDTrack) M(CoilSides, DelayABCD) M(CoilSides, DelayDCBA);
    // No method is listed, so a button or a delayed call finds nothing here by name; the entry
    // exposes the angle limits and sped alone.
    Class<CoilSpeedometer, Behaviour>("kit.CoilSpeedometer") F(CoilSpeedometer, minAngle)
        F(CoilSpeedometer, maxAngle) F(CoilSpeedometer, sped);
    // The methods come in pairs, one to change the rotation or the size and one to bring back the
    // original, and the scale and position fields give a scene its say over both ends. The four
    // button fields are also what the tour locks at its start and opens for the rotation and large
    // magnet steps, so they need to be set for those locks to reach anything.
    Class<MotorMagnets, Behaviour>("kit.MotorMagnets") F(MotorMagnets, handAnimation)
        F(MotorMagnets, northPole) F(MotorMagnets, sothPole) F(MotorMagnets, horshoeMagnet)
            F(MotorMagnets, changeNPRotation) F(MotorMagnets, changeSPRotation) F(
                MotorMagnets, changeHorshoeMRotation) F(MotorMagnets, magnetScale)
                F(MotorMagnets, magnetOriginalSize) F(MotorMagnets, horshoeMScale) F(
                    MotorMagnets, horshoeMOriginalSize) F(MotorMagnets, magneticFluxPosition)
                    F(MotorMagnets, changeMFRotation) F(MotorMagnets, changeMFPosition) F(
                        MotorMagnets, magnetrotationChanged) F(MotorMagnets, isMagnetRotated)
                        F(MotorMagnets, isSmallMagnetS) F(MotorMagnets, isLargeMagnetS) F(
                            MotorMagnets, originalMagnetRotButton) F(MotorMagnets, changedMagnetRotButton)
                            F(MotorMagnets, smallMagnetButton) F(MotorMagnets, largeMagnetButton)
                                F(MotorMagnets, moreFluxMagneticBar) F(MotorMagnets, moreFluxMagneticHorshoe)
                                    F(MotorMagnets, magneticFluxObjectBar)
                                        F(MotorMagnets, magneticFluxObjectHorshoes)
                                            F(MotorMagnets, fluxArrows) M(MotorMagnets, ChangeMagnetRotation)
                                                M(MotorMagnets, OriginalMagnetRotation)
                                                    M(MotorMagnets, ChangeMagnetSize)
                                                        M(MotorMagnets, MagnetOriginalSize);
    // The fields are registered once, on the base, for all the drags below. The two marker fields,
    // northMagnetPosition and horshoeMagnetChangedPos, are where the tour snaps a magnet when its
    // drag step ends; leaving one unset skips that snap.
    Class<MotorDrag, Behaviour>("kit.MotorDrag") F(MotorDrag, northMagnet) F(MotorDrag, southMagnet)
        F(MotorDrag, northMagnetPosition) F(MotorDrag, horshoeMagnetStartPos) F(MotorDrag, horshoeMagnet)
            F(MotorDrag, horshoeMagnetChangedPos);
    // Adds a name and no fields: the second template argument ties it to MotorDrag's entry. Naming
    // Behaviour there instead would cut that tie to the shared fields.
    Class<BarMagnetDrag, MotorDrag>("kit.BarMagnetDrag");
    Class<HorseshoeDrag, MotorDrag>("kit.HorseshoeDrag");
    Class<BatteryDrag, MotorDrag>("kit.BatteryDrag");
    Class<ClickableAlongX, MotorDrag>("kit.ClickableAlongX");
    // The tour copies the local position of setBatteryPos_2 to batteryModel when the battery is
    // seated or turned, so a scene should set the two together. Without the marker the tour leaves
    // the battery where it is.
    Class<BatteryHolder, Behaviour>("kit.BatteryHolder") F(BatteryHolder, isBatteryConnected)
        F(BatteryHolder, batteryModel) F(BatteryHolder, setBatteryPos_2) F(BatteryHolder, currentArrowP)
            F(BatteryHolder, smallCoilArrowP) F(BatteryHolder, largeCoilArrowP);
    // The member settings is not in this chain, so it has to be filled from C++, and before Awake,
    // which builds the steps from it. The cursor and the step list are private and stay out too.
    // postProcessVol has two names that write the same member, so a scene should use one of them.
    // The methods listed are the hints' and view buttons' handlers plus FluxDelay, which Invoke
    // looks up; Complete, View and SetOrbit are called from C++ and have no entry.
    Class<MotorTour, Behaviour>("kit.MotorTour") F(MotorTour, normalProfile) F(
        MotorTour, instructionModeProfile) F(MotorTour, postProcessVol)
        // The older copy names its volume's holder so.
        .Field("postProcessVolume", &MotorTour::postProcessVol) F(MotorTour, componentPanel) F(
            MotorTour, instructionBackground) F(MotorTour, instructionModePanel)
            F(MotorTour, instructionButton) F(MotorTour, exitInstructionModeButton) F(
                MotorTour, objectiveCard) F(MotorTour, instructionDoneMessage) F(MotorTour, useCaseObjective)
                F(MotorTour, cameraViewLeftI) F(MotorTour, cameraViewFrontI) F(MotorTour, cameraZoomInI) F(
                    MotorTour, cameraOrbitI) F(MotorTour, hideFluxI) F(MotorTour, showFluxI)
                    F(MotorTour, batteryDragI) F(MotorTour, batteryRotateI) F(MotorTour, magnetRotateI) F(
                        MotorTour, buttonCotainerPanelI)
                        F(MotorTour, horsheoMagnetI) F(MotorTour, batteryClickI) F(MotorTour, magnetClickI) F(
                            MotorTour, coilClickI) F(MotorTour, magnetsDragI)
                            F(MotorTour, horshoeMagnetDragI) F(MotorTour, coilSpeedIndicator) F(
                                MotorTour, mainCam) F(MotorTour, frontViewButton) F(MotorTour, leftViewButton)
                                F(MotorTour, rightViewButton) F(MotorTour, topViewButton) F(
                                    MotorTour, zoomInButton) F(MotorTour, zoomOutButton)
                                    F(MotorTour, isInstructionClick) F(MotorTour, isNextClickBatteryRot) F(
                                        MotorTour, isScrollFuntionClick) F(MotorTour, isFluxIDone)
                                        F(MotorTour, isScroll) M(MotorTour, InstructionButtonClick) M(
                                            MotorTour, FluxDelay) M(MotorTour, InstructionAfterObjective)
                                            M(MotorTour, InstructionLeftClick) M(MotorTour,
                                                                                 InstructionFrontClick)
                                                M(MotorTour, MouseScrollInstruction) M(MotorTour, MouseOrbit)
                                                    M(MotorTour, DragBattery) M(MotorTour, BatteryRotate)
                                                        M(MotorTour, MagnetRotate) M(MotorTour,
                                                                                     ClickAdditionslControls)
                                                            M(MotorTour, ChangeBatteryVoltage) M(
                                                                MotorTour, IncreaseMagnetSize)
                                                                M(MotorTour, IncreaseCoilSize) M(MotorTour,
                                                                                                 DragMagnet)
                                                                    M(MotorTour, ChangeBarToHorshoeMagnet) M(
                                                                        MotorTour, DragHorshoeMagnet)
                                                                        M(MotorTour, ExitInstructionMode) M(
                                                                            MotorTour, ResetingPlayerPref)
                                                                            M(MotorTour, LeftViewChosen)
                                                                                M(MotorTour, FrontViewChosen)
                                                                                    M(MotorTour, ZoomedIn);
    // Written out without the F macro, but to the same effect: each string equals its member's
    // name. Here a rename of a member must be matched in the string by hand if the two are to stay
    // alike, while leaving the string alone keeps existing scenes working.
    Class<TurnWhileAssembled, Behaviour>("kit.TurnWhileAssembled")
        .Field("speed", &TurnWhileAssembled::speed)
        .Field("hand", &TurnWhileAssembled::hand)
        .Field("handAnimationComponent", &TurnWhileAssembled::handAnimationComponent)
        .Field("motorForward", &TurnWhileAssembled::motorForward)
        .Field("motorBackward", &TurnWhileAssembled::motorBackward);
    // A value a scene gives under this name goes straight into the member itself, so it changes
    // where the count of touching colliders stands.
    Class<AssembledMotor, Behaviour>("kit.AssembledMotor")
        .Field("noOfColliders", &AssembledMotor::noOfColliders);
    // PoleZone is abstract, since Count() is pure virtual, so no object can be made from this
    // entry; it serves as the base the two zones below refer to.
    Class<PoleZone, Behaviour>("kit.PoleZone");
    // The magnet counts are static members and are not registered, so a scene cannot preset them:
    // they begin at 0 and go back to 0 when a zone is destroyed.
    Class<NorthZone, PoleZone>("kit.NorthZone");
    Class<SouthZone, PoleZone>("kit.SouthZone");
    // The drag's speed and the objects it works with are all set by the scene; no method is
    // listed, so nothing here can be bound to a button by name.
    Class<DragToTurn, Behaviour>("kit.DragToTurn")
        .Field("rotationSpeed", &DragToTurn::rotationSpeed)
        .Field("table", &DragToTurn::table)
        .Field("northMagnet", &DragToTurn::northMagnet)
        .Field("southMagnet", &DragToTurn::southMagnet)
        .Field("hand", &DragToTurn::hand);
    // The two positions are the ends the south magnet moves between, and isSouthMMove is
    // registered with them, so a scene that changes the flag should place the magnet to match. The
    // press itself has no method entry and cannot be reached by name through this table.
    Class<SouthMagnetToggle, Behaviour>("kit.SouthMagnetToggle")
        .Field("southMagnet", &SouthMagnetToggle::southMagnet)
        .Field("southMagnetStartPos", &SouthMagnetToggle::southMagnetStartPos)
        .Field("southMagnetChangePos", &SouthMagnetToggle::southMagnetChangePos)
        .Field("isSouthMMove", &SouthMagnetToggle::isSouthMMove);
}
