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
#include "experiments/biology/life_processes/Quiz.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/LabelsManager.h"

using namespace LifeProcesses;
using engine::Behaviour;
using engine::Class;

#define LP "LifeProcesses."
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
    kit::RegisterThin<Lab, MouseCursor, CameraZoomDetect, CameraOrbitDetect>();
    {
        using T = UIManegerLifeProcess;
        Class<T, Behaviour>(LP "UIManegerLifeProcess") F(playPause) F(playImg) F(pauseImg) F(resetButton)
            F(lableButton) F(fastForwardMssg) F(speedText) F(instructionButton) F(fastForwardB) F(backButton)
                F(clickColor) F(unClickColor) F(isPlayPause) F(instructionGameObject) F(instManager)
                    F(cHelpDelay) M(ResetScene) M(PlayPause) M(FastForward)
                        M(InstructionInteractibilityDisable);
    }
    {
        using T = SelectTabMananger;
        Class<T, Behaviour>(LP "SelectTabMananger") F(tabChildPanels) F(tabButtons) F(otherSimMessg) F(tabAll)
            M(NutritionTab) M(RespirationTab) M(TransportationTab) M(ExertionTab) M(DisableAllSelected);
    }
    {
        using T = SelectSubTabManeger;
        Class<T, Behaviour>(LP "SelectSubTabManeger") F(firstTabChildB) F(secoundChildB) F(thirdChildB)
            F(fourthChildB) F(cellularResUI) F(bloodPressureUI) F(nephronUI) F(cameraButton) F(camZoomSlider)
                F(setupsExp) F(chemistryLab) F(postProcessing) F(isHeterotrophic) F(isLimeWater)
                    F(isLungCapacity) F(isCellularRespiration) F(isBloodPress) F(isNephron) F(mainCam)
                        F(followCam) M(ChangeAllButtonColor) M(HeterotrophicTab) M(LimeWaterExperimentTab)
                            M(LungCapacityTab) M(CellularRespirationTab) M(BloodPressureTab) M(NephronTab)
                                M(DelayHeterotrophicCHelp) M(DelayLimewaterCHelp) M(DelayLungCapacityCHelp)
                                    M(DelayCellularRespirationCHelp) M(DelayStartRunCHelp) M(DelayBloodCHelp)
                                        M(DelayNephronCHelp);
    }
    {
        using T = SimulationPopUp;
        Class<T, Behaviour>(LP "SimulationPopUp") F(simMessgeText) M(ChangeWriteUp);
    }
    // Heterotrophic nutrition.
    {
        using T = HetetrophicController;
        Class<T, Behaviour>(LP "HetetrophicController") F(biologyLab) F(microscopicView) F(heteroscopicModel)
            F(isMicroScopicView) F(exitRessetAndPlayPanel) F(quizPanel) M(AmoebaSlideShow) M(HetrophicReset)
                M(ExitQuiz);
    }
    {
        using T = WaterDropperSelect;
        Class<T, Behaviour>(LP "WaterDropperSelect") F(objcetClickkMessg) F(waterDropAnim) F(glassSlideAnim)
            F(waterDrop) F(isDropperSel) F(isSlideReady) M(EnableWaterDropSlide) M(PlaceGlassSlide);
    }
    {
        using T = SlideClick;
        Class<T, Behaviour>(LP "SlideClick") F(slideAnim) F(isSlideClick) F(microScopicButton)
            M(EnableMichroScopicB);
    }
    {
        using T = AmoebaController;
        Class<T, Behaviour>(LP "AmoebaController") F(plasmaGel) F(plasmaGelTillingC) F(amoebaAnim)
            F(resetAmoebaB) F(exitAmoebaB) F(backAmoeba) M(AmoebaReset) M(AmoebaResetDelay) M(AmoebaExit)
                M(PlasmaGelMovement);
    }
    {
        using T = AmoebaAnimationStep;
        Class<T, Behaviour>(LP "AmoebaAnimationStep") F(stepNamepanel) F(stepdiscriptionPanel) F(aStepsName)
            F(stepText) M(EnableNameSteps) M(DisabelNameSteps) M(Ingestion) M(Digestion) M(Absorption)
                M(Egestion) M(Assimilation) M(QuizModeOn);
    }
    // Lime water.
    {
        using T = LimeWaterC;
        Class<T, Behaviour>(LP "LimeWaterC") F(timerText) F(timerCount) F(minutes) F(secounds) F(isStopTimer)
            F(bulbSyTimeP) F(blowAirTimeP) F(leftSideText) F(rightSideText) F(leftSidePS) F(rightSidePS)
                F(limeWaterConclusion) F(milkyLimeMatBulbSyrienge) F(milkyLimeMatBoy) M(TimerReset)
                    M(ObserveBLimeWaterColorI) M(ObserveSLImeWaterColorI) M(ResetLimeWater);
    }
    {
        using T = StrawClick;
        Class<T, Behaviour>(LP "StrawClick") F(strawCol) F(strawAnim) F(bulbStrawAnim) F(isBulbStrawConnected)
            M(EnableStrawBulbMovement);
    }
    {
        using T = PressBulbSyrienge;
        Class<T, Behaviour>(LP "PressBulbSyrienge") F(bulSyriengeAnim) F(isBulbPress);
    }
    {
        using T = BoyClickBLowAir;
        Class<T, Behaviour>(LP "BoyClickBLowAir") F(boyCol) F(boyBlowAirAnim) F(isBoyAirBLowS)
            M(EnableBoyAirBlowStart);
    }
    // Lung capacity.
    {
        using T = LungCapacityC;
        Class<T, Behaviour>(LP "LungCapacityC") F(blowAirB) F(blowCountText) F(lungCapacitySlider)
            F(perceText) F(childAnim) F(manAnim) F(womanAnim) F(asthmaMAnim) F(oldTBMAnim) F(balloon)
                F(balloonMouth) F(blowCount) F(isAirBlowS) F(isReset) M(BlowAir) M(AirBlowStarted)
                    M(DelayBLowButton) M(ResetLungCapacity) M(ResetLungDelay);
    }
    {
        using T = ChildLungC;
        Class<T, Behaviour>(LP "ChildLungC") M(EanableAirBlow) M(EnableBlowInteractability)
            M(ButtonInteractibility);
    }
    // Cellular respiration.
    {
        using T = SplineFollower;
        Class<T, Behaviour>(LP "SplineFollower") F(points) F(speed) F(travelled);
    }
    {
        using T = CellularRespirationC;
        Class<T, Behaviour>(LP "CellularRespirationC") F(charMan) F(charStartPos) F(startButton)
            F(energyPanel) F(timerText) F(energyPerText) F(distanceCoverText) F(energyLevelImg)
                F(distanceCoverSlider) F(replinishEnergy) F(characterFallMessge) F(respirationFlowChart)
                    F(cellMetochondrian) F(cellStructure) F(cellularObject) F(backBRespiration)
                        F(firstScreenUI) F(tabName) F(playPauseRespiration) F(exitRespiration)
                            F(resetRespiration) F(isResPause) F(distanceCount) F(isStartRunning)
                                F(isFoodDisplayOne) F(isFoodDisplayTwo) F(_elapsedSeconds) F(energyLevel)
                                    F(charAnim) F(foodTable) F(cycleAnim) M(StartRunning)
                                        M(ObserveEnergylevelI) M(ResetCellularRespiration)
                                            M(PlayPauseRespiration) M(ResetMetochpndrion)
                                                M(MetochordionResetDelay) M(ExtiMetochondrion);
    }
    {
        using T = FoodSelect;
        Class<T, Behaviour>(LP "FoodSelect") F(charShirt) F(charShirtGlow) F(foodItems) F(foodCutPart)
            F(charCol) F(isCellShow) F(isEnergyIncrease) F(enrgyIncreaseFact) F(tempEnergy) F(eBarEnergyI)
                F(bananaEnergyI) F(juiceEnergyI) M(EnergyBarSelect) M(BananaSelect) M(JuiceSelect)
                    M(EnrgyIncrease) M(HightCharBodyCell) M(DisableHightlight) M(FoodPartDisable) M(Temp);
    }
    Class<CellStructureClick, Behaviour>(LP "CellStructureClick");
    {
        using T = CharactorMove;
        Class<T, Behaviour>(LP "CharactorMove") F(charRb);
    }
    // Blood pressure.
    {
        using T = BloodPressureC;
        Class<T, Behaviour>(LP "BloodPressureC") F(casesButton) F(cases) F(isCaseOne) F(isCaseTwi)
            F(isCaseThree) F(readingPanel) F(readingButton) F(measureSteps) F(quizBP) F(quizPanelBP)
                M(CaseOne) M(CasesTwo) M(CasesThree) M(SphygnomameterReading) M(ExitSphygnomameterReading)
                    M(ExtiStep) M(QuizBP) M(ExitQuizBP) M(ObserveReadingInst) M(ResetBloodPressure);
    }
    {
        using T = SphygmomanometerTie;
        Class<T, Behaviour>(LP "SphygmomanometerTie") F(sphymeterAnim) F(doctorAnim) F(girlAnim) F(manAnim)
            F(womanAnim) F(isShygmoSet) F(LabelsManager);
    }
    {
        using T = BulbClick;
        Class<T, Behaviour>(LP "BulbClick") F(mercuryLevelIncreament) F(mercuryLevelImg) F(doctorThink)
            F(doctorTText) F(pressureReadingText) F(recordSP) F(recordMessg) F(isSystoilicP) M(MercuryLevelUp)
                M(MercuryLevelDown) M(StopCufRealese) M(Delay) M(RealseCuffPressure);
    }
    // Nephron.
    {
        using T = NephronController;
        Class<T, Behaviour>(LP "NephronController") F(kidneyCol) F(kindney) F(kidneyOutside) F(kidneyInside)
            F(nephronObject) F(neprhonPart) F(glomorulus) F(aorta) F(ureterMat) F(ureteTransMat) F(aortaMat)
                F(aortaTransMat) F(bloodFlowObject) F(labelText) F(displayTextPanel) F(nepronAnimPlayCon)
                    F(playPauseB) F(exitNB) F(resetNephronNB) F(playImg) F(pauseImg) F(isNepronAnimPause)
                        F(isNAnimStart) F(LabelsManager) F(nepAnimPos) M(StartNepronAnimation)
                            M(ResetNephronAnimation) M(CamLock) M(StopNephronAnimation) M(NephronReset);
    }
    {
        using T = NephronAnimationSteps;
        Class<T, Behaviour>(LP "NephronAnimationSteps") F(stepsTitle) F(nepDiplayText) F(filtarationTextPs)
            F(PCT) F(loopOfHenel) F(DC) F(collectingTubule) M(FirstDiplayTest) M(SecoundDisplayText)
                M(ThridDisplayText) M(FiltarationStart) M(ReAbsorptionStart) M(Secretion) M(DistilTubule)
                    M(ColleectingTubule) M(StopUrineFormationProcess) M(DisableHighlightPart);
    }
    Class<KidneyClick, Behaviour>(LP "KidneyClick");
    {
        using T = NephronClick;
        Class<T, Behaviour>(LP "NephronClick") M(DelayNepGuidanceCHelp);
    }
    // Quiz.
    {
        using T = Question;
        engine::Record<T>(LP "Question") F(QuestionBlock) F(answerID) F(answerInput);
    }
    {
        using T = AnswerGrid;
        engine::Record<T>(LP "AnswerGrid") F(AllAnswers);
    }
    {
        using T = QuizManager;
        Class<T, Behaviour>(LP "QuizManager") F(questions) F(currentQuestion) M(ShowFirstQuestion)
            M(ShowNextQuestion) M(ShowPrevQuestion) M(ShowLastQuestion) M(SelectOption) M(ResetAnswers)
                M(ShowResults);
    }
    {
        using T = OptionUI;
        Class<T, Behaviour>(LP "OptionUI") F(panels) F(correctIcons) F(incorrectIcons) F(defaultColor)
            F(correctColor) M(Clear);
    }
    {
        using T = QuizUI;
        Class<T, Behaviour>(LP "QuizUI") F(QuizManager) F(QuestionPanel) F(ResultPanel) F(ResultButtons)
            F(submitButton) F(nextButton) F(prevButton) F(OptionsGrid) F(toggleGroups) M(Retry) M(Init)
                M(Reset) M(PrevClicked) M(NextClicked) M(OptionA) M(OptionB) M(OptionC) M(OptionD)
                    M(SubmitButtonClicked) M(Finish) M(InfoButtonClicked) M(OptionHighlight) M(TryAgain);
    }
}
