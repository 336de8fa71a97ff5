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

// Binds the module's behaviours and one enum to text names under Lab, pairing each string with a
// C++ member pointer. Some classes go in as a bare list of types; the rest take a block each,
// where ClassOf opens a chain that Field and Method extend. Nothing here runs a behaviour or sets
// a value. The compiler checks the member pointer but not the string beside it, so a slip in a
// string still builds and only the name the scene looks for is lost. Each block scopes its own T,
// so a copied block needs its alias changed before anything else.
QUILLET_REGISTER(ControlAndCoordinationModule) {
    // These types go in by type alone, with no member names at this call. A class that needs a
    // field or method listed here by name needs a ClassOf chain like those below.
    kit::RegisterThin<Lab, EventManager, MouseMovement, CameraSwitch, MouseCursor, CameraController,
                      InstructionDataScript, InstructionEnhancer, EmissionHover, Emission_For_Brain,
                      Emission_On_Hover>();
    // The list carries no numbers, so a name is tied to its enumerator by position alone:
    // "Cerebellum" goes with the first and "None" with the fourth. Reordering or inserting in
    // AnswerType means the same change here, or the names shift without a compile error.
    engine::EnumNames<AnswerType>({"Cerebellum", "Cerebrum", "Medulla_Oblongata", "None"});
    // Brain models.
    {
        using T = BrainTransition;
        // The strings repeat the C++ spelling letter for letter, bioLabSimulastion and BrainLable
        // included. The string is the outside name and the pointer the inside one, so a member can
        // be renamed in C++ as long as its string stays as it is. No method is listed, so this
        // chain offers none to be called by name.
        kit::ClassOf<Lab, T>()
            .Field("brainWithBody", &T::brainWithBody)
            .Field("brainLobesIncluded", &T::brainLobesIncluded)
            .Field("bioLabSimulastion", &T::bioLabSimulastion)
            .Field("BioLab", &T::BioLab)
            .Field("BrainLable", &T::BrainLable)
            .Field("crossButtonStructureOfBrain", &T::crossButtonStructureOfBrain)
            .Field("ToggleLabelButton", &T::ToggleLabelButton)
            .Field("Script", &T::Script)
            .Field("MainCamera", &T::MainCamera)
            .Field("SubheadingText", &T::SubheadingText);
    }
    {
        using T = BrainAnimationLeft;
        // This class and BrainAnimationRight are registered apart, although their members nearly
        // match. The counter is clickCount here and ClickCount there, so a chain copied from one
        // to the other does not fit without that change.
        kit::ClassOf<Lab, T>()
            .Field("anim", &T::anim)
            .Field("clickCount", &T::clickCount)
            .Method("ReturnAnimation", &T::ReturnAnimation);
    }
    {
        using T = BrainAnimationRight;
        // ReturnAnimation is listed under both the left and the right class. The two do not clash,
        // because each name is added to the chain of its own class, and a caller has to pick the
        // object it means.
        kit::ClassOf<Lab, T>()
            .Field("anim", &T::anim)
            .Field("ClickCount", &T::ClickCount)
            .Method("ReturnAnimation", &T::ReturnAnimation);
    }
    {
        using T = BrainColorToggle;
        // The chain lists plain values such as ticker and tempColor next to materials, so they too
        // can be reached by name from outside. Code that relies on a starting value should allow
        // for one having been supplied through these fields.
        kit::ClassOf<Lab, T>()
            .Field("FadeTime", &T::FadeTime)
            .Field("materials", &T::materials)
            .Field("visible", &T::visible)
            .Field("ticker", &T::ticker)
            .Field("tempColor", &T::tempColor);
    }
    {
        using T = LabelsToggleScriptForBrain;
        // Methods listed here can be reached by their string, so a search for C++ callers alone
        // does not prove one unused. Taking &T::LeftRightView also needs a single function of that
        // name: adding an overload can make the expression ambiguous and stop this line compiling.
        kit::ClassOf<Lab, T>()
            .Field("LabelsTOSetOff", &T::LabelsTOSetOff)
            .Field("IsLabelOn", &T::IsLabelOn)
            .Field("ColourfulBrain", &T::ColourfulBrain)
            .Field("ColorfulBrainLabel", &T::ColorfulBrainLabel)
            .Field("mouseMovementscript", &T::mouseMovementscript)
            .Method("ToogleLabelOff", &T::ToogleLabelOff)
            .Method("SetOffAllLabels", &T::SetOffAllLabels)
            .Method("ColorfulBrainOn", &T::ColorfulBrainOn)
            .Method("FrontCalledForBrain", &T::FrontCalledForBrain)
            .Method("LeftRightView", &T::LeftRightView)
            .Method("CamCanMoveTrue", &T::CamCanMoveTrue);
    }
    // Hand and neurons.
    {
        using T = Camera_AnimationScript;
        // Field takes data and Method takes functions, and the names alone can mislead: anim is a
        // field, while CameraAnimation is a method. AnimatorSetoff and AnimatorSettOn are two
        // separate entries, not one switch with an argument.
        kit::ClassOf<Lab, T>()
            .Field("MainCamera", &T::MainCamera)
            .Field("ResetPositionTransform", &T::ResetPositionTransform)
            .Field("anim", &T::anim)
            .Field("cameraSwitchScript", &T::cameraSwitchScript)
            .Method("CameraAnimation", &T::CameraAnimation)
            .Method("ReturnCamera", &T::ReturnCamera)
            .Method("AnimatorSetoff", &T::AnimatorSetoff)
            .Method("AnimatorSettOn", &T::AnimatorSettOn);
    }
    {
        using T = Hand_Movement;
        // CameraAnimationScript and animOfCamera are separate fields, as are bioLab and
        // SimulationLab, so none can stand in for its neighbour. The camera switch field begins
        // with a capital here, CameraSwitchScript, but with a small letter in
        // Camera_AnimationScript, so copy the name from the right class when wiring one up.
        kit::ClassOf<Lab, T>()
            .Field("SkinMaterial", &T::SkinMaterial)
            .Field("HandMovement2Script", &T::HandMovement2Script)
            .Field("bioLab", &T::bioLab)
            .Field("SimulationLab", &T::SimulationLab)
            .Field("CameraAnimationScript", &T::CameraAnimationScript)
            .Field("anim", &T::anim)
            .Field("mouseCount", &T::mouseCount)
            .Field("CameraSwitchScript", &T::CameraSwitchScript)
            .Field("cameraButtonsParent", &T::cameraButtonsParent)
            .Field("tabsContainer", &T::tabsContainer)
            .Field("SliderParent", &T::SliderParent)
            .Field("ToggleButton", &T::ToggleButton)
            .Field("backButton", &T::backButton)
            .Field("SubHeading", &T::SubHeading)
            .Field("animOfCamera", &T::animOfCamera)
            .Field("SubheadingText", &T::SubheadingText)
            .Method("FadeAnimationOfhand", &T::FadeAnimationOfhand)
            .Method("ReturnFade", &T::ReturnFade)
            .Method("RemoveTabsAndall", &T::RemoveTabsAndall)
            .Method("ReturnEverything", &T::ReturnEverything)
            .Method("ONMaterialReset", &T::ONMaterialReset)
            .Method("InvokingAnim", &T::InvokingAnim);
    }
    {
        using T = HandMovement2;
        // HandMovement2 is a class of its own, not a second instance of Hand_Movement, which has a
        // field called HandMovement2Script. Only data is listed, so its behaviour cannot be called
        // by name through this chain.
        kit::ClassOf<Lab, T>()
            .Field("nerveDouble", &T::nerveDouble)
            .Field("hand", &T::hand)
            .Field("CrossNeuron1", &T::CrossNeuron1);
    }
    {
        using T = Hand_Transition_to_nerve;
        // The member pointers must be reachable from this function, so making one of these members
        // private would stop the registration compiling. Deleting a member has the same effect,
        // which makes this chain a useful check when the class changes.
        kit::ClassOf<Lab, T>()
            .Field("hand1", &T::hand1)
            .Field("hand2", &T::hand2)
            .Field("nerveJoindgameobject", &T::nerveJoindgameobject)
            .Field("BiolabSimulation", &T::BiolabSimulation)
            .Field("CrossNervebutton", &T::CrossNervebutton);
    }
    {
        using T = Neuron_Next;
        // CrossButton and crossButton2 are two fields that differ in their first letter as well as
        // in the number. The camera is mainCamera here but MainCamera in BrainTransition,
        // Camera_AnimationScript and Back_Button_Functioning.
        kit::ClassOf<Lab, T>()
            .Field("NeuronNerveDouble", &T::NeuronNerveDouble)
            .Field("Detailedneuron1", &T::Detailedneuron1)
            .Field("SimulationLab", &T::SimulationLab)
            .Field("CrossButton", &T::CrossButton)
            .Field("crossButton2", &T::crossButton2)
            .Field("backbutton1", &T::backbutton1)
            .Field("camerSwitchScript", &T::camerSwitchScript)
            .Field("mainCamera", &T::mainCamera)
            .Field("SubheadingText", &T::SubheadingText);
    }
    {
        using T = Detailed_neuron2;
        // RetainPosition and initPos are both registered, as separate members, so a change to how
        // the position is kept has two names to consider. ResetNeuron is the one method offered by
        // name.
        kit::ClassOf<Lab, T>()
            .Field("target", &T::target)
            .Field("Neuron1", &T::Neuron1)
            .Field("Neuron2", &T::Neuron2)
            .Field("RetainPosition", &T::RetainPosition)
            .Field("Cross2Neuron", &T::Cross2Neuron)
            .Field("OutlieScriptreference", &T::OutlieScriptreference)
            .Field("initPos", &T::initPos)
            .Method("ResetNeuron", &T::ResetNeuron);
    }
    {
        using T = Back_neurons;
        // Hand_Movement is a field here as well as the name of a class registered above.
        // &T::Hand_Movement picks the member because T qualifies it, so a plain text replace of
        // the class name would wrongly catch this line and its string too. Detailedneuron2 and
        // Detailedneuron2Script are likewise two fields, not one.
        kit::ClassOf<Lab, T>()
            .Field("HandFolder", &T::HandFolder)
            .Field("DetailedNeuronDoubelForlder", &T::DetailedNeuronDoubelForlder)
            .Field("Detailedneuron1", &T::Detailedneuron1)
            .Field("Detailedneuron2", &T::Detailedneuron2)
            .Field("Position_Retain_Hand", &T::Position_Retain_Hand)
            .Field("Position_retain_NeuronDetailed", &T::Position_retain_NeuronDetailed)
            .Field("Hand_Movement", &T::Hand_Movement)
            .Field("SubheadingText", &T::SubheadingText)
            .Field("Detailedneuron2Script", &T::Detailedneuron2Script)
            .Method("Cross1Called", &T::Cross1Called)
            .Method("Cross2Called", &T::Cross2Called)
            .Method("Back_Neuron_Called", &T::Back_Neuron_Called);
    }
    // Reflex arc.
    {
        using T = ZelkAnimationresetScript;
        // Only the class itself is entered, with no field or method. The call still matters:
        // without it this type would have no entry from this function, since it is not in the
        // RegisterThin list either.
        kit::ClassOf<Lab, T>();
    }
    {
        using T = AnimationControlScript;
        // This chain mixes object fields, animators and plain state such as IsSlowMotion,
        // BurnerSelected and IceSelected, so check the member's type in the class before wiring a
        // name. HandAnimationSlomo is a field, whereas HandAnimationForReflexes is a method. The
        // return steps are listed one by one (ReturnDryIce, ReturnBurner, ReturnHand,
        // ReturnAnimationclips), so each can be called alone. SLowMotionControl keeps its capital
        // L in both the string and the pointer.
        kit::ClassOf<Lab, T>()
            .Field("DryIce", &T::DryIce)
            .Field("Burner", &T::Burner)
            .Field("HandAnimationSlomo", &T::HandAnimationSlomo)
            .Field("DryIceAnimator", &T::DryIceAnimator)
            .Field("SteamClipanimator", &T::SteamClipanimator)
            .Field("BurnerAnimator", &T::BurnerAnimator)
            .Field("BurnerFlameAnimator", &T::BurnerFlameAnimator)
            .Field("handAnimator", &T::handAnimator)
            .Field("IsSlowMotion", &T::IsSlowMotion)
            .Field("DryIceSetup", &T::DryIceSetup)
            .Field("SteamPrefab", &T::SteamPrefab)
            .Field("DryIceRetainPosition", &T::DryIceRetainPosition)
            .Field("BurnerPrefab", &T::BurnerPrefab)
            .Field("FlamePrefab", &T::FlamePrefab)
            .Field("RetainPositionBurner", &T::RetainPositionBurner)
            .Field("RetainFlamePosition", &T::RetainFlamePosition)
            .Field("ReflexTotalSetup", &T::ReflexTotalSetup)
            .Field("ReflexVideoParent", &T::ReflexVideoParent)
            .Field("Video1", &T::Video1)
            .Field("VideoNormalSpeed", &T::VideoNormalSpeed)
            .Field("PreviousButton", &T::PreviousButton)
            .Field("NextButton", &T::NextButton)
            .Field("TextPanel", &T::TextPanel)
            .Field("ReflexVideoScriptReference", &T::ReflexVideoScriptReference)
            .Field("VideoText", &T::VideoText)
            .Field("SlowMotionButton", &T::SlowMotionButton)
            .Field("SlowMotionONImage", &T::SlowMotionONImage)
            .Field("SlowMotionOffImage", &T::SlowMotionOffImage)
            .Field("TabsContainer", &T::TabsContainer)
            .Field("BurnerSelected", &T::BurnerSelected)
            .Field("IceSelected", &T::IceSelected)
            .Field("IcePartsVideos", &T::IcePartsVideos)
            .Field("IceVideoFull", &T::IceVideoFull)
            .Field("ResetScriptReference", &T::ResetScriptReference)
            .Field("UIButtons", &T::UIButtons)
            .Field("backButton", &T::backButton)
            .Method("DryIceAnimation", &T::DryIceAnimation)
            .Method("BurnerAnimation", &T::BurnerAnimation)
            .Method("HandAnimationForReflexes", &T::HandAnimationForReflexes)
            .Method("NextWindowOpen", &T::NextWindowOpen)
            .Method("SLowMotionControl", &T::SLowMotionControl)
            .Method("OnBackSlomo", &T::OnBackSlomo)
            .Method("ReturnDryIce", &T::ReturnDryIce)
            .Method("ReturnBurner", &T::ReturnBurner)
            .Method("ReturnHand", &T::ReturnHand)
            .Method("ReturnAnimationclips", &T::ReturnAnimationclips)
            .Method("reflexUIOn", &T::reflexUIOn);
    }
    {
        using T = IceScript;
        // ParentTabs and ChildrenTabs are listed for this class and again for BurnerScript. Each
        // object has its own, so filling them on one leaves the other as it was.
        kit::ClassOf<Lab, T>()
            .Field("AnimationControlScriptReference", &T::AnimationControlScriptReference)
            .Field("ParentTabs", &T::ParentTabs)
            .Field("ChildrenTabs", &T::ChildrenTabs);
    }
    {
        using T = BurnerScript;
        // The link field is animationControlScriptreference here, AnimationControlScriptReference
        // in IceScript and AnimationControlScriptreference in Reflex_Videos_script. The three
        // spellings follow three separate members, so a shared helper cannot use one string for
        // them.
        kit::ClassOf<Lab, T>()
            .Field("animationControlScriptreference", &T::animationControlScriptreference)
            .Field("ParentTabs", &T::ParentTabs)
            .Field("ChildrenTabs", &T::ChildrenTabs);
    }
    {
        using T = Reflex_Videos_script;
        // Video1, VideoText, PreviousButton, NextButton and IcePartsVideos are also registered for
        // AnimationControlScript. This registration does not tie the two sets together, so
        // replacing a scene object means checking both classes. Among the methods,
        // Text1OfVideo1Called and Text1ofVideoNonSlowmotioncalled are distinct entries that differ
        // in the case of "of" as well as in their endings.
        kit::ClassOf<Lab, T>()
            .Field("Video_Number", &T::Video_Number)
            .Field("Video1", &T::Video1)
            .Field("Video2", &T::Video2)
            .Field("Video3", &T::Video3)
            .Field("VideoText", &T::VideoText)
            .Field("PreviousButton", &T::PreviousButton)
            .Field("NextButton", &T::NextButton)
            .Field("IcePartsVideos", &T::IcePartsVideos)
            .Field("AnimationControlScriptreference", &T::AnimationControlScriptreference)
            .Method("Text1OfVideo1Called", &T::Text1OfVideo1Called)
            .Method("Text1ofVideoNonSlowmotioncalled", &T::Text1ofVideoNonSlowmotioncalled)
            .Method("Text2OfVideo", &T::Text2OfVideo)
            .Method("Text3OfVideo", &T::Text3OfVideo)
            .Method("NextVideoButton", &T::NextVideoButton)
            .Method("PreviousButtonCalled", &T::PreviousButtonCalled);
    }
    {
        using T = videoScript;
        // The class name starts with a small letter, and timer is exposed as a field beside the
        // one method, so its value can be supplied from outside as well as changed by the class.
        kit::ClassOf<Lab, T>()
            .Field("timer", &T::timer)
            .Method("PauseAndplay", &T::PauseAndplay);
    }
    // Brain quiz.
    {
        using T = AnswerAssesmentControl;
        // Progress values such as currentQuestionNo and points are registered along with the scene
        // references. Restart is the only method here, so it is the one entry through which this
        // chain lets the class be driven by name.
        kit::ClassOf<Lab, T>()
            .Field("AnswersList", &T::AnswersList)
            .Field("currentQuestionNo", &T::currentQuestionNo)
            .Field("rightAnswer", &T::rightAnswer)
            .Field("wrongAnswer", &T::wrongAnswer)
            .Field("results", &T::results)
            .Field("points", &T::points)
            .Field("Greencolor", &T::Greencolor)
            .Field("Greycolor", &T::Greycolor)
            .Field("AnswersToBeDisplayed", &T::AnswersToBeDisplayed)
            .Method("Restart", &T::Restart);
    }
    {
        using T = AnswerSelectionControl;
        // Three fields and no method are listed. A handler added to this class would need its own
        // Method line before it could be called by name from here.
        kit::ClassOf<Lab, T>()
            .Field("objAnswerType", &T::objAnswerType)
            .Field("answerControl", &T::answerControl)
            .Field("QuestionNextPlayScript", &T::QuestionNextPlayScript);
    }
    {
        using T = QuestionsNextPlay;
        // AnswerAssesmentScript and answerAssesmentControlScript are two separate fields of this
        // class, and setting one does not set the other. CurrentQuestionNumberLocal is also apart
        // from currentQuestionNo in AnswerAssesmentControl, so code that moves to another question
        // must consider both numbers.
        kit::ClassOf<Lab, T>()
            .Field("Questions", &T::Questions)
            .Field("AnswerAssesmentScript", &T::AnswerAssesmentScript)
            .Field("CurrentQuestionNumberLocal", &T::CurrentQuestionNumberLocal)
            .Field("QuestionImage", &T::QuestionImage)
            .Field("hintImage", &T::hintImage)
            .Field("hintButton", &T::hintButton)
            .Field("results", &T::results)
            .Field("Submit", &T::Submit)
            .Field("handMovementScript", &T::handMovementScript)
            .Field("answerAssesmentControlScript", &T::answerAssesmentControlScript)
            .Field("QuestionsVideoRaawImgeParentIndividual", &T::QuestionsVideoRaawImgeParentIndividual)
            .Method("OnNextClicked", &T::OnNextClicked)
            .Method("OnpressActivityButton", &T::OnpressActivityButton)
            .Method("OnHintClicked", &T::OnHintClicked)
            .Method("HideHint", &T::HideHint)
            .Method("OnsubmitButtonClicked", &T::OnsubmitButtonClicked)
            .Method("RefreshVideos", &T::RefreshVideos);
    }
    // Frame.
    {
        using T = Back_Button_Functioning;
        // Many fields here have near twins in AnimationControlScript under other names:
        // RetainPositionFlames against RetainFlamePosition, RetainPositionDryice against
        // DryIceRetainPosition, SlowmotionOffImage against SlowMotionOffImage. Copying a string
        // between the two chains therefore fails for these, though RetainPositionBurner and
        // TabsContainer match. AnimationControlScript is a field in this chain and also a class
        // registered above. The separate back methods are listed beside OnBackButtonCalled, so
        // each can be called by its own name.
        kit::ClassOf<Lab, T>()
            .Field("AnimalChildTab", &T::AnimalChildTab)
            .Field("PlantChildTab", &T::PlantChildTab)
            .Field("ChildTabs", &T::ChildTabs)
            .Field("AllTabs", &T::AllTabs)
            .Field("TabsContainer", &T::TabsContainer)
            .Field("StructureOfNeuronTabManagerButton", &T::StructureOfNeuronTabManagerButton)
            .Field("BrainTabManager", &T::BrainTabManager)
            .Field("backToFirstScreen", &T::backToFirstScreen)
            .Field("BrainParent", &T::BrainParent)
            .Field("BrainParentUiObject", &T::BrainParentUiObject)
            .Field("Brainfirstscreen", &T::Brainfirstscreen)
            .Field("BrainWithBody", &T::BrainWithBody)
            .Field("brainWithColourfulLobes", &T::brainWithColourfulLobes)
            .Field("BrainColourFulLobes2", &T::BrainColourFulLobes2)
            .Field("BiolabSetup", &T::BiolabSetup)
            .Field("SimulationLab", &T::SimulationLab)
            .Field("subHeading", &T::subHeading)
            .Field("Cross1Brain", &T::Cross1Brain)
            .Field("ToggleLabelsButton", &T::ToggleLabelsButton)
            .Field("subHeadingText", &T::subHeadingText)
            .Field("brainForActivity", &T::brainForActivity)
            .Field("QuestionsPanel", &T::QuestionsPanel)
            .Field("Answerpanel", &T::Answerpanel)
            .Field("CameraPositionsButtonsParent", &T::CameraPositionsButtonsParent)
            .Field("CameraSliderParent", &T::CameraSliderParent)
            .Field("HintFoActivity", &T::HintFoActivity)
            .Field("Cross1Activity", &T::Cross1Activity)
            .Field("submitButton", &T::submitButton)
            .Field("QuestionNextPlayScript", &T::QuestionNextPlayScript)
            .Field("AnswerAssesmentControlScript", &T::AnswerAssesmentControlScript)
            .Field("MouseMovementScript", &T::MouseMovementScript)
            .Field("StructureOfNeuronParent", &T::StructureOfNeuronParent)
            .Field("HandObject", &T::HandObject)
            .Field("neuronDoubleObject", &T::neuronDoubleObject)
            .Field("DetailedNeuronObject", &T::DetailedNeuronObject)
            .Field("cross1StructureOfNeuron", &T::cross1StructureOfNeuron)
            .Field("cross2StructureOfNeuron", &T::cross2StructureOfNeuron)
            .Field("handMovementScript", &T::handMovementScript)
            .Field("ReflexactionParent", &T::ReflexactionParent)
            .Field("ReflexactionUI", &T::ReflexactionUI)
            .Field("FireSetup", &T::FireSetup)
            .Field("reflexVideoParent", &T::reflexVideoParent)
            .Field("TextTabReflexVideos", &T::TextTabReflexVideos)
            .Field("PreviosButtonReflexVideos", &T::PreviosButtonReflexVideos)
            .Field("VideosReflex", &T::VideosReflex)
            .Field("Part3Videos", &T::Part3Videos)
            .Field("Burner", &T::Burner)
            .Field("DryIcePrefab", &T::DryIcePrefab)
            .Field("Flames", &T::Flames)
            .Field("RetainPositionBurner", &T::RetainPositionBurner)
            .Field("RetainPositionDryice", &T::RetainPositionDryice)
            .Field("RetainPositionFlames", &T::RetainPositionFlames)
            .Field("Slowmotionbutton", &T::Slowmotionbutton)
            .Field("SlowmotionOffImage", &T::SlowmotionOffImage)
            .Field("HandAndimator", &T::HandAndimator)
            .Field("AnimationControlScript", &T::AnimationControlScript)
            .Field("reflexVideoScriptReference", &T::reflexVideoScriptReference)
            .Field("PlantsParent", &T::PlantsParent)
            .Field("PlantsUI", &T::PlantsUI)
            .Field("PlantsVideos", &T::PlantsVideos)
            .Field("CameraSwitchScript", &T::CameraSwitchScript)
            .Field("MainCamera", &T::MainCamera)
            .Field("i", &T::i)
            .Method("OnBackButtonCalled", &T::OnBackButtonCalled)
            .Method("OnPressI_For_Instruction", &T::OnPressI_For_Instruction)
            .Method("OnResetButtonPressed", &T::OnResetButtonPressed)
            .Method("BackNeuronCalled1", &T::BackNeuronCalled1)
            .Method("BackReflexcalled", &T::BackReflexcalled)
            .Method("BackBrainColourfulcalled", &T::BackBrainColourfulcalled)
            .Method("PlantsBackCalled", &T::PlantsBackCalled)
            .Method("LeaveActivity", &T::LeaveActivity);
    }
    {
        using T = UIManager;
        // The method is registered as DisabelAllGuidance, and a caller that goes by name has to
        // use that exact string.
        kit::ClassOf<Lab, T>()
            .Field("guidancePanel", &T::guidancePanel)
            .Method("DisabelAllGuidance", &T::DisabelAllGuidance);
    }
    {
        using T = Zelk_Script;
        // ChildTabs is also a field of Back_Button_Functioning, but the parent is TabsParents here
        // and AllTabs or TabsContainer there, so the two chains cannot share a list of names.
        kit::ClassOf<Lab, T>()
            .Field("TabsParents", &T::TabsParents)
            .Field("ChildTabs", &T::ChildTabs)
            .Field("CameraPositionsParent", &T::CameraPositionsParent)
            .Field("Sliderparent", &T::Sliderparent)
            .Field("BackButton", &T::BackButton)
            .Method("IbuttonClickedInstructions", &T::IbuttonClickedInstructions);
    }
    {
        using T = InstructionManageScrpit;
        // ColliderObjects and BoxColliderobjects are two fields, with a different capital in
        // "objects". An object placed in one is not thereby in the other.
        kit::ClassOf<Lab, T>()
            .Field("AllButtons", &T::AllButtons)
            .Field("ColliderObjects", &T::ColliderObjects)
            .Field("BoxColliderobjects", &T::BoxColliderobjects)
            .Method("OnInstructionsCalled", &T::OnInstructionsCalled);
    }
    {
        using T = ObjectToggle;
        // activeStatus is open as a field, so the state can be supplied from outside as well as
        // changed through the class, and MakeObjectToggle should not be assumed to start from the
        // default.
        kit::ClassOf<Lab, T>()
            .Field("activeStatus", &T::activeStatus)
            .Method("MakeObjectToggle", &T::MakeObjectToggle);
    }
    {
        // The type is named once and has no members to point at, so this block does without the T
        // alias used by the others.
        kit::ClassOf<Lab, SetTagForThisObject>();
    }
    {
        using T = ChildActive;
        // A single field needs no broken chain, but the form is the same: further Field or Method
        // calls can follow before the semicolon.
        kit::ClassOf<Lab, T>().Field("Children", &T::Children);
    }
}
