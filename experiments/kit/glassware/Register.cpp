// The glassware and indicator family, as base classes of the modules' own names: every field a
// scene sets and every method a task's calls or an animation event reaches by name.
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "experiments/kit/glassware/Glassware.h"
#include "experiments/kit/glassware/Indicators.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

#define F(C, f) .Field(#f, &C::f)
#define M(C, m) .Method(#m, &C::m)

QUILLET_REGISTER(KitGlasswareFamily) {
    Class<FillingLiquidEffect, LabObject>("kit.FillingLiquidEffect") F(FillingLiquidEffect, fillingSpeed)
        F(FillingLiquidEffect, maxYScale) F(FillingLiquidEffect, startingYScale) M(FillingLiquidEffect, StartFillingLiquid)
            M(FillingLiquidEffect, MakeLiquidUnFilled);
    Class<TestTube, LabObject>("kit.TestTube") F(TestTube, moveToStandPos) F(TestTube, fillingLiqEffect)
        F(TestTube, dropletEffect) F(TestTube, animatorComp) F(TestTube, fallingParticle)
            F(TestTube, blackboardToastTube) M(TestTube, MoveToStand) M(TestTube, RotateToTestTube)
                M(TestTube, RotateToStraight) M(TestTube, MoveBackToOriginalPos)
                    M(TestTube, ResetToIntitialPosAndRotation) M(TestTube, MoveToStandPos_RotateABit_PlaceThere)
                        M(TestTube, MoveToStandFallLiquidAndComeBack) M(TestTube, ShowBlackboardToast)
                            M(TestTube, StartFallingLiquid) M(TestTube, StopFallingLiquid)
                                M(TestTube, ToggleDropletEffect) M(TestTube, StartOtherTestTubeLiquidFilling)
                                    M(TestTube, SetTaskBeenCompleted);
    Class<Beaker, LabObject>("kit.Beaker") F(Beaker, moveToStandPos) F(Beaker, rotateToTestTube)
        F(Beaker, straightAtStandOverTestTube) F(Beaker, fillingLiqEffect) F(Beaker, fallingParticle)
            F(Beaker, conicalFlaskLiquid) F(Beaker, animatorComp) M(Beaker, MoveToStand) M(Beaker, RotateToTestTube)
                M(Beaker, RotateToStraight) M(Beaker, MoveBackToOriginalPos) M(Beaker, StartFallingLiquid)
                    M(Beaker, StopFallingLiquid) M(Beaker, FillConicalFlask) M(Beaker, StartOtherTestTubeLiquidFilling)
                        M(Beaker, MoveToStandFallLiquidAndComeBack);
    Class<TubeCork, LabObject>("kit.TubeCork") F(TubeCork, tubeCorkAtTestTubeTop) M(TubeCork, MoveToStand)
        M(TubeCork, RotateToTestTube) M(TubeCork, RotateToStraight) M(TubeCork, MoveBackToOriginalPos)
            M(TubeCork, ResetToIntitialPosAndRotation) M(TubeCork, MoveToTestTube) M(TubeCork, ComeBackFromTestTube);
    Class<Dropper, LabObject>("kit.Dropper") M(Dropper, MovrAndDropWaterDrops);
    Class<ConicalFlask, LabObject>("kit.ConicalFlask") F(ConicalFlask, steam) F(ConicalFlask, animatorComp)
        M(ConicalFlask, MoveConicalFlask) M(ConicalFlask, ActivateSteam);
    Class<ColorChanger, Behaviour>("kit.ColorChanger") F(ColorChanger, targetColor) F(ColorChanger, timeDuration);
    Class<LitmusPaper, LabObject>("kit.LitmusPaper") F(LitmusPaper, moveToStandPos) F(LitmusPaper, firstColor)
        F(LitmusPaper, secondColor) F(LitmusPaper, thirdColor) F(LitmusPaper, meshToChangeColorTo)
            F(LitmusPaper, animatorComp) M(LitmusPaper, SetFirstColor) M(LitmusPaper, SetSecondColor)
                M(LitmusPaper, SetSecondColorChlorine) M(LitmusPaper, SetThirdColor) M(LitmusPaper, SetThirdColorCHLORINE)
                    M(LitmusPaper, MoveToStand) M(LitmusPaper, RotateTowardsSmoke) M(LitmusPaper, RotateToStraight)
                        M(LitmusPaper, MoveBackToOriginalPos) M(LitmusPaper, ResetToIntitialPosAndRotation)
                            M(LitmusPaper, ShowBlackboardToast) M(LitmusPaper, ResetAnimatorState)
                                M(LitmusPaper, CarryEnded);
    Class<HydratedCopperSulphate, LabObject>("kit.HydratedCopperSulphate") F(HydratedCopperSulphate, firstColor)
        F(HydratedCopperSulphate, secondColor) F(HydratedCopperSulphate, thirdColor)
            F(HydratedCopperSulphate, meshToChangeColorTo) M(HydratedCopperSulphate, SetFirstColor)
                M(HydratedCopperSulphate, SetSecondColor) M(HydratedCopperSulphate, SetThirdColor);
    Class<SmokeEffect, LabObject>("kit.SmokeEffect") F(SmokeEffect, smokeParticles) M(SmokeEffect, ExhaustSmoke)
        M(SmokeEffect, StopSmoke) M(SmokeEffect, ToggleSmokeParticles) M(SmokeEffect, MakeTaskCompletedAfterSomeTime);
    Class<SmellSignDisplayer, LabObject>("kit.SmellSignDisplayer") F(SmellSignDisplayer, smellText)
        M(SmellSignDisplayer, ShowSmellText) M(SmellSignDisplayer, DeactivateAfterFewSecs);
    Class<ShowSmell, LabObject>("kit.ShowSmell") M(ShowSmell, ActivateSmellObject) M(ShowSmell, DeactivateSmell);
    Class<BunsenBurner, LabObject>("kit.BunsenBurner") F(BunsenBurner, flame) F(BunsenBurner, allowLighting)
        M(BunsenBurner, TurnOnBurner) M(BunsenBurner, TurnOffBurner) M(BunsenBurner, Toggle_AllowLighting);
}
