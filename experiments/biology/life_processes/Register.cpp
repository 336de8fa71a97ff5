// The life-processes module's classes, by the names its scene uses.
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/BloodPressure.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/CellularRespiration.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LimeWater.h"
#include "experiments/biology/life_processes/LungCapacity.h"
#include "experiments/biology/life_processes/Nephron.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/LabelsManager.h"

using namespace LifeProcesses;

#define F(f) .Field(#f, &T::f)
#define M(m) .Method(#m, &T::m)

QUILLET_REGISTER(LifeProcessesModule) {
    kit::ClassOf<Lab, CameraSwitch>()
        .Field("camMichroscopicPos", &CameraSwitch::camMichroscopicPos)
        .Field("slideViewPos", &CameraSwitch::slideViewPos)
        .Field("isMicroscopicView", &CameraSwitch::isMicroscopicView)
        .Method("MicroScopicView", &CameraSwitch::MicroScopicView)
        .Method("AfterMichroscopicView", &CameraSwitch::AfterMichroscopicView);
    kit::ClassOf<Lab, MouseMovement>()
        .Field("targetOtherTab", &MouseMovement::targetOtherTab)
        .Field("targetBPresure", &MouseMovement::targetBPresure)
        .Method("CameraZoomInstructionC", &MouseMovement::CameraZoomInstructionC)
        .Method("CameraOrbitInstructionC", &MouseMovement::CameraOrbitInstructionC);
    kit::RegisterThin<Lab, EventManager, MouseCursor, CameraZoomDetect, CameraOrbitDetect, CellStructureClick,
                      KidneyClick, QuizManager, OptionUI, QuizUI>();
    {
        using T = UIManegerLifeProcess;
        kit::ClassOf<Lab, T>() F(playPause) F(playImg) F(pauseImg) F(resetButton) F(lableButton)
            F(fastForwardMssg) F(speedText) F(instructionButton) F(fastForwardB) F(clickColor) F(unClickColor)
                F(isPlayPause) F(instructionGameObject) F(instManager) F(cHelpDelay) M(ResetScene)
                    M(PlayPause) M(FastForward) M(InstructionInteractibilityDisable);
    }
    {
        using T = SelectTabMananger;
        kit::ClassOf<Lab, T>() F(otherSimMessg) F(tabAll) M(NutritionTab) M(RespirationTab)
            M(TransportationTab) M(ExertionTab) M(DisableAllSelected);
    }
    {
        using T = SelectSubTabManeger;
        kit::ClassOf<Lab, T>() F(firstTabChildB) F(secoundChildB) F(thirdChildB) F(fourthChildB)
            F(cellularResUI) F(bloodPressureUI) F(nephronUI) F(cameraButton) F(camZoomSlider) F(setupsExp)
                F(chemistryLab) F(postProcessing) F(isHeterotrophic) F(isLimeWater) F(isLungCapacity)
                    F(isCellularRespiration) F(isBloodPress) F(isNephron) F(mainCam) F(followCam)
                        M(ChangeAllButtonColor) M(HeterotrophicTab) M(LimeWaterExperimentTab)
                            M(LungCapacityTab) M(CellularRespirationTab) M(BloodPressureTab) M(NephronTab)
                                M(DelayHeterotrophicCHelp) M(DelayLimewaterCHelp) M(DelayLungCapacityCHelp)
                                    M(DelayCellularRespirationCHelp) M(DelayStartRunCHelp) M(DelayBloodCHelp)
                                        M(DelayNephronCHelp);
    }
    {
        using T = SimulationPopUp;
        kit::ClassOf<Lab, T>() F(simMessgeText) M(ChangeWriteUp);
    }
    // Heterotrophic nutrition.
    {
        using T = HetetrophicController;
        kit::ClassOf<Lab, T>() F(biologyLab) F(microscopicView) F(heteroscopicModel) F(isMicroScopicView)
            F(exitRessetAndPlayPanel) F(quizPanel) M(AmoebaSlideShow) M(HetrophicReset) M(ExitQuiz);
    }
    {
        using T = WaterDropperSelect;
        kit::ClassOf<Lab, T>() F(objcetClickkMessg) F(waterDropAnim) F(glassSlideAnim) F(waterDrop)
            F(isDropperSel) F(isSlideReady) M(EnableWaterDropSlide) M(PlaceGlassSlide);
    }
    {
        using T = SlideClick;
        kit::ClassOf<Lab, T>() F(slideAnim) F(isSlideClick) F(microScopicButton) M(EnableMichroScopicB);
    }
    {
        using T = AmoebaController;
        kit::ClassOf<Lab, T>() F(plasmaGel) F(plasmaGelTillingC) F(amoebaAnim) F(resetAmoebaB) F(exitAmoebaB)
            F(backAmoeba) M(AmoebaReset) M(AmoebaResetDelay) M(AmoebaExit) M(PlasmaGelMovement);
    }
    {
        using T = AmoebaAnimationStep;
        kit::ClassOf<Lab, T>() F(stepNamepanel) F(stepdiscriptionPanel) F(aStepsName) F(stepText)
            M(EnableNameSteps) M(DisabelNameSteps) M(Ingestion) M(Digestion) M(Absorption) M(Egestion)
                M(Assimilation) M(QuizModeOn);
    }
    // Lime water.
    {
        using T = LimeWaterC;
        kit::ClassOf<Lab, T>() F(timerText) F(timerCount) F(minutes) F(secounds) F(isStopTimer) F(bulbSyTimeP)
            F(blowAirTimeP) F(leftSideText) F(rightSideText) F(leftSidePS) F(rightSidePS)
                F(limeWaterConclusion) F(milkyLimeMatBulbSyrienge) F(milkyLimeMatBoy) M(TimerReset)
                    M(ObserveBLimeWaterColorI) M(ObserveSLImeWaterColorI) M(ResetLimeWater);
    }
    {
        using T = StrawClick;
        kit::ClassOf<Lab, T>() F(strawCol) F(strawAnim) F(bulbStrawAnim) F(isBulbStrawConnected)
            M(EnableStrawBulbMovement);
    }
    {
        using T = PressBulbSyrienge;
        kit::ClassOf<Lab, T>() F(bulSyriengeAnim) F(isBulbPress);
    }
    {
        using T = BoyClickBLowAir;
        kit::ClassOf<Lab, T>() F(boyCol) F(boyBlowAirAnim) F(isBoyAirBLowS) M(EnableBoyAirBlowStart);
    }
    // Lung capacity.
    {
        using T = LungCapacityC;
        kit::ClassOf<Lab, T>() F(blowAirB) F(blowCountText) F(lungCapacitySlider) F(perceText) F(childAnim)
            F(manAnim) F(womanAnim) F(asthmaMAnim) F(oldTBMAnim) F(balloon) F(balloonMouth) F(blowCount)
                F(isAirBlowS) F(isReset) M(BlowAir) M(AirBlowStarted) M(DelayBLowButton) M(ResetLungCapacity)
                    M(ResetLungDelay);
    }
    {
        using T = ChildLungC;
        kit::ClassOf<Lab, T>() M(EanableAirBlow) M(EnableBlowInteractability) M(ButtonInteractibility);
    }
    // Cellular respiration.
    {
        using T = SplineFollower;
        kit::ClassOf<Lab, T>() F(points) F(speed) F(travelled);
    }
    {
        using T = CellularRespirationC;
        kit::ClassOf<Lab, T>() F(charMan) F(charStartPos) F(startButton) F(energyPanel) F(timerText)
            F(energyPerText) F(distanceCoverText) F(energyLevelImg) F(distanceCoverSlider) F(replinishEnergy)
                F(characterFallMessge) F(respirationFlowChart) F(cellMetochondrian) F(cellStructure)
                    F(cellularObject) F(backBRespiration) F(firstScreenUI) F(tabName) F(playPauseRespiration)
                        F(exitRespiration) F(resetRespiration) F(isResPause) F(distanceCount)
                            F(isStartRunning) F(isFoodDisplayOne) F(isFoodDisplayTwo) F(_elapsedSeconds)
                                F(energyLevel) F(charAnim) F(foodTable) F(cycleAnim) M(StartRunning)
                                    M(ObserveEnergylevelI) M(ResetCellularRespiration) M(PlayPauseRespiration)
                                        M(ResetMetochpndrion) M(MetochordionResetDelay) M(ExtiMetochondrion);
    }
    {
        using T = FoodSelect;
        kit::ClassOf<Lab, T>() F(charShirt) F(charShirtGlow) F(foodItems) F(foodCutPart) F(charCol)
            F(isCellShow) F(isEnergyIncrease) F(enrgyIncreaseFact) F(tempEnergy) F(eBarEnergyI)
                F(bananaEnergyI) F(juiceEnergyI) M(EnergyBarSelect) M(BananaSelect) M(JuiceSelect)
                    M(EnrgyIncrease) M(HightCharBodyCell) M(DisableHightlight) M(FoodPartDisable) M(Temp);
    }
    {
        using T = CharactorMove;
        kit::ClassOf<Lab, T>() F(charRb);
    }
    // Blood pressure.
    {
        using T = BloodPressureC;
        kit::ClassOf<Lab, T>() F(casesButton) F(cases) F(isCaseOne) F(isCaseTwi) F(isCaseThree)
            F(readingPanel) F(readingButton) F(measureSteps) F(quizBP) F(quizPanelBP) M(CaseOne) M(CasesTwo)
                M(CasesThree) M(SphygnomameterReading) M(ExitSphygnomameterReading) M(ExtiStep) M(QuizBP)
                    M(ExitQuizBP) M(ObserveReadingInst) M(ResetBloodPressure);
    }
    {
        using T = SphygmomanometerTie;
        kit::ClassOf<Lab, T>() F(sphymeterAnim) F(doctorAnim) F(girlAnim) F(manAnim) F(womanAnim)
            F(isShygmoSet) F(LabelsManager);
    }
    {
        using T = BulbClick;
        kit::ClassOf<Lab, T>() F(mercuryLevelIncreament) F(mercuryLevelImg) F(doctorThink) F(doctorTText)
            F(pressureReadingText) F(recordSP) F(recordMessg) F(isSystoilicP) M(MercuryLevelUp)
                M(MercuryLevelDown) M(StopCufRealese) M(Delay) M(RealseCuffPressure);
    }
    // Nephron.
    {
        using T = NephronController;
        kit::ClassOf<Lab, T>() F(kidneyCol) F(kindney) F(kidneyOutside) F(kidneyInside) F(nephronObject)
            F(neprhonPart) F(glomorulus) F(aorta) F(ureterMat) F(ureteTransMat) F(aortaMat) F(aortaTransMat)
                F(bloodFlowObject) F(labelText) F(displayTextPanel) F(nepronAnimPlayCon) F(playPauseB)
                    F(exitNB) F(resetNephronNB) F(playImg) F(pauseImg) F(isNepronAnimPause) F(isNAnimStart)
                        F(LabelsManager) F(nepAnimPos) M(StartNepronAnimation) M(ResetNephronAnimation)
                            M(CamLock) M(StopNephronAnimation) M(NephronReset);
    }
    {
        using T = NephronAnimationSteps;
        kit::ClassOf<Lab, T>() F(stepsTitle) F(nepDiplayText) F(filtarationTextPs) F(PCT) F(loopOfHenel) F(DC)
            F(collectingTubule) M(FirstDiplayTest) M(SecoundDisplayText) M(ThridDisplayText)
                M(FiltarationStart) M(ReAbsorptionStart) M(Secretion) M(DistilTubule) M(ColleectingTubule)
                    M(StopUrineFormationProcess) M(DisableHighlightPart);
    }
    {
        using T = NephronClick;
        kit::ClassOf<Lab, T>() M(DelayNepGuidanceCHelp);
    }
}
