// The induction lab's classes, by the names its scene uses ("emiAndgenerators.Class").
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "experiments/physics/emi_and_generators/BarMagnetController.h"
#include "experiments/physics/emi_and_generators/CoilBench.h"
#include "experiments/physics/emi_and_generators/Generators.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/Label.h"
#include "experiments/physics/emi_and_generators/RodBench.h"
#include "experiments/physics/emi_and_generators/Screen.h"
#include "experiments/physics/emi_and_generators/Tour.h"

using namespace emiAndgenerators;
using engine::Behaviour;
using engine::Class;

// The argument is turned into text as written and joined to the prefix, so N(Label) gives
// "emiAndgenerators.Label". It needs the real class name: a local alias such as S would give
// "emiAndgenerators.S". Renaming a class therefore changes the name the scene must use.
#define N(c) "emiAndgenerators." #c
// F(S, coilB) becomes .Field("coilB", &S::coilB). The leading dot makes it a link in a chain, so
// it must follow a Class expression or another link, and the semicolon comes only after the last
// one. The member must be public, and renaming it renames the scene's key too.
#define F(C, f) .Field(#f, &C::f)
// The same link for a method. The bare &C::m needs a name that is not overloaded, or the compiler
// may be unable to tell which function is meant. As a macro with arguments, M is replaced only
// before an opening bracket, so the template parameter M below is untouched.
#define M(C, m) .Method(#m, &C::m)

namespace {

// A field of a shared base, registered under the scene name of one copy.
template <class D, class B, class M>
M D::*As(M B::*m) {
    // &ACGenerator::coilObject would still have the type of a pointer into GeneratorBench, because
    // the member is declared there. The cast gives it the derived class's type, which C++ allows
    // for an unambiguous, non-virtual base. Only D is written by the caller; B and M are deduced
    // from the argument. M may also be a function type, so the same helper turns a void method of
    // GeneratorBench into one of ACGenerator.
    return static_cast<M D::*>(m);
}

// The one-letter aliases in these functions are local, so a letter can stand for another class in
// the next function. They shorten the links but never go into N.
void RegisterScreen() {
    using S = InductionAndGeneratorSelection;
    // The flags isInduction, isCoilM and isAC are the ones LiveBench combines. Values given to
    // them by the scene therefore decide which bench the camera and the hands take as live until
    // something changes them.
    Class<S, Behaviour>(N(InductionAndGeneratorSelection)) F(S, inductionB) F(S, generatorB)
        F(S, inductionBPanel) F(S, generatorBPanel) F(S, coilB) F(S, wireB) F(S, acB) F(S, dcB)
            F(S, inductionObject) F(S, generatorObject) F(S, coilMagnetObject) F(S, wireMagnetObject)
                F(S, acGeneratorObject) F(S, dcGeneratorObject) F(S, labelsObjects) F(S, isInduction)
                    F(S, isCoilM) F(S, isAC) M(S, InductionSelection) M(S, GeneratorSelection)
                        M(S, CoilMagnet) M(S, WireMagnet) M(S, ACGeneratorSelect) M(S, DCGeneratorSelect)
                            M(S, SameStepsForDCCHelp);
    using U = UIManagerGenerator;
    // clickColor and unClickColor are what the helpers of the same names return while the screen
    // exists; their built-in colours serve only without it. isPause is the flag that holds the
    // fixed views.
    Class<U, Behaviour>(N(UIManagerGenerator)) F(U, playPauseB) F(U, playImg) F(U, pauseImg) F(U, resetB)
        F(U, backB) F(U, tabularButtons) F(U, fluxShowHideB) F(U, fluxBText) F(U, pausePanel) F(U, labelB)
            F(U, labelText) F(U, clickColor) F(U, unClickColor) F(U, isPause) F(U, isFluxHide)
                F(U, isLabelEnable) F(U, barMagnetWire) F(U, barMagnetAC) F(U, barMagnetDC) F(U, wireLowCHelp)
                    M(U, PlayPause) M(U, SlowSpeed) M(U, ApplicationQuit) M(U, ShowHideLabeles)
                        M(U, FluxHideShow) M(U, ResetScene);
    using T = InstructionDataScriptGenerator;
    // ClassOf takes the lab's module type and the class, with neither a name string nor a base
    // written here, unlike the Class entries that name Behaviour. The links after it list members
    // of this lab's tour.
    kit::ClassOf<Lab, T>() F(T, labelShowI) F(T, labelHideI) F(T, insertClyI) F(T, lowSpeedCoilI)
        F(T, highSpeedCoilI) F(T, mediumSpeedCktI) F(T, cktCoilUnlockI) F(T, increaseTurnsI)
            F(T, increaseMagnetCoilI) F(T, rotateMagnetI) F(T, hideFluxI) F(T, deflectionCoilI)
                F(T, clickWireI) F(T, mediumSpeedWireI) F(T, arrowDownI) F(T, arrowUpI)
                    F(T, increseMagnetWireI) F(T, swapPolarityI) F(T, arrowBackI) F(T, deflectionWireI)
                        F(T, clickGeneratorI) F(T, acdcSameInstI) F(T, clickACGeneratorI) F(T, axelClickI)
                            F(T, increaseMagnetSizeACI) F(T, swapPolarityACI) F(T, deflectionACI)
                                F(T, instructionDoneI) M(T, SameInstruction) M(T, ACDeflectionObserve)
                                    M(T, ObserveDefelctionCoil);
    // These three classes declare no scene fields or callable methods of their own, so one call
    // covers them without any links. MouseMovement sets its camera profile in its constructor, not
    // through the scene.
    kit::RegisterThin<Lab, MouseMovement, MouseCursor, BillboardLabels>();
    // This is the one field the class adds to the kit's views. It may stay empty: PoseFor then
    // falls back to the kit's right pose.
    kit::ClassOf<Lab, CameraSwitchGenerator>() F(CameraSwitchGenerator, camRightPosG);
    // The trigger handlers are not listed because they are virtual overrides. The same holds for
    // the other engine callbacks of this lab, such as Start, Update and FixedUpdate: none has a
    // Method link here.
    Class<CamRotTriggCheck, Behaviour>(N(CamRotTriggCheck)) F(CamRotTriggCheck, handWire)
        F(CamRotTriggCheck, handAC) F(CamRotTriggCheck, handDC);
    // Only the text and the target come from the scene. The camera, line and text component are
    // private, so F could not reach them, and Label looks them up itself when it is enabled.
    Class<Label, Behaviour>(N(Label)) F(Label, textValue) F(Label, target) M(Label, ToogleAppearDisappear);
}

void RegisterCoilBench() {
    using M_ = MovementControllerMCkt;
    // Capitals matter in these keys: mediumSpeed and highSpeed are fields, while MediumSpeed and
    // HighSpeed are methods. Changing the case of one would make it clash with the other or break
    // the scene's link to it.
    Class<M_, Behaviour>(N(MovementControllerMCkt)) F(M_, cktText) F(M_, magnetText) F(M_, sliderCkt)
        F(M_, sliderMagnet) F(M_, cktLock) F(M_, magnetLock) F(M_, cktLockButton) F(M_, magnetLockButton)
            F(M_, magnetSpeedB) F(M_, cktSpeedB) F(M_, isMagnetLock) F(M_, cktObject) F(M_, magnetObject)
                F(M_, startPosCkt) F(M_, startPosMagnet) F(M_, changePosCkt) F(M_, changePosMagnet)
                    F(M_, magnetSliderValue) F(M_, cktSliderValue) F(M_, objectMoveSpeed) F(M_, lowSpeed)
                        F(M_, mediumSpeed) F(M_, highSpeed) F(M_, isObjectTowards) M(M_, LowClick)
                            M(M_, MediumSpeed) M(M_, HighSpeed) M(M_, ObjectMovedTowards)
                                M(M_, ObjectMovedAway) M(M_, DisableButton) M(M_, MovementLock)
                                    M(M_, ObserveNeedleCHelp) M(M_, ObserveCylinderCHelp)
                                        M(M_, ObserveNeedleAwayCHelp) M(M_, MagnetSliderValueChange)
                                            M(M_, CktSliderValueChange);
    using C = MagnetCktCollisionCheck;
    // The field and method names are used exactly as the class spells them. Since the macro takes
    // the key and the member from one token, the spelling cannot be changed on one side only.
    Class<C, Behaviour>(N(MagnetCktCollisionCheck)) F(C, galvenometerNeedle) F(C, needleRotVector)
        F(C, setBackSpeed) M(C, SetBackNeedleRot);
    using D = NeedleRotationData;
    // The tables and the turning methods both come as low, medium and high, each clockwise and
    // anticlockwise, which makes six of each. A new speed would need two more tables and two more
    // methods in this chain.
    Class<D, Behaviour>(N(NeedleRotationData)) F(D, needleClockRotValues_Low)
        F(D, needleAntiClockRotValues_Low) F(D, needleClockRotValues_Medium)
            F(D, needleAntiClockRotValues_Medium) F(D, needleClockRotValues_High)
                F(D, needleAntiClockRotValues_High) F(D, arrowSmallP) F(D, arrowSmallClockWise)
                    F(D, arrowSmallAntiClockWise) F(D, arrowLargeP) F(D, arrowLargeClockWise)
                        F(D, arrowLargeAntiClockWise) F(D, southNorthP) F(D, southNorthClockwise)
                            F(D, southNorthAntiClocwise) M(D, ClockWiseRotationLow)
                                M(D, AntiCLockWiseRotationLow) M(D, ClockWiseRotationMedium)
                                    M(D, AntiCLockWiseRotationMedium) M(D, ClockWiseRotationHigh)
                                        M(D, AntiCLockWiseRotationHigh);
    using I = CoilInduction;
    // The flags such as isMoreTurns and isLargeBar are registered beside the objects and button
    // texts they go with. A scene that sets a flag should set the matching objects to the same
    // state, as registration itself applies nothing.
    Class<I, Behaviour>(N(CoilInduction)) F(I, increaseTurnB) F(I, increaseMSizeB) F(I, magnetRotB)
        F(I, turnsBText) F(I, barSizeBText) F(I, lessTurns) F(I, moreTurns) F(I, magnetsParent)
            F(I, smallBarM) F(I, largeBarM) F(I, smallFluxLines) F(I, largeFluxLines) F(I, isMoreTurns)
                F(I, isLargeBar) F(I, isMagnetRot) F(I, isFluxHide) M(I, TurnsNumber) M(I, BarMagnetSize)
                    M(I, MagnetRotation) M(I, ResetCoil);
    Class<SolenoidCoil, Behaviour>(N(SolenoidCoil)) F(SolenoidCoil, insertCylM) F(SolenoidCoil, cylinderS)
        F(SolenoidCoil, isCylinderInsert) M(SolenoidCoil, InsertCylinderS);
    using B = BarMagnetController;
    // isMagnetRot and magnetRotB are also keys of CoilInduction. Each key belongs to its own class
    // entry, so the two pairs stay separate and setting one does not set the other.
    Class<B, Behaviour>(N(BarMagnetController)) F(B, isMagnetRot) F(B, isMagnetSizeC) F(B, isFluxDisable)
        F(B, magnetSizeBText) F(B, magnetSizeB) F(B, magnetRotB) F(B, magnetP) F(B, smallMagnet)
            F(B, largeMagnet) M(B, IncreaseBarMagnet) M(B, RoatateBarMagnet) M(B, FluxEnableDisable);
}

void RegisterRodBench() {
    using W = WireAndMagnet;
    // The speed is held as three separate flags, isLowRod, isMediumRod and isHighRod, not as one
    // value. Nothing in the registration keeps them exclusive, so scene values should turn on at
    // most one.
    Class<W, Behaviour>(N(WireAndMagnet)) F(W, rodMoveSpeed) F(W, lowSpeedB) F(W, mediumSpeedB)
        F(W, highSpeedB) F(W, upB) F(W, downB) F(W, frontB) F(W, backB) F(W, fieldNoFiledC) F(W, fieldFiledC)
            F(W, magnetSizeWireB) F(W, magnetRotWireB) F(W, rodObject) F(W, rodStartPos) F(W, rodUpPos)
                F(W, rodDownPos) F(W, rodFrontPos) F(W, rodBackPos) F(W, fluxLargeWire) F(W, fluxSmallWire)
                    F(W, handLabel) F(W, rodMovePos) F(W, isLowRod) F(W, isMediumRod) F(W, isHighRod)
                        F(W, isRodBack) F(W, isRodDown) F(W, isMagnetRotWire) F(W, isMagnetSizeWire)
                            F(W, rightHandWireAnim) M(W, LowRodSpeed) M(W, MediumRodSpeed) M(W, HighRodSpeed)
                                M(W, UpDownRod) M(W, FrontBackRod) M(W, RodMovementDone)
                                    M(W, DisableButtonsInteractibility) M(W, EnableButtonsInteractibility)
                                        M(W, ResetWireMagnet);
    using R = RodNeedleRotation;
    // There are six tables, as for the coil's needle, but only two turning methods, one for each
    // direction. The speed is therefore not part of the method name a caller uses here.
    Class<R, Behaviour>(N(RodNeedleRotation)) F(R, needleRodClockRotValues_Low)
        F(R, needleRodAntiClockRotValues_Low) F(R, needleRodClockRotValues_Medium)
            F(R, needleRodAntiClockRotValues_Medium) F(R, needleRodClockRotValues_High)
                F(R, needleRodAntiClockRotValues_High) F(R, rodCurrentText) F(R, rodMotionText)
                    F(R, arrowPRod) F(R, arrowClockRod) F(R, arrowAntiClockRod) F(R, arrowRodGalP)
                        F(R, arrowClockWiseRodGal) F(R, arrowAntiClockWiseRodGal) F(R, rodNeedleObject)
                            F(R, needleRotRodVector) M(R, RodNeedleClockWise) M(R, RodNeedleAntiClockWise);
    // No fields or methods are exposed, yet the entry is still needed: it is what ties the class
    // to the name the scene uses.
    Class<RodCollisionCheck, Behaviour>(N(RodCollisionCheck));
}

// The two generators are one bench; each keeps its copy's scene names.
void RegisterGenerators() {
    using G = GeneratorBench;
    // The shared base is entered before the two classes that name it as their parent. It has no
    // fields of its own here, because the same member goes by a different scene name on each
    // bench, such as acCoilObject and dcCoilObject for coilObject.
    Class<G, Behaviour>("emiAndgenerators.GeneratorBench");
    // The keys are written as literals, so renaming a member of GeneratorBench leaves the scene's
    // names as they are, unlike with F. Many members share one type, so a key paired with the
    // wrong one, say the set and reset poses of the axle swapped, would still compile.
    // ResetACGenerator is declared in ACGenerator itself and needs no As.
    Class<ACGenerator, G>(N(ACGenerator))
        .Field("roateAxel", As<ACGenerator>(&G::roateAxel))
        .Field("colorModeText", As<ACGenerator>(&G::colorModeText))
        .Field("increaseMagnetB", As<ACGenerator>(&G::increaseMagnetB))
        .Field("rotMagnetB", As<ACGenerator>(&G::rotMagnetB))
        .Field("acCoilObject", As<ACGenerator>(&G::coilObject))
        .Field("acCoilStartRot", As<ACGenerator>(&G::coilStart))
        .Field("coilAxelObject", As<ACGenerator>(&G::coilAxelObject))
        .Field("coilAxelParent", As<ACGenerator>(&G::coilAxelParent))
        .Field("coilAxelObjectSetPos", As<ACGenerator>(&G::coilAxelObjectSetPos))
        .Field("coilAxelObjectResetPos", As<ACGenerator>(&G::coilAxelObjectResetPos))
        .Field("fluxLinesSmallAC", As<ACGenerator>(&G::fluxLinesSmall))
        .Field("fluxLinesLargeAC", As<ACGenerator>(&G::fluxLinesLarge))
        .Field("acHorizontalCol", As<ACGenerator>(&G::acHorizontalCol))
        .Field("coilRotSpeedAC", As<ACGenerator>(&G::coilRotSpeed))
        .Field("coilLowSpeedAC", As<ACGenerator>(&G::coilLowSpeed))
        .Field("coilHighSpeedAC", As<ACGenerator>(&G::coilHighSpeed))
        .Field("isAxelRot", As<ACGenerator>(&G::isAxelRot))
        .Field("isCoilClockWise", As<ACGenerator>(&G::isCoilClockWise))
        .Field("rightHandAnim", As<ACGenerator>(&G::rightHandAnim))
        .Field("isABac", As<ACGenerator>(&G::isAB))
        .Field("isMagnetSizeAC", As<ACGenerator>(&G::isMagnetSize))
        .Field("isColorMode", As<ACGenerator>(&G::isColorMode))
        .Field("silverMat", As<ACGenerator>(&G::silverMat))
        .Field("copperMat", As<ACGenerator>(&G::copperMat))
        .Field("acPurpleMat", As<ACGenerator>(&G::purpleMat))
        .Field("acLightPurpleMat", As<ACGenerator>(&G::lightPurpleMat))
        .Method("RotateAxel", As<ACGenerator>(&G::RotateAxel))
        .Method("ColorMode", As<ACGenerator>(&G::ColorMode))
        .Method("ResetACGenerator", &ACGenerator::ResetACGenerator);
    // The DC chain has ixx, which the AC chain lacks, and leaves out increaseMagnetB, rotMagnetB
    // and acHorizontalCol. RotateAxelDC is a wrapper declared in this class, while ColorMode is
    // the inherited method under the same key on both benches. The dc_ flag is not exposed: the
    // constructor sets it, so the scene's fields cannot turn one bench into the other.
    Class<DCGenerator, G>(N(DCGenerator))
        .Field("roateAxelDC", As<DCGenerator>(&G::roateAxel))
        .Field("colorModeTextDC", As<DCGenerator>(&G::colorModeText))
        .Field("dcCoilObject", As<DCGenerator>(&G::coilObject))
        .Field("dcCoilObjectStart", As<DCGenerator>(&G::coilStart))
        .Field("coilAxelObjectDC", As<DCGenerator>(&G::coilAxelObject))
        .Field("coilAxelParentDC", As<DCGenerator>(&G::coilAxelParent))
        .Field("coilAxelObjectSetPosDC", As<DCGenerator>(&G::coilAxelObjectSetPos))
        .Field("coilAxelObjectResetPosDC", As<DCGenerator>(&G::coilAxelObjectResetPos))
        .Field("fluxLinesSmallDC", As<DCGenerator>(&G::fluxLinesSmall))
        .Field("fluxLinesLrgeDC", As<DCGenerator>(&G::fluxLinesLarge))
        .Field("coilRotSpeedDC", As<DCGenerator>(&G::coilRotSpeed))
        .Field("coilLowSpeedDC", As<DCGenerator>(&G::coilLowSpeed))
        .Field("coilHighSpeedDC", As<DCGenerator>(&G::coilHighSpeed))
        .Field("isAxelRotDC", As<DCGenerator>(&G::isAxelRot))
        .Field("isCoilClockWiseDC", As<DCGenerator>(&G::isCoilClockWise))
        .Field("rightHandAnimDC", As<DCGenerator>(&G::rightHandAnim))
        .Field("isABdc", As<DCGenerator>(&G::isAB))
        .Field("ixx", As<DCGenerator>(&G::ixx))
        .Field("isMagnetSizeDC", As<DCGenerator>(&G::isMagnetSize))
        .Field("isColorModeDC", As<DCGenerator>(&G::isColorMode))
        .Field("silverMatDC", As<DCGenerator>(&G::silverMat))
        .Field("copperMatDC", As<DCGenerator>(&G::copperMat))
        .Field("acPurpleMatDC", As<DCGenerator>(&G::purpleMat))
        .Field("acLightPurpleMatDC", As<DCGenerator>(&G::lightPurpleMat))
        .Method("RotateAxelDC", &DCGenerator::RotateAxelDC)
        .Method("ColorMode", As<DCGenerator>(&G::ColorMode))
        .Method("ResetDCGenerator", &DCGenerator::ResetDCGenerator);
    using N_ = GeneratorNeedle;
    // As with the bench, the base needle is entered first and without fields, and its two copies
    // supply the scene names.
    Class<N_, Behaviour>("emiAndgenerators.GeneratorNeedle");
    // needleRotSpeed starts at 4.5 from the base class, and stays there if the scene gives no
    // value. The keys with Gal go to the second set of arrows, and those without it to the first;
    // both sets have the same types, so a mix-up would compile.
    Class<ACNeedleRoationData, N_>(N(ACNeedleRoationData))
        .Field("acNeedleClockValue", As<ACNeedleRoationData>(&N_::clockValue))
        .Field("acNeedleAntiClockValue", As<ACNeedleRoationData>(&N_::antiClockValue))
        .Field("needleRotAC", As<ACNeedleRoationData>(&N_::needleRot))
        .Field("acNeedleObject", As<ACNeedleRoationData>(&N_::needleObject))
        .Field("arrowACParent", As<ACNeedleRoationData>(&N_::arrowParent))
        .Field("arrowACClockWise", As<ACNeedleRoationData>(&N_::arrowClockWise))
        .Field("arrowACAntiClockWise", As<ACNeedleRoationData>(&N_::arrowAntiClockWise))
        .Field("arrowACParentGal", As<ACNeedleRoationData>(&N_::arrowParentGal))
        .Field("arrowACClockWiseGal", As<ACNeedleRoationData>(&N_::arrowClockWiseGal))
        .Field("arrowACAntiClockWiseGal", As<ACNeedleRoationData>(&N_::arrowAntiClockWiseGal))
        .Field("motionArrowP", As<ACNeedleRoationData>(&N_::motionArrowP))
        .Field("currentText", As<ACNeedleRoationData>(&N_::currentText))
        .Field("fieldText", As<ACNeedleRoationData>(&N_::fieldText))
        .Field("needleRotSpeed", As<ACNeedleRoationData>(&N_::needleRotSpeed))
        .Method("ACNeedleClockWise", As<ACNeedleRoationData>(&N_::NeedleClockWise))
        .Method("ACNeedleAntiClockWise", As<ACNeedleRoationData>(&N_::NeedleAntiClockWise))
        .Method("ACNeedleZero", As<ACNeedleRoationData>(&N_::NeedleZero));
    // The constructor lowers the speed to 3, so a scene without needleRotSpeedDC gets 3 and not
    // the base's 4.5. The three methods go through As because this class declares no wrappers for
    // them.
    Class<DCNeedleRotationData, N_>(N(DCNeedleRotationData))
        .Field("dcNeedleClockValue", As<DCNeedleRotationData>(&N_::clockValue))
        .Field("dcNeedleAntiClockValue", As<DCNeedleRotationData>(&N_::antiClockValue))
        .Field("needleRotDC", As<DCNeedleRotationData>(&N_::needleRot))
        .Field("dcNeedleObject", As<DCNeedleRotationData>(&N_::needleObject))
        .Field("arrowDCParent", As<DCNeedleRotationData>(&N_::arrowParent))
        .Field("arrowDCClockWise", As<DCNeedleRotationData>(&N_::arrowClockWise))
        .Field("arrowDCAntiClockWise", As<DCNeedleRotationData>(&N_::arrowAntiClockWise))
        .Field("arrowDCParentGal", As<DCNeedleRotationData>(&N_::arrowParentGal))
        .Field("arrowDCClockWiseGal", As<DCNeedleRotationData>(&N_::arrowClockWiseGal))
        .Field("arrowDCAntiClockWiseGal", As<DCNeedleRotationData>(&N_::arrowAntiClockWiseGal))
        .Field("motionArrowPDC", As<DCNeedleRotationData>(&N_::motionArrowP))
        .Field("currentTextDC", As<DCNeedleRotationData>(&N_::currentText))
        .Field("fieldTextDC", As<DCNeedleRotationData>(&N_::fieldText))
        .Field("needleRotSpeedDC", As<DCNeedleRotationData>(&N_::needleRotSpeed))
        .Method("DCNeedleClockWise", As<DCNeedleRotationData>(&N_::NeedleClockWise))
        .Method("DCNeedleAntiClockWise", As<DCNeedleRotationData>(&N_::NeedleAntiClockWise))
        .Method("DCNeedleZero", As<DCNeedleRotationData>(&N_::NeedleZero));
    // The base holds the trigger handler that both sides share, and is entered ahead of them.
    Class<CoilSideCrossing, Behaviour>("emiAndgenerators.CoilSideCrossing");
    // Neither side has a scene field. Which one is meant depends on the class alone: sideAB_ is
    // true by default here and set to false in the constructor of CoilDCCollisionCheck, so
    // attaching the wrong class swaps the sides.
    Class<CoilABCollisionCheck, CoilSideCrossing>(N(CoilABCollisionCheck));
    Class<CoilDCCollisionCheck, CoilSideCrossing>(N(CoilDCCollisionCheck));
}

}  // namespace

// The four groups do not refer to each other's entries; the order that matters is inside
// RegisterGenerators, where bases come before the classes built on them. A new class of this lab
// needs an entry in one of the groups before the scene can use it by name.
QUILLET_REGISTER(emiAndgeneratorsModule) {
    RegisterScreen();
    RegisterCoilBench();
    RegisterRodBench();
    RegisterGenerators();
}
