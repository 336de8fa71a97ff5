// The glassware and indicator family, as base classes of the modules' own names: every field a
// scene sets and every method a task's calls or an animation event reaches by name.
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "experiments/kit/glassware/Glassware.h"
#include "experiments/kit/glassware/Indicators.h"
#include "experiments/kit/glassware/Stains.h"
#include "experiments/kit/glassware/Transfers.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Makes the registered name and the member pointer from one token: F(Beaker, steam) would give
// .Field("steam", &Beaker::steam). Renaming a member therefore renames what scenes must use. The
// leading dot lets entries follow each other without commas, and one semicolon ends the class.
#define F(C, f) .Field(#f, &C::f)
// The same for methods. The pointer is taken outside the class, so a method has to be public to be
// listed; LitmusPaper::ChangeTo, being private, could not be.
#define M(C, m) .Method(#m, &C::m)

// Each entry gives the C++ type, its base and a "kit." name. That name is a separate string
// written by hand, so renaming the C++ class does not change it, while renaming a member does
// change the member's name. A member left out here has no entry under its own class.
QUILLET_REGISTER(KitGlasswareFamily) {
    // The speed and both Y scales are data for a scene to set, so the filling can be tuned without
    // touching code.
    Class<FillingLiquidEffect, LabObject>("kit.FillingLiquidEffect") F(FillingLiquidEffect, fillingSpeed)
        F(FillingLiquidEffect, maxYScale) F(FillingLiquidEffect, startingYScale) M(FillingLiquidEffect, StartFillingLiquid)
            M(FillingLiquidEffect, MakeLiquidUnFilled);
    // The spelling of ResetToIntitialPosAndRotation is part of the name that calls use, here and
    // in the other classes that list it. Correcting it means changing those calls in the same
    // step.
    Class<TestTube, LabObject>("kit.TestTube") F(TestTube, moveToStandPos) F(TestTube, fillingLiqEffect)
        F(TestTube, dropletEffect) F(TestTube, animatorComp) F(TestTube, fallingParticle)
            F(TestTube, blackboardToastTube) M(TestTube, MoveToStand) M(TestTube, RotateToTestTube)
                M(TestTube, RotateToStraight) M(TestTube, MoveBackToOriginalPos)
                    M(TestTube, ResetToIntitialPosAndRotation) M(TestTube, MoveToStandPos_RotateABit_PlaceThere)
                        M(TestTube, MoveToStandFallLiquidAndComeBack) M(TestTube, ShowBlackboardToast)
                            M(TestTube, StartFallingLiquid) M(TestTube, StopFallingLiquid)
                                M(TestTube, ToggleDropletEffect) M(TestTube, StartOtherTestTubeLiquidFilling)
                                    M(TestTube, SetTaskBeenCompleted);
    // rotateToTestTube is a field and RotateToTestTube a method. They differ only in the case of
    // the first letter, so keep the case exact wherever either is named.
    Class<Beaker, LabObject>("kit.Beaker") F(Beaker, moveToStandPos) F(Beaker, rotateToTestTube)
        F(Beaker, straightAtStandOverTestTube) F(Beaker, fillingLiqEffect) F(Beaker, fallingParticle)
            F(Beaker, conicalFlaskLiquid) F(Beaker, animatorComp) M(Beaker, MoveToStand) M(Beaker, RotateToTestTube)
                M(Beaker, RotateToStraight) M(Beaker, MoveBackToOriginalPos) M(Beaker, StartFallingLiquid)
                    M(Beaker, StopFallingLiquid) M(Beaker, FillConicalFlask) M(Beaker, StartOtherTestTubeLiquidFilling)
                        M(Beaker, MoveToStandFallLiquidAndComeBack);
    // MoveToStand, RotateToStraight and MoveBackToOriginalPos recur in several classes. Each entry
    // binds that class's own method, so a rename in one leaves the others as they are.
    Class<TubeCork, LabObject>("kit.TubeCork") F(TubeCork, tubeCorkAtTestTubeTop) M(TubeCork, MoveToStand)
        M(TubeCork, RotateToTestTube) M(TubeCork, RotateToStraight) M(TubeCork, MoveBackToOriginalPos)
            M(TubeCork, ResetToIntitialPosAndRotation) M(TubeCork, MoveToTestTube) M(TubeCork, ComeBackFromTestTube);
    // The name is registered as the member spells it, MovrAndDropWaterDrops, and a task has to
    // call it in that form.
    Class<Dropper, LabObject>("kit.Dropper") M(Dropper, MovrAndDropWaterDrops);
    Class<ConicalFlask, LabObject>("kit.ConicalFlask") F(ConicalFlask, steam) F(ConicalFlask, animatorComp)
        M(ConicalFlask, MoveConicalFlask) M(ConicalFlask, ActivateSteam);
    // Based on Behaviour, not LabObject, and without methods: the indicators and the filter paper
    // reach it in C++ through GetComponent. Its running state, such as changingColor, is not
    // listed. A targetColor from the scene lasts until the first accepted change, which overwrites
    // it.
    Class<ColorChanger, Behaviour>("kit.ColorChanger") F(ColorChanger, targetColor) F(ColorChanger, timeDuration);
    // moveInCurvePath and colorChanger are left out because the paper finds them on its own
    // object. meshToChangeColorTo has no such lookup, so it must be set, or no colour change takes
    // place. CarryEnded is listed for the carry animation's event, and SetFirstColor is also the
    // name OnEnable hands to Invoke.
    Class<LitmusPaper, LabObject>("kit.LitmusPaper") F(LitmusPaper, moveToStandPos) F(LitmusPaper, firstColor)
        F(LitmusPaper, secondColor) F(LitmusPaper, thirdColor) F(LitmusPaper, meshToChangeColorTo)
            F(LitmusPaper, animatorComp) M(LitmusPaper, SetFirstColor) M(LitmusPaper, SetSecondColor)
                M(LitmusPaper, SetSecondColorChlorine) M(LitmusPaper, SetThirdColor) M(LitmusPaper, SetThirdColorCHLORINE)
                    M(LitmusPaper, MoveToStand) M(LitmusPaper, RotateTowardsSmoke) M(LitmusPaper, RotateToStraight)
                        M(LitmusPaper, MoveBackToOriginalPos) M(LitmusPaper, ResetToIntitialPosAndRotation)
                            M(LitmusPaper, ShowBlackboardToast) M(LitmusPaper, ResetAnimatorState)
                                M(LitmusPaper, CarryEnded);
    // meshToChangeColorTo must be set here too, as nothing looks it up. The changer is not listed,
    // since it is taken from the crystals' own object.
    Class<HydratedCopperSulphate, LabObject>("kit.HydratedCopperSulphate") F(HydratedCopperSulphate, firstColor)
        F(HydratedCopperSulphate, secondColor) F(HydratedCopperSulphate, thirdColor)
            F(HydratedCopperSulphate, meshToChangeColorTo) M(HydratedCopperSulphate, SetFirstColor)
                M(HydratedCopperSulphate, SetSecondColor) M(HydratedCopperSulphate, SetThirdColor);
    // MakeTaskCompletedAfterSomeTime is the name that both timed calls and the cancel in OnDisable
    // use, so the three strings and this entry must stay alike. ToggleSmokeParticles needs a bool
    // from its caller.
    Class<SmokeEffect, LabObject>("kit.SmokeEffect") F(SmokeEffect, smokeParticles) M(SmokeEffect, ExhaustSmoke)
        M(SmokeEffect, StopSmoke) M(SmokeEffect, ToggleSmokeParticles) M(SmokeEffect, MakeTaskCompletedAfterSomeTime);
    // smellText may stay empty in the scene, because the sign then looks for a Text among its
    // children. ShowSmellText needs the text as its argument.
    Class<SmellSignDisplayer, LabObject>("kit.SmellSignDisplayer") F(SmellSignDisplayer, smellText)
        M(SmellSignDisplayer, ShowSmellText) M(SmellSignDisplayer, DeactivateAfterFewSecs);
    // No fields, because what is shown and hidden is the object that carries the component.
    Class<ShowSmell, LabObject>("kit.ShowSmell") M(ShowSmell, ActivateSmellObject) M(ShowSmell, DeactivateSmell);
    // flame may stay empty, as FindFlame then takes one from the children. isLighting is left out:
    // it is state that turning the burner on and off writes, not a setting.
    Class<BunsenBurner, LabObject>("kit.BunsenBurner") F(BunsenBurner, flame) F(BunsenBurner, allowLighting)
        M(BunsenBurner, TurnOnBurner) M(BunsenBurner, TurnOffBurner) M(BunsenBurner, Toggle_AllowLighting);
    // The beakers are separate fields, and the movement methods carry the beaker in their names,
    // so a task picks a beaker by the method it calls and needs no argument.
    Class<StirringRod, LabObject>("kit.StirringRod") F(StirringRod, atTestTubeTop) F(StirringRod, atTestTubeInside)
        F(StirringRod, thirdBeakerTopPos) F(StirringRod, firstBeaker) F(StirringRod, secondBeaker)
            F(StirringRod, thirdBeaker) F(StirringRod, testTubeTopPosAtStand) F(StirringRod, targetBeaker)
                M(StirringRod, MoveToFirstBeaker) M(StirringRod, MoveToSecondBeaker) M(StirringRod, MoveToThirdBeaker)
                    M(StirringRod, MoveToFirstBeakerTopPos) M(StirringRod, MoveToSecondBeakerTopPos)
                        M(StirringRod, MoveToThirdBeakerTopPos) M(StirringRod, MoveToTestTubeTopPosAtStand)
                            M(StirringRod, MoveToStand) M(StirringRod, RotateToTestTube) M(StirringRod, RotateToStraight)
                                M(StirringRod, MoveBackToOriginalPos) M(StirringRod, ResetToIntitialPosAndRotation)
                                    M(StirringRod, PerformMovementLoopFor_First_Beaker)
                                        M(StirringRod, PerformMovementLoopFor_Second_Beaker)
                                            M(StirringRod, PerformMovementLoopFor_Third_Beaker)
                                                M(StirringRod, TakeBackToOriginalPosAfterGettingOutFromTestTube)
                                                    M(StirringRod, MoveToTargetBeakerThenTestTubeInside_Enum)
                                                        M(StirringRod, TakeBackToOriginalPos_Enum);
    Class<Stirrer, LabObject>("kit.Stirrer") F(Stirrer, animatorComp) F(Stirrer, precipitate) M(Stirrer, MoveStirrer)
        M(Stirrer, DissolvePrecipitate);
    // The reference here is called pipetteAnim, not animatorComp as in Stirrer and TestTube, so
    // scene data cannot be copied across by field name.
    Class<Pipette, LabObject>("kit.Pipette") F(Pipette, pipetteAnim) F(Pipette, fillingLiqEffect)
        F(Pipette, pipetteLiquid) F(Pipette, droppingEffectObject) M(Pipette, MovePipette)
            M(Pipette, StartOtherTestTubeLiquidFilling);
    // MovePickPrecepitate is spelled unlike TakePrecipitate and DropPrecipitate beside it; calls
    // have to follow each name as it stands.
    Class<Spatula, LabObject>("kit.Spatula") F(Spatula, precipitate) F(Spatula, precipitateChildMesh)
        F(Spatula, precipitateInNH4) F(Spatula, filterPaper) M(Spatula, TakePrecipitate) M(Spatula, DropPrecipitate)
            M(Spatula, MoveForWaterVapour) M(Spatula, MovePickPrecepitate) M(Spatula, ActivateFilterPaperPowder)
                M(Spatula, MoveAndTakePrecipitate_Enum);
    // Based on Behaviour, so it cannot stand in where a LabObject is needed.
    Class<Liquid, Behaviour>("kit.Liquid") F(Liquid, liquidColor) F(Liquid, liquidMeshRend) M(Liquid, SetLiquidColor);
    // FilterPaper also lists a ChangePowderColor. That one recolours the object in its own
    // `powder` field through a ColorChanger and is separate from this method.
    Class<Powder, LabObject>("kit.Powder") F(Powder, originalMat) F(Powder, changeColorMat) M(Powder, ChangePowderColor);
    // Another plain Behaviour: it holds no task flag, so whoever starts a fade has to time it.
    // spritRendComp may stay empty, as both methods look for it on the same object.
    Class<ChangeSpriteAlphaGradually, Behaviour>("kit.ChangeSpriteAlphaGradually")
        F(ChangeSpriteAlphaGradually, spritRendComp) M(ChangeSpriteAlphaGradually, ChangeAlphaGradually)
            M(ChangeSpriteAlphaGradually, ChangeAlphaToZero);
    // The animator and the path mover are not listed, because Start takes them from the paper's
    // own object. mainBiggerMesh must be set, and its object must carry the ColorChanger.
    // secondarySmallMesh holds several meshes, and empty entries in it are skipped.
    Class<FilterPaper, LabObject>("kit.FilterPaper") F(FilterPaper, firstBeaker) F(FilterPaper, secondBeaker)
        F(FilterPaper, thirdBeaker) F(FilterPaper, testTubeTopPosAtStand) F(FilterPaper, firstColor)
            F(FilterPaper, secondColor) F(FilterPaper, thirdColor) F(FilterPaper, mainBiggerMesh)
                F(FilterPaper, secondarySmallMesh) F(FilterPaper, color_irregularCircle) F(FilterPaper, powder)
                    M(FilterPaper, ChangeToFirstColor) M(FilterPaper, ChangeToSecondColor) M(FilterPaper, ChangeToThirdColor)
                        M(FilterPaper, ChangeSmallMeshesThirdColor) M(FilterPaper, DeactivateSmallMeshes)
                            M(FilterPaper, TogglePowder) M(FilterPaper, ChangePowderColor) M(FilterPaper, MoveToConicalFlask)
                                M(FilterPaper, PerformMovementLoopFor_First_Beaker)
                                    M(FilterPaper, PerformMovementLoopFor_Second_Beaker)
                                        M(FilterPaper, PerformMovementLoopFor_Third_Beaker);
    // MakeChangeScaleFalse is listed under the name that Begin passes to Invoke. targetScale and
    // childMeshStartingScale are the two ends of the change, and Start does not read either from
    // the mesh, so they must suit the mesh used.
    Class<Precipitate, LabObject>("kit.Precipitate") F(Precipitate, childMesh) F(Precipitate, targetScale)
        F(Precipitate, childMeshStartingScale) M(Precipitate, AppearIt) M(Precipitate, DisAppearIt)
            M(Precipitate, DirectAppearDisapper) M(Precipitate, MakeChangeScaleFalse)
                M(Precipitate, MoveToSecondBeakerThenDisapper) M(Precipitate, MoveToSecondBeakerThenDisappear_Enum);
}
