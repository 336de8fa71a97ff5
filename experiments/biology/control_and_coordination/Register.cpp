// The control and coordination module's classes, by the names its scene uses.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/control_and_coordination/Brain.h"
#include "experiments/biology/control_and_coordination/BrainQuiz.h"
#include "experiments/biology/control_and_coordination/Frame.h"
#include "experiments/biology/control_and_coordination/Neuron.h"
#include "experiments/biology/control_and_coordination/Reflex.h"

using namespace ControlAndCoordination;

#define F(f) .Field(#f, &T::f)
#define M(m) .Method(#m, &T::m)

QUILLET_REGISTER(ControlAndCoordinationModule) {
    kit::RegisterThin<Lab, EventManager, MouseMovement, CameraSwitch, MouseCursor, CameraController,
                      InstructionDataScript, InstructionEnhancer, EmissionHover, Emission_For_Brain,
                      Emission_On_Hover>();
    engine::EnumNames<AnswerType>({"Cerebellum", "Cerebrum", "Medulla_Oblongata", "None"});
    // Brain models.
    {
        using T = BrainTransition;
        kit::ClassOf<Lab, T>() F(brainWithBody) F(brainLobesIncluded) F(bioLabSimulastion) F(BioLab)
            F(BrainLable) F(crossButtonStructureOfBrain) F(ToggleLabelButton) F(Script) F(MainCamera)
                F(SubheadingText);
    }
    {
        using T = BrainAnimationLeft;
        kit::ClassOf<Lab, T>() F(anim) F(clickCount) M(ReturnAnimation);
    }
    {
        using T = BrainAnimationRight;
        kit::ClassOf<Lab, T>() F(anim) F(ClickCount) M(ReturnAnimation);
    }
    {
        using T = BrainColorToggle;
        kit::ClassOf<Lab, T>() F(FadeTime) F(materials) F(visible) F(ticker) F(tempColor);
    }
    {
        using T = LabelsToggleScriptForBrain;
        kit::ClassOf<Lab, T>() F(LabelsTOSetOff) F(IsLabelOn) F(ColourfulBrain) F(ColorfulBrainLabel)
            F(mouseMovementscript) M(ToogleLabelOff) M(SetOffAllLabels) M(ColorfulBrainOn)
                M(FrontCalledForBrain) M(LeftRightView) M(CamCanMoveTrue);
    }
    // Hand and neurons.
    {
        using T = Camera_AnimationScript;
        kit::ClassOf<Lab, T>() F(MainCamera) F(ResetPositionTransform) F(anim) F(cameraSwitchScript)
            M(CameraAnimation) M(ReturnCamera) M(AnimatorSetoff) M(AnimatorSettOn);
    }
    {
        using T = Hand_Movement;
        kit::ClassOf<Lab, T>() F(SkinMaterial) F(HandMovement2Script) F(bioLab) F(SimulationLab)
            F(CameraAnimationScript) F(anim) F(mouseCount) F(CameraSwitchScript) F(cameraButtonsParent)
                F(tabsContainer) F(SliderParent) F(ToggleButton) F(backButton) F(SubHeading) F(animOfCamera)
                    F(SubheadingText) M(FadeAnimationOfhand) M(ReturnFade) M(RemoveTabsAndall)
                        M(ReturnEverything) M(ONMaterialReset) M(InvokingAnim);
    }
    {
        using T = HandMovement2;
        kit::ClassOf<Lab, T>() F(nerveDouble) F(hand) F(CrossNeuron1);
    }
    {
        using T = Hand_Transition_to_nerve;
        kit::ClassOf<Lab, T>() F(hand1) F(hand2) F(nerveJoindgameobject) F(BiolabSimulation)
            F(CrossNervebutton);
    }
    {
        using T = Neuron_Next;
        kit::ClassOf<Lab, T>() F(NeuronNerveDouble) F(Detailedneuron1) F(SimulationLab) F(CrossButton)
            F(crossButton2) F(backbutton1) F(camerSwitchScript) F(mainCamera) F(SubheadingText);
    }
    {
        using T = Detailed_neuron2;
        kit::ClassOf<Lab, T>() F(target) F(Neuron1) F(Neuron2) F(RetainPosition) F(Cross2Neuron)
            F(OutlieScriptreference) F(initPos) M(ResetNeuron);
    }
    {
        using T = Back_neurons;
        kit::ClassOf<Lab, T>() F(HandFolder) F(DetailedNeuronDoubelForlder) F(Detailedneuron1)
            F(Detailedneuron2) F(Position_Retain_Hand) F(Position_retain_NeuronDetailed) F(Hand_Movement)
                F(Detailedneuron2Script) M(Cross1Called) M(Cross2Called) M(Back_Neuron_Called);
    }
    // Reflex arc.
    {
        using T = ZelkAnimationresetScript;
        kit::ClassOf<Lab, T>();
    }
    {
        using T = AnimationControlScript;
        kit::ClassOf<Lab, T>() F(DryIce) F(Burner) F(HandAnimationSlomo) F(DryIceAnimator)
            F(SteamClipanimator) F(BurnerAnimator) F(BurnerFlameAnimator) F(handAnimator) F(IsSlowMotion)
                F(DryIceSetup) F(SteamPrefab) F(DryIceRetainPosition) F(BurnerPrefab) F(FlamePrefab)
                    F(RetainPositionBurner) F(RetainFlamePosition) F(ReflexTotalSetup) F(ReflexVideoParent)
                        F(Video1) F(VideoNormalSpeed) F(PreviousButton) F(NextButton) F(TextPanel)
                            F(ReflexVideoScriptReference) F(VideoText) F(SlowMotionButton)
                                F(SlowMotionONImage) F(SlowMotionOffImage) F(TabsContainer) F(BurnerSelected)
                                    F(IceSelected) F(IcePartsVideos) F(IceVideoFull) F(ResetScriptReference)
                                        F(UIButtons) F(backButton) M(DryIceAnimation) M(BurnerAnimation)
                                            M(HandAnimationForReflexes) M(NextWindowOpen) M(SLowMotionControl)
                                                M(OnBackSlomo) M(ReturnDryIce) M(ReturnBurner) M(ReturnHand)
                                                    M(ReturnAnimationclips) M(reflexUIOn);
    }
    {
        using T = IceScript;
        kit::ClassOf<Lab, T>() F(AnimationControlScriptReference) F(ParentTabs) F(ChildrenTabs);
    }
    {
        using T = BurnerScript;
        kit::ClassOf<Lab, T>() F(animationControlScriptreference) F(ParentTabs) F(ChildrenTabs);
    }
    {
        using T = Reflex_Videos_script;
        kit::ClassOf<Lab, T>() F(Video_Number) F(Video1) F(Video2) F(Video3) F(VideoText) F(PreviousButton)
            F(NextButton) F(IcePartsVideos) F(AnimationControlScriptreference) M(Text1OfVideo1Called)
                M(Text1ofVideoNonSlowmotioncalled) M(Text2OfVideo) M(Text3OfVideo) M(NextVideoButton)
                    M(PreviousButtonCalled);
    }
    {
        using T = videoScript;
        kit::ClassOf<Lab, T>() F(videoName) F(videoImage) F(missingText) F(timer) M(PauseAndplay);
    }
    // Brain quiz.
    {
        using T = AnswerAssesmentControl;
        kit::ClassOf<Lab, T>() F(AnswersList) F(currentQuestionNo) F(rightAnswer) F(wrongAnswer) F(results)
            F(points) F(Greencolor) F(Greycolor) F(AnswersToBeDisplayed) M(Restart);
    }
    {
        using T = AnswerSelectionControl;
        kit::ClassOf<Lab, T>() F(objAnswerType) F(answerControl) F(QuestionNextPlayScript);
    }
    {
        using T = QuestionsNextPlay;
        kit::ClassOf<Lab, T>() F(Questions) F(AnswerAssesmentScript) F(CurrentQuestionNumberLocal)
            F(QuestionImage) F(hintImage) F(results) F(Submit) F(handMovementScript)
                F(answerAssesmentControlScript) F(QuestionsVideoRaawImgeParentIndividual) M(OnNextClicked)
                    M(OnpressActivityButton) M(OnHintClicked) M(HideHint) M(OnsubmitButtonClicked)
                        M(RefreshVideos);
    }
    // Frame.
    {
        using T = Back_Button_Functioning;
        kit::ClassOf<Lab, T>() F(AnimalChildTab) F(PlantChildTab) F(ChildTabs) F(AllTabs) F(TabsContainer)
            F(StructureOfNeuronTabManagerButton) F(BrainTabManager) F(backToFirstScreen) F(BrainParent) F(
                BrainParentUiObject) F(Brainfirstscreen) F(BrainWithBody) F(brainWithColourfulLobes)
                F(BrainColourFulLobes2) F(BiolabSetup) F(SimulationLab) F(subHeading) F(Cross1Brain) F(
                    ToggleLabelsButton) F(subHeadingText) F(brainForActivity) F(QuestionsPanel) F(Answerpanel)
                    F(CameraPositionsButtonsParent) F(CameraSliderParent) F(HintFoActivity) F(Cross1Activity)
                        F(submitButton) F(QuestionNextPlayScript) F(AnswerAssesmentControlScript) F(
                            MouseMovementScript) F(StructureOfNeuronParent) F(HandObject)
                            F(neuronDoubleObject) F(DetailedNeuronObject) F(cross1StructureOfNeuron) F(
                                cross2StructureOfNeuron) F(handMovementScript) F(ReflexactionParent)
                                F(ReflexactionUI) F(FireSetup) F(reflexVideoParent) F(TextTabReflexVideos) F(
                                    PreviosButtonReflexVideos) F(VideosReflex) F(Part3Videos) F(Burner)
                                    F(DryIcePrefab) F(Flames) F(RetainPositionBurner) F(RetainPositionDryice)
                                        F(RetainPositionFlames) F(Slowmotionbutton) F(SlowmotionOffImage)
                                            F(HandAndimator) F(AnimationControlScript)
                                                F(reflexVideoScriptReference) F(PlantsParent) F(PlantsUI)
                                                    F(PlantsVideos) F(CameraSwitchScript) F(MainCamera) F(i)
                                                        M(OnBackButtonCalled) M(OnPressI_For_Instruction)
                                                            M(OnResetButtonPressed) M(BackNeuronCalled1)
                                                                M(BackReflexcalled)
                                                                    M(BackBrainColourfulcalled)
                                                                        M(PlantsBackCalled);
    }
    {
        using T = UIManager;
        kit::ClassOf<Lab, T>() F(guidancePanel) M(DisabelAllGuidance);
    }
    {
        using T = Zelk_Script;
        kit::ClassOf<Lab, T>() F(TabsParents) F(ChildTabs) F(CameraPositionsParent) F(Sliderparent)
            F(BackButton) M(IbuttonClickedInstructions);
    }
    {
        using T = InstructionManageScrpit;
        kit::ClassOf<Lab, T>() F(AllButtons) F(ColliderObjects) F(BoxColliderobjects) M(OnInstructionsCalled);
    }
    {
        using T = ObjectToggle;
        kit::ClassOf<Lab, T>() F(activeStatus) M(MakeObjectToggle);
    }
    {
        using T = SetTagForThisObject;
        kit::ClassOf<Lab, T>() F(tagName);
    }
    {
        using T = ChildActive;
        kit::ClassOf<Lab, T>() F(Children);
    }
}
