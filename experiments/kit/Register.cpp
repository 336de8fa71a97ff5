// The kit's shared families, as base classes of the modules' own names.
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/bench/BoolListCodec.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/PrintedOnFace.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/common/SoundToggle.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ShownActivity.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/molecules/MolecularMotion.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/HandleLabel.h"
#include "experiments/kit/parts/IdleHint.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/parts/Markers.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "experiments/kit/parts/ScreenLabel.h"
#include "experiments/kit/sequencer/BenchSequencer.h"
#include "experiments/kit/sequencer/HeatBenchSequencer.h"
#include "experiments/kit/sequencer/ReactionBenchSequencer.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/tour/ActionCards.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/kit/tour/ShowLabelInstruction.h"
#include "framework/instructions/InstructionsManager.h"

using namespace kit;
using engine::Behaviour;
using engine::Class;

// Each entry ties a C++ class to its registered name and its base, then ties string keys to
// members. Keys and members are separate: a member can be renamed if its string stays, but a
// changed string no longer matches data written under the old one. Where one class here derives
// from another, the base is registered first; keep that order when adding a family.
QUILLET_REGISTER(ExperimentsKit) {
    // Registered with a name and a base but no keys. A field added to the class stays unknown to
    // scene data until it is chained here.
    Class<ModuleEventBus, Behaviour>("kit.ModuleEventBus");

    // The field sound and the method Sound differ only in the case of one letter, so keep the case
    // exact when editing either key.
    Class<SoundToggle, Behaviour>("kit.SoundToggle")
        .Field("AudioButton", &SoundToggle::AudioButton)
        .Field("SoundOn", &SoundToggle::SoundOn)
        .Field("SoundOff", &SoundToggle::SoundOff)
        .Field("exemptSource", &SoundToggle::exemptSource)
        .Field("sound", &SoundToggle::sound)
        .Method("Sound", &SoundToggle::Sound);

    // These pointers bind the members declared for TabbedLabUI. A module class may declare a
    // member of the same name and must then register its own: Titration::UIManager does so for
    // TitrationSpeedControlSlider, which is a different field from the one bound here.
    // TitrationSpeedControlSlider and TitrationSpeedController are also two separate fields.
    Class<TabbedLabUI, Behaviour>("kit.TabbedLabUI")
        .Field("labConfigJson", &TabbedLabUI::labConfigJson)
        .Field("tabParent", &TabbedLabUI::tabParent)
        .Field("backButton", &TabbedLabUI::backButton)
        .Field("tabPrefab", &TabbedLabUI::tabPrefab)
        .Field("subTabParentPrefab", &TabbedLabUI::subTabParentPrefab)
        .Field("tabularButtons", &TabbedLabUI::tabularButtons)
        .Field("tabRows", &TabbedLabUI::tabRows)
        .Field("experimentTabs", &TabbedLabUI::experimentTabs)
        .Field("experiment", &TabbedLabUI::experiment)
        .Field("resetButton", &TabbedLabUI::resetButton)
        .Field("pauseButton", &TabbedLabUI::pauseButton)
        .Field("playButtonImage", &TabbedLabUI::playButtonImage)
        .Field("pauseButtonImage", &TabbedLabUI::pauseButtonImage)
        .Field("congratulationsMessage", &TabbedLabUI::congratulationsMessage)
        .Field("cameraZoomInOutSlider", &TabbedLabUI::cameraZoomInOutSlider)
        .Field("cameraZoomInButton", &TabbedLabUI::cameraZoomInButton)
        .Field("cameraZoomOutButton", &TabbedLabUI::cameraZoomOutButton)
        .Field("CamViewButtons", &TabbedLabUI::CamViewButtons)
        .Field("BottomPanel", &TabbedLabUI::BottomPanel)
        .Field("CamSliderContainer", &TabbedLabUI::CamSliderContainer)
        .Field("BurnerHeatControlSlider", &TabbedLabUI::BurnerHeatControlSlider)
        .Field("TitrationSpeedControlSlider", &TabbedLabUI::TitrationSpeedControlSlider)
        .Field("BurnerHeatController", &TabbedLabUI::BurnerHeatController)
        .Field("TitrationSpeedController", &TabbedLabUI::TitrationSpeedController)
        .Method("ShowLabels", &TabbedLabUI::ShowLabels)
        .Method("ControlBurnerHeat", &TabbedLabUI::ControlBurnerHeat)
        .Method("ControlTitrationSpeed", &TabbedLabUI::ControlTitrationSpeed)
        .Method("HideOthers", &TabbedLabUI::HideOthers);

    // The key ShowExperiment calls ShowExperimentNamed, so search for the second name when tracing
    // a call made from a scene. The cast on HideAll picks the form that takes no arguments; a bare
    // member pointer to an overloaded name would be ambiguous here.
    Class<ActivityController, Behaviour>("kit.ActivityController")
        .Field("uiManager", &ActivityController::uiManager)
        .Field("Simulationlab", &ActivityController::Simulationlab)
        .Field("target", &ActivityController::target)
        .Method("ShowExperiment", &ActivityController::ShowExperimentNamed)
        .Method("HideAll", static_cast<void (ActivityController::*)()>(&ActivityController::HideAll));
    Class<ShownActivity, Behaviour>("kit.ShownActivity").Field("notePicks", &ShownActivity::notePicks);

    // The keys shared by the bench families below, which name StepSequencer as their base and do
    // not repeat its list. currentObjectIndex is a Property, not a Field: it is bound to a getter
    // and to SetCurrentObjectIndex, so a value written through the key goes through that setter
    // and whatever it does. Binding a data member instead would bypass it.
    Class<StepSequencer, Behaviour>("kit.StepSequencer")
        .Field("ExperimentPrefab", &StepSequencer::ExperimentPrefab)
        .Field("sequence", &StepSequencer::sequence)
        .Field("instructionSequence", &StepSequencer::instructionSequence)
        .Field("observeInstructionSequence", &StepSequencer::observeInstructionSequence)
        .Field("experimentInstructionUIParent", &StepSequencer::experimentInstructionUIParent)
        .Field("instructionPrefab", &StepSequencer::instructionPrefab)
        .Field("observeInstructionPrefab", &StepSequencer::observeInstructionPrefab)
        .Field("resetButton", &StepSequencer::resetButton)
        .Field("ViewButtons", &StepSequencer::ViewButtons)
        .Field("target", &StepSequencer::target)
        .Field("stepAnimationSeconds", &StepSequencer::stepAnimationSeconds)
        .Field("isDynamicSwitch", &StepSequencer::isDynamicSwitch)
        .Property("currentObjectIndex", &StepSequencer::currentObjectIndex,
                  &StepSequencer::SetCurrentObjectIndex)
        .Method("Enable", &StepSequencer::Enable)
        .Method("Disable", &StepSequencer::Disable)
        .Method("Reset", &StepSequencer::Reset)
        .Method("TriggerEvent", &StepSequencer::TriggerEvent)
        .Method("InitSequence", &StepSequencer::InitSequence)
        .Method("ShowResetInstruction", &StepSequencer::ShowResetInstruction);
    // Adds to the StepSequencer keys without repeating them. Field and Method calls are mixed
    // along the chain, so look through the whole of it before adding a key. UpdateSoftboard and
    // UpdateSoftBoardText differ in the case of the b as well as in their endings, and both
    // spellings are keys.
    Class<BenchSequencer, StepSequencer>("kit.BenchSequencer")
        .Field("BurnerSpeedUI", &BenchSequencer::BurnerSpeedUI)
        .Field("softBoardText", &BenchSequencer::softBoardText)
        .Field("softBoardFormulae", &BenchSequencer::softBoardFormulae)
        .Field("InferencePanel", &BenchSequencer::InferencePanel)
        .Field("InferenceHeader", &BenchSequencer::InferenceHeader)
        .Field("InferenceText", &BenchSequencer::InferenceText)
        .Field("graph", &BenchSequencer::graph)
        .Field("ShowHideConvectionButton", &BenchSequencer::ShowHideConvectionButton)
        .Field("isFlameOn", &BenchSequencer::isFlameOn)
        .Method("ChangeBurnerSpeed", &BenchSequencer::ChangeBurnerSpeed)
        .Method("ShowHideConvectionsArrows", &BenchSequencer::ShowHideConvectionsArrows)
        .Method("ResetTitration", &BenchSequencer::ResetTitration)
        .Method("EnableQuizAfterAnimationComplete", &BenchSequencer::EnableQuizAfterAnimationComplete)
        .Method("EnableThermometerQuiz", &BenchSequencer::EnableThermometerQuiz)
        .Field("graphLineHolder", &BenchSequencer::graphLineHolder)
        .Field("graphLine", &BenchSequencer::graphLine)
        .Field("graphTitleText", &BenchSequencer::graphTitleText)
        .Field("graphTitle", &BenchSequencer::graphTitle)
        .Method("UpdateSoftboard", &BenchSequencer::UpdateSoftboard)
        .Method("UpdateSoftBoardText", &BenchSequencer::UpdateSoftBoardText)
        .Method("waitThenEnableLabels", &BenchSequencer::waitThenEnableLabels)
        .Method("ResetThermometerUI", &BenchSequencer::ResetThermometerUI);
    using HB = HeatBenchSequencer;
    // The inferenceText bound here is HeatBenchSequencer's own member, apart from the
    // InferenceText that BenchSequencer registers. The two keys differ only in their first letter,
    // and a scene that sets one leaves the other untouched.
    Class<HB, BenchSequencer>("kit.HeatBenchSequencer")
        .Field("guidanceText1", &HB::guidanceText1)
        .Field("inferenceText", &HB::inferenceText)
        .Field("inferenceWaitTime", &HB::inferenceWaitTime);

    using RB = ReactionBenchSequencer;
    // The base is StepSequencer, not BenchSequencer, so nothing from the BenchSequencer list
    // applies here. That is why softBoardFormulae, InferencePanel, InferenceHeader, InferenceText
    // and UpdateSoftboard appear in both lists: they are separate members, and a key renamed in
    // one list has to be renamed in the other if the two are to stay alike. Titration's
    // ExperimentObject builds on this class. inference_Text and InferenceText are two fields as
    // well.
    Class<RB, StepSequencer>("kit.ReactionBenchSequencer")
        .Field("softBoardFormulae", &RB::softBoardFormulae)
        .Field("guidanceTextContextual", &RB::guidanceTextContextual)
        .Field("inference_Text", &RB::inference_Text)
        .Field("inferenceWaitTime", &RB::inferenceWaitTime)
        .Field("InferencePanel", &RB::InferencePanel)
        .Field("InferenceHeader", &RB::InferenceHeader)
        .Field("InferenceText", &RB::InferenceText)
        .Method("UpdateSoftboard", &RB::UpdateSoftboard);

    // The result is kept in a variable because the loop below adds more fields to the same class
    // record. The key Interact calls InteractNamed.
    auto trigger = Class<InteractiveObjectTrigger, Behaviour>("kit.InteractiveObjectTrigger")
                       .Field("toggle", &InteractiveObjectTrigger::toggle)
                       .Field("toggleState", &InteractiveObjectTrigger::toggleState)
                       .Field("lastInExperiment", &InteractiveObjectTrigger::lastInExperiment)
                       .Field("experiment", &InteractiveObjectTrigger::experiment)
                       .Field("waitForLastStep", &InteractiveObjectTrigger::waitForLastStep)
                       .Method("Interact", &InteractiveObjectTrigger::InteractNamed);
    // The list of state events, under the names the scenes give them.
    for (int i = 0; i < InteractiveObjectTrigger::kMaxTriggers; ++i) {
        // Built by hand because C++ has no pointer to a member for a single array element, which
        // is what Field would need for triggers[i]. The array must hold at least kMaxTriggers
        // elements; raising that constant adds keys here with no other edit.
        engine::FieldInfo f;
        // The first key carries no number and the rest count from 2: triggers[0] is
        // animationTrigger, triggers[1] is animationTrigger2 and triggers[2] is animationTrigger3.
        // There is no animationTrigger1, so a key's number is one more than its index.
        f.name = i == 0 ? "animationTrigger" : "animationTrigger" + std::to_string(i + 1);
        // The index is captured by value because the function is called after the loop has ended,
        // when a reference to i would dangle. The cast from void* is unchecked, so self must be
        // the address of an InteractiveObjectTrigger.
        f.read = [i](void* self, const engine::Json& j, engine::ReadContext& ctx) {
            return engine::ReadValue(j, static_cast<InteractiveObjectTrigger*>(self)->triggers[i], ctx);
        };
        // Must stay the mirror of the read above, with the same element and the same type, or a
        // saved trigger would not load back into its own slot.
        f.write = [i](const void* self, engine::WriteContext& ctx) {
            return engine::WriteValue(static_cast<const InteractiveObjectTrigger*>(self)->triggers[i], ctx);
        };
        // The parameters put the destination first, but CopyValue takes the source first, so the
        // two casts stand in the opposite order to the parameters. The const on from guards
        // against swapping them.
        f.copy = [i](void* self, const void* from, engine::CopyContext& ctx) {
            return engine::CopyValue(static_cast<const InteractiveObjectTrigger*>(from)->triggers[i],
                                     static_cast<InteractiveObjectTrigger*>(self)->triggers[i], ctx);
        };
        // Appends after the fields chained above, in index order. Moving is fine because f is
        // declared inside the loop and each pass starts with a new one.
        trigger.info().fields.push_back(std::move(f));
    }
    // The key occurence is spelled as the member is. Respelling the string alone would part it
    // from data that uses the present spelling.
    Class<ObserveTrigger, Behaviour>("kit.ObserveTrigger")
        .Field("observeTime", &ObserveTrigger::observeTime)
        .Field("occurence", &ObserveTrigger::occurence)
        .Field("observeInstruction", &ObserveTrigger::observeInstruction)
        .Method("Observe", &ObserveTrigger::Observe);
    Class<TourActionCards, Behaviour>("kit.TourActionCards")
        .Field("tour", &TourActionCards::tour)
        .Field("cards", &TourActionCards::cards);

    Class<ShowLabelInstruction, Behaviour>("kit.ShowLabelInstruction")
        .Field("labelInstruction", &ShowLabelInstruction::labelInstruction)
        .Method("Showlabelclick", &ShowLabelInstruction::Showlabelclick);
    Class<ShowGuidedText, Behaviour>("kit.ShowGuidedText")
        .Field("guidedText", &ShowGuidedText::guidedText)
        .Field("currentText", &ShowGuidedText::currentText)
        .Method("ShowGuidedTextWithDelay", &ShowGuidedText::ShowGuidedTextWithDelay);
    Class<ClampLocationOfInstructions, Behaviour>("kit.ClampLocationOfInstructions");
    Class<HandleLabel, Behaviour>("kit.HandleLabel").Method("UpdateLabel", &HandleLabel::UpdateLabel);
    // The m_ prefix is part of the key for the three members that carry it, so data must say
    // m_edgeBuffer and not edgeBuffer.
    Class<ScreenLabel, Behaviour>("kit.ScreenLabel")
        .Field("bus", &ScreenLabel::bus)
        .Field("mainCanvas", &ScreenLabel::mainCanvas)
        .Field("m_targetIconOnScreen", &ScreenLabel::m_targetIconOnScreen)
        .Field("SectorName", &ScreenLabel::SectorName)
        .Field("size", &ScreenLabel::size)
        .Field("InfoText", &ScreenLabel::InfoText)
        .Field("m_edgeBuffer", &ScreenLabel::m_edgeBuffer)
        .Field("m_targetIconScale", &ScreenLabel::m_targetIconScale);
    Class<Label, Behaviour>("kit.Label");
    Class<InstructionObject, Behaviour>("kit.InstructionObject");

    // Its fields and operations are registered under each module's names (FirstVisitGuideFields).
    Class<FirstVisitGuide, Behaviour>("kit.FirstVisitGuide");
    // Keys such as ObejctiveNextClick and objectivePanleTransform must be matched letter for
    // letter. Not every member is exposed: firstExperimentAfterOrbit has no key, so a module sets
    // it in code, as Titration's InstructionDataScript does in its constructor.
    Class<GuidedTour, Behaviour>("kit.GuidedTour")
        .Field("isInstructionClick", &GuidedTour::isInstructionClick)
        .Field("uiManager", &GuidedTour::uiManager)
        .Field("instructionButton", &GuidedTour::instructionButton)
        .Field("instructionImage", &GuidedTour::instructionImage)
        .Field("exitInstructionMode", &GuidedTour::exitInstructionMode)
        .Field("objectivePanel", &GuidedTour::objectivePanel)
        .Field("objectivePanleTransform", &GuidedTour::objectivePanleTransform)
        .Field("leftClickI", &GuidedTour::leftClickI)
        .Field("frontClickI", &GuidedTour::frontClickI)
        .Field("camZoomClickI", &GuidedTour::camZoomClickI)
        .Field("camOrbitClickI", &GuidedTour::camOrbitClickI)
        .Field("cubeClickI", &GuidedTour::cubeClickI)
        .Field("labelInstruction", &GuidedTour::labelInstruction)
        .Field("postProcessHolder", &GuidedTour::postProcessHolder)
        .Field("instructionModeProfile", &GuidedTour::instructionModeProfile)
        .Method("InstructionClick", &GuidedTour::InstructionClick)
        .Method("ResetScene", &GuidedTour::ResetScene)
        .Method("ObejctiveNextClick", &GuidedTour::ObejctiveNextClick)
        .Method("CameraZoomInOut", &GuidedTour::CameraZoomInOut)
        .Method("CameraOrbitClick", &GuidedTour::CameraOrbitClick)
        .Method("ExitInstructionMode", &GuidedTour::ExitInstructionMode);

    // The slider and the two zoom buttons have the same keys on TabbedLabUI, but these are
    // OrbitCamera's own references, and nothing in the registration ties the two sets together. A
    // scene that replaces a control has to set it on both. In the same way minZoomV and maxZoomV
    // are separate fields from ZoomMinBound and ZoomMaxBound, not other names for them.
    Class<OrbitCamera, Behaviour>("kit.OrbitCamera")
        .Field("target", &OrbitCamera::target)
        .Field("distance", &OrbitCamera::distance)
        .Field("xSpeed", &OrbitCamera::xSpeed)
        .Field("ySpeed", &OrbitCamera::ySpeed)
        .Field("yMinLimit", &OrbitCamera::yMinLimit)
        .Field("yMaxLimit", &OrbitCamera::yMaxLimit)
        .Field("xMinLimit", &OrbitCamera::xMinLimit)
        .Field("xMaxLimit", &OrbitCamera::xMaxLimit)
        .Field("Limitx", &OrbitCamera::Limitx)
        .Field("minZoomV", &OrbitCamera::minZoomV)
        .Field("maxZoomV", &OrbitCamera::maxZoomV)
        .Field("ZoomMinBound", &OrbitCamera::ZoomMinBound)
        .Field("ZoomMaxBound", &OrbitCamera::ZoomMaxBound)
        .Field("sensitivity", &OrbitCamera::sensitivity)
        .Field("zoomFromUI", &OrbitCamera::zoomFromUI)
        .Field("cameraZoomInOutSlider", &OrbitCamera::cameraZoomInOutSlider)
        .Field("cameraZoomInButton", &OrbitCamera::cameraZoomInButton)
        .Field("cameraZoomOutButton", &OrbitCamera::cameraZoomOutButton)
        .Field("mobileControlMessage", &OrbitCamera::mobileControlMessage)
        .Field("ignoreDragsFromScreenControls", &OrbitCamera::ignoreDragsFromScreenControls)
        .Field("tourOrbitNeedsATurn", &OrbitCamera::tourOrbitNeedsATurn)
        .Field("followSpeed", &OrbitCamera::followSpeed);
    // The four views run in parallel: each has a position, a button and a method. A fifth view
    // would need all three entries here.
    Class<ViewSwitch, Behaviour>("kit.ViewSwitch")
        .Field("camFrontPos", &ViewSwitch::camFrontPos)
        .Field("camLeftPos", &ViewSwitch::camLeftPos)
        .Field("camRightPos", &ViewSwitch::camRightPos)
        .Field("camTopPos", &ViewSwitch::camTopPos)
        .Field("frontButton", &ViewSwitch::frontButton)
        .Field("leftButton", &ViewSwitch::leftButton)
        .Field("rightButton", &ViewSwitch::rightButton)
        .Field("topButton", &ViewSwitch::topButton)
        .Field("cameraText", &ViewSwitch::cameraText)
        .Field("mainCam", &ViewSwitch::mainCam)
        .Field("camMoveSpeed", &ViewSwitch::camMoveSpeed)
        .Method("FrontView", &ViewSwitch::FrontView)
        .Method("RightView", &ViewSwitch::RightView)
        .Method("TopView", &ViewSwitch::TopView)
        .Method("LeftView", &ViewSwitch::LeftView);
    // No keys here, and Titration's MouseCursor, built on this class, adds none, so neither has a
    // setting that scene data can reach through registration.
    Class<PointerGuard, Behaviour>("kit.PointerGuard");
    // Titration's CameraLookAt is built on this class and registers nothing of its own, so a
    // setting for it belongs in this list, where other classes built on FaceCamera share it.
    Class<FaceCamera, Behaviour>("kit.FaceCamera")
        .Field("uprightAlongView", &FaceCamera::uprightAlongView)
        .Field("squareToView", &FaceCamera::squareToView)
        .Field("towardEye", &FaceCamera::towardEye);
    Class<PrintedOnFace, Behaviour>("kit.PrintedOnFace").Field("seenWithin", &PrintedOnFace::seenWithin);

    // The cast picks the StartClock that takes no arguments, for the same reason as HideAll above,
    // and the key TimeLapse calls TimeLapseNamed. StartClock, StartTimer and StartCountDown are
    // three separate methods, so a scene's choice of key decides which one runs. Fast and
    // fastForward are likewise two fields.
    Class<ClockController, Behaviour>("kit.ClockController")
        .Field("timerText", &ClockController::timerText)
        .Field("isCountDown", &ClockController::isCountDown)
        .Field("haveToSpeedUp", &ClockController::haveToSpeedUp)
        .Field("countDownDuration", &ClockController::countDownDuration)
        .Field("defaultDuration", &ClockController::defaultDuration)
        .Field("timer", &ClockController::timer)
        .Field("speed", &ClockController::speed)
        .Field("Fast", &ClockController::Fast)
        .Field("fastForward", &ClockController::fastForward)
        .Method("StartClock", static_cast<void (ClockController::*)()>(&ClockController::StartClock))
        .Method("StopClock", &ClockController::StopClock)
        .Method("TimeLapse", &ClockController::TimeLapseNamed)
        .Method("StartTimer", &ClockController::StartTimer)
        .Method("StartCountDown", &ClockController::StartCountDown);

    // The key speed also appears on ClockController and GasMolecularMovement. A key belongs to its
    // class, so these are independent values and changing one has no effect on the others.
    Class<RandomizeForce, Behaviour>("kit.RandomizeForce")
        .Field("speed", &RandomizeForce::speed)
        .Field("pushOnPhysicsStep", &RandomizeForce::pushOnPhysicsStep);
    Class<GasMolecularMovement, Behaviour>("kit.GasMolecularMovement").Field("speed", &GasMolecularMovement::speed);
    Class<MoveMeRandomely, Behaviour>("kit.MoveMeRandomely").Field("movement", &MoveMeRandomely::movement);
    Class<ObjectShake, Behaviour>("kit.ObjectShake")
        .Field("shakeAmount", &ObjectShake::shakeAmount)
        .Field("originalPos", &ObjectShake::originalPos);
    // Adds no keys: shakeAmount and originalPos are registered on ObjectShake, named here as the
    // base, so a field meant for both classes goes in that list.
    Class<ObjectShake1, ObjectShake>("kit.ObjectShake1");
    Class<DestroyMolecule, Behaviour>("kit.DestroyMolecule");
}
