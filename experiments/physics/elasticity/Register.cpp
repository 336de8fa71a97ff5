// The elasticity lab's classes, by the names its scene uses ("Elasticity.UIManager").
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/elasticity/BenchHelpers.h"
#include "experiments/physics/elasticity/CraneBenches.h"
#include "experiments/physics/elasticity/LabFrame.h"
#include "experiments/physics/elasticity/ProcessState.h"
#include "experiments/physics/elasticity/Quizzes.h"
#include "experiments/physics/elasticity/Readings.h"
#include "experiments/physics/elasticity/YoungsModulus.h"

using namespace Elasticity;

// The quoted strings are the keys the scene's data is matched against, while the member pointers
// are checked by the compiler. Renaming a C++ member is therefore safe as long as its string
// stays, but changing a string cuts the link without a compile error. Overrides such as Start,
// Update and OnEnable are not listed as methods, since they are virtual functions of the behaviour
// base.
QUILLET_REGISTER(ElasticityModule) {
    // RegisterThin takes a list of classes and names no fields or methods for them. A class that
    // gains a scene-set field has to move to a ClassOf chain of its own.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, MouseMovement, CameraSwitch, MouseCursor,
                      InferencePanelSetText, HandleLabel, ObserveTrigger, Elasticity::InteractiveObjectTrigger>();
    kit::ClassOf<Lab, InstructionDataScript>()
        .Field("defaultCamPositions", &InstructionDataScript::defaultCamPositions)
        .Field("defaultTarget", &InstructionDataScript::defaultTarget);
    // The static pState, which MaterialGraph::Update reads to choose its picture, is left out of
    // this list: it is running state shared by the lab, not a setting of one object.
    kit::ClassOf<Lab, ExperimentObject>()
        .Field("ExperimentPrefab", &ExperimentObject::ExperimentPrefab)
        .Field("SimLab", &ExperimentObject::SimLab)
        .Field("resetButton", &ExperimentObject::resetButton)
        .Method("Enable", &ExperimentObject::Enable)
        .Method("Disable", &ExperimentObject::Disable);

    // The keys differ from those of EnableObjectOnState below: ObjectToDisable and
    // StateToDeactivate here, ObjectToEnable and StateToActivate there. Only changeStateDelay is
    // common, so settings cannot be carried from one class to the other unchanged.
    kit::ClassOf<Lab, DisableObjectOnState>()
        .Field("ObjectToDisable", &DisableObjectOnState::ObjectToDisable)
        .Field("StateToDeactivate", &DisableObjectOnState::StateToDeactivate)
        .Field("changeStateDelay", &DisableObjectOnState::changeStateDelay);
    kit::ClassOf<Lab, EnableObjectOnState>()
        .Field("ObjectToEnable", &EnableObjectOnState::ObjectToEnable)
        .Field("StateToActivate", &EnableObjectOnState::StateToActivate)
        .Field("changeStateDelay", &EnableObjectOnState::changeStateDelay);
    // This class and SetStateOnDeactivate use the same two keys, so only the class name in the
    // scene tells them apart.
    kit::ClassOf<Lab, SetStateOnActivate>()
        .Field("StateToSet", &SetStateOnActivate::StateToSet)
        .Field("changeStateDelay", &SetStateOnActivate::changeStateDelay);
    kit::ClassOf<Lab, SetStateOnDeactivate>()
        .Field("StateToSet", &SetStateOnDeactivate::StateToSet)
        .Field("changeStateDelay", &SetStateOnDeactivate::changeStateDelay);
    kit::ClassOf<Lab, InteractiveObjectUI>()
        .Field("StateToActivate", &InteractiveObjectUI::StateToActivate)
        .Field("StateToSet", &InteractiveObjectUI::StateToSet);
    using IO = Elasticity::InteractiveObject;
    // The method key is "Interact" although the function behind it is InteractNamed; callers by
    // name depend on the key. The activating and deactivating states have plural keys here, unlike
    // the single StateToActivate of the neighbouring classes.
    kit::ClassOf<Lab, IO>()
        .Field("animationTrigger", &IO::animationTrigger)
        .Field("experiment", &IO::experiment)
        .Field("StatesToActivate", &IO::StatesToActivate)
        .Field("StatesToDeactivate", &IO::StatesToDeactivate)
        .Field("StateToSet", &IO::StateToSet)
        .Field("AnimController", &IO::AnimController)
        .Field("changeStateDelay", &IO::changeStateDelay)
        .Method("Interact", &IO::InteractNamed);
    kit::ClassOf<Lab, ImpactingObject>()
        .Field("AnimationToPlay", &ImpactingObject::AnimationToPlay)
        .Field("StateToActivate", &ImpactingObject::StateToActivate)
        .Field("StateToSet", &ImpactingObject::StateToSet)
        .Field("AnimController", &ImpactingObject::AnimController)
        .Field("changeStateDelay", &ImpactingObject::changeStateDelay)
        .Field("setStateNeeded", &ImpactingObject::setStateNeeded);

    using TS = TensileStress;
    // The static readings member, from which the tensile table and the crane inset take their rows
    // and values, is not a field here, so it comes from running code and not from the scene. Each
    // of the four materials has two entries, one ending in Y and one in T; a further material
    // would need both.
    kit::ClassOf<Lab, TS>()
        .Field("InitialLength", &TS::InitialLength)
        .Field("InitialRadius", &TS::InitialRadius)
        .Field("WireMaterial", &TS::WireMaterial)
        .Field("wireControls", &TS::wireControls)
        .Field("SteelY", &TS::SteelY)
        .Field("CopperY", &TS::CopperY)
        .Field("AluminumY", &TS::AluminumY)
        .Field("TungstenY", &TS::TungstenY)
        .Field("SteelT", &TS::SteelT)
        .Field("CopperT", &TS::CopperT)
        .Field("AluminumT", &TS::AluminumT)
        .Field("TungstenT", &TS::TungstenT)
        .Field("CraneAnimator", &TS::CraneAnimator)
        .Field("FinalQuiz", &TS::FinalQuiz)
        .Field("MassText", &TS::MassText)
        .Field("InitialLengthText", &TS::InitialLengthText)
        .Field("FirstInstruction", &TS::FirstInstruction)
        .Field("Container1", &TS::Container1)
        .Field("Container2", &TS::Container2)
        .Field("Container3", &TS::Container3)
        .Field("Container4", &TS::Container4)
        .Field("Container1Set", &TS::Container1Set)
        .Field("Container2Set", &TS::Container2Set)
        .Field("Container3Set", &TS::Container3Set)
        .Field("Container4Set", &TS::Container4Set)
        .Method("ChangeDeltaIndex", &TS::ChangeDeltaIndex)
        .Method("EndExperimentInstruction", &TS::EndExperimentInstruction);
    using SS = ShearingStress;
    // The first seventeen keys repeat those of TensileStress. The lists part after
    // FirstInstruction, where six Set fields stand in place of the eight Container fields. Each
    // class has its own chain, so a key added to one bench does not appear on the other.
    kit::ClassOf<Lab, SS>()
        .Field("InitialLength", &SS::InitialLength)
        .Field("InitialRadius", &SS::InitialRadius)
        .Field("WireMaterial", &SS::WireMaterial)
        .Field("wireControls", &SS::wireControls)
        .Field("SteelY", &SS::SteelY)
        .Field("CopperY", &SS::CopperY)
        .Field("AluminumY", &SS::AluminumY)
        .Field("TungstenY", &SS::TungstenY)
        .Field("SteelT", &SS::SteelT)
        .Field("CopperT", &SS::CopperT)
        .Field("AluminumT", &SS::AluminumT)
        .Field("TungstenT", &SS::TungstenT)
        .Field("CraneAnimator", &SS::CraneAnimator)
        .Field("FinalQuiz", &SS::FinalQuiz)
        .Field("MassText", &SS::MassText)
        .Field("InitialLengthText", &SS::InitialLengthText)
        .Field("FirstInstruction", &SS::FirstInstruction)
        .Field("SetARHS", &SS::SetARHS)
        .Field("SetALHS", &SS::SetALHS)
        .Field("SetBRHS", &SS::SetBRHS)
        .Field("SetBLHS", &SS::SetBLHS)
        .Field("SetCRHS", &SS::SetCRHS)
        .Field("SetCLHS", &SS::SetCLHS)
        .Method("ChangeDeltaIndex", &SS::ChangeDeltaIndex)
        .Method("EndExperimentInstruction", &SS::EndExperimentInstruction);
    using YM = YoungsModulus;
    // Materials are given here by index fields for steel, copper and aluminium, with no tungsten
    // entry. The rows shown by TableOfReadings come from the static tableEntries, which is not
    // registered.
    kit::ClassOf<Lab, YM>()
        .Field("InitialLength", &YM::InitialLength)
        .Field("InitialRadius", &YM::InitialRadius)
        .Field("WireMaterial", &YM::WireMaterial)
        .Field("SteelIndex", &YM::SteelIndex)
        .Field("CopperIndex", &YM::CopperIndex)
        .Field("AluminumIndex", &YM::AluminumIndex)
        .Field("AvgResult", &YM::AvgResult)
        .Field("EffectiveMass", &YM::EffectiveMass)
        .Field("FirstInstruction", &YM::FirstInstruction)
        .Method("ChangeDeltaIndex", &YM::ChangeDeltaIndex)
        .Method("EndExperimentInstruction", &YM::EndExperimentInstruction);

    // The members named here are inherited from CraneQuiz, and in C++ the address of an inherited
    // member has the base class's pointer type, so Field and Method must accept pointers to base
    // members. CorrectAnswer is not among the keys, so the scene does not supply the expected
    // number through this list.
    kit::ClassOf<Lab, CraneQuizController>()
        .Field("AnswerText", &CraneQuizController::AnswerText)
        .Field("SubText", &CraneQuizController::SubText)
        .Field("InputField", &CraneQuizController::InputField)
        .Field("SubmitButton", &CraneQuizController::SubmitButton)
        .Field("ShowAnsButton", &CraneQuizController::ShowAnsButton)
        .Field("CorrectMark", &CraneQuizController::CorrectMark)
        .Field("WrongMark", &CraneQuizController::WrongMark)
        .Method("CheckCorrectAnswer", &CraneQuizController::CheckCorrectAnswer)
        .Method("ShowCorrectAnswer", &CraneQuizController::ShowCorrectAnswer);
    // CraneQuiz has pure virtual functions and cannot be created itself, so each concrete quiz is
    // registered with the full list. A field added to the base has to be added to both chains.
    kit::ClassOf<Lab, CraneQuizControllerShearing>()
        .Field("AnswerText", &CraneQuizControllerShearing::AnswerText)
        .Field("SubText", &CraneQuizControllerShearing::SubText)
        .Field("InputField", &CraneQuizControllerShearing::InputField)
        .Field("SubmitButton", &CraneQuizControllerShearing::SubmitButton)
        .Field("ShowAnsButton", &CraneQuizControllerShearing::ShowAnsButton)
        .Field("CorrectMark", &CraneQuizControllerShearing::CorrectMark)
        .Field("WrongMark", &CraneQuizControllerShearing::WrongMark)
        .Method("CheckCorrectAnswer", &CraneQuizControllerShearing::CheckCorrectAnswer)
        .Method("ShowCorrectAnswer", &CraneQuizControllerShearing::ShowCorrectAnswer);
    // The right order is scene data: DropDowns and sequence are matched by position. With a
    // sequence of 2, 0, 1, 3 the first dropdown is right at option 2 and the second at option 0.
    // Reordering one list without the other changes which answers count as right. The
    // correctAnswers counter is left out, as it is working state.
    kit::ClassOf<Lab, CraneFinalQuestionController>()
        .Field("AnswerText", &CraneFinalQuestionController::AnswerText)
        .Field("ResultText", &CraneFinalQuestionController::ResultText)
        .Field("DropDowns", &CraneFinalQuestionController::DropDowns)
        .Field("sequence", &CraneFinalQuestionController::sequence)
        .Field("SubmitButton", &CraneFinalQuestionController::SubmitButton)
        .Field("ShowAnsButton", &CraneFinalQuestionController::ShowAnsButton)
        .Method("CheckCorrectAnswer", &CraneFinalQuestionController::CheckCorrectAnswer)
        .Method("ShowCorrectAnswer", &CraneFinalQuestionController::ShowCorrectAnswer);
    // What sets this question apart is code, not scene data: its EndSeconds is 4 instead of 2, and
    // its shown order ends with rubber, which is added as text and is not an entry of sequence.
    // Neither can be tuned through these keys.
    kit::ClassOf<Lab, ElongationFinalQuestionController>()
        .Field("AnswerText", &ElongationFinalQuestionController::AnswerText)
        .Field("ResultText", &ElongationFinalQuestionController::ResultText)
        .Field("DropDowns", &ElongationFinalQuestionController::DropDowns)
        .Field("sequence", &ElongationFinalQuestionController::sequence)
        .Field("SubmitButton", &ElongationFinalQuestionController::SubmitButton)
        .Field("ShowAnsButton", &ElongationFinalQuestionController::ShowAnsButton)
        .Method("CheckCorrectAnswer", &ElongationFinalQuestionController::CheckCorrectAnswer)
        .Method("ShowCorrectAnswer", &ElongationFinalQuestionController::ShowCorrectAnswer);
    // The specimen list decides when the question may appear, so a specimen missing from it would
    // not be waited for. The enableQuiz and shownQuiz flags are not exposed and begin as false.
    kit::ClassOf<Lab, ElongationHandler>()
        .Field("specimen", &ElongationHandler::specimen)
        .Field("firstQuiz", &ElongationHandler::firstQuiz)
        .Field("fastForward", &ElongationHandler::fastForward)
        .Field("FirstInstruction", &ElongationHandler::FirstInstruction)
        .Method("NormalSpeed", &ElongationHandler::NormalSpeed)
        .Method("SlowSpeed", &ElongationHandler::SlowSpeed)
        .Method("EndExperimentInstruction", &ElongationHandler::EndExperimentInstruction)
        .Method("EndExperimentInstructionE", &ElongationHandler::EndExperimentInstructionE);
    // The lab's own Basic2dQuiz is meant, not the kit class of the same name that it derives from.
    // It adds no members, so the thin form is enough.
    kit::RegisterThin<Lab, Basic2dQuiz>();

    // Only the cell template comes from the scene. A row's colour and data are filled in by
    // ReadingsTable::CreateEntry when the row is made.
    kit::ClassOf<Lab, TableEntry>().Field("dataText", &TableEntry::dataText);
    kit::ClassOf<Lab, TableEntryTensile>().Field("dataText", &TableEntryTensile::dataText);
    kit::ClassOf<Lab, TableEntryShearing>().Field("dataText", &TableEntryShearing::dataText);
    // TableEntry is a class name in the lines above but a field key here, naming the object that
    // is copied for each row.
    kit::ClassOf<Lab, TableOfReadings>().Field("TableEntry", &TableOfReadings::TableEntry);
    // Nothing in the code ties this table to TableEntryTensile; the template must carry that
    // component. With a plain TableEntry the material column would show its number instead of the
    // material's name.
    kit::ClassOf<Lab, TableOfReadingsTensile>().Field("TableEntry", &TableOfReadingsTensile::TableEntry);
    kit::ClassOf<Lab, TableOfReadingsShearing>().Field("TableEntry", &TableOfReadingsShearing::TableEntry);
    // All five insets bind the same inherited texts member, but under differing keys: ScaleText
    // for the two crane insets and the scale, ScrewText and SpheroText for the other two. The
    // order of the list matters, as text i receives value i.
    kit::ClassOf<Lab, UpdateCraneInsetElongation>().Field("ScaleText", &UpdateCraneInsetElongation::texts);
    kit::ClassOf<Lab, UpdateCraneInsetShearing>().Field("ScaleText", &UpdateCraneInsetShearing::texts);
    // ScaleValues is static, so it belongs to the class and not to one inset, and it is not a key
    // here. Before code fills it the list is empty and showing the inset changes no text.
    kit::ClassOf<Lab, UpdateScaleInset>().Field("ScaleText", &UpdateScaleInset::texts);
    kit::ClassOf<Lab, UpdateScrewGuageInset>().Field("ScrewText", &UpdateScrewGuageInset::texts);
    kit::ClassOf<Lab, UpdateSpherometerInset>().Field("SpheroText", &UpdateSpherometerInset::texts);
    // The spelling nikelGraph is part of the key and has to match the scene's data.
    kit::ClassOf<Lab, GraphHandler>()
        .Field("ironGraph", &GraphHandler::ironGraph)
        .Field("steelGraph", &GraphHandler::steelGraph)
        .Field("copperGraph", &GraphHandler::copperGraph)
        .Field("nikelGraph", &GraphHandler::nikelGraph)
        .Field("alumGraph", &GraphHandler::alumGraph)
        .Field("graphParent", &GraphHandler::graphParent)
        .Field("MaterialName", &GraphHandler::MaterialName);
    // The name text has the key MaterialText here but MaterialName in GraphHandler, though both
    // bind the same member. The picture keys keep the first machine's material names, so the scene
    // must put the glass graph under nikelGraph.
    kit::ClassOf<Lab, GraphHandlerElongation>()
        .Field("ironGraph", &GraphHandlerElongation::ironGraph)
        .Field("steelGraph", &GraphHandlerElongation::steelGraph)
        .Field("copperGraph", &GraphHandlerElongation::copperGraph)
        .Field("nikelGraph", &GraphHandlerElongation::nikelGraph)
        .Field("alumGraph", &GraphHandlerElongation::alumGraph)
        .Field("graphParent", &GraphHandlerElongation::graphParent)
        .Field("MaterialText", &GraphHandlerElongation::MaterialName);
    kit::ClassOf<Lab, CurrentSliderValue>()
        .Field("slider", &CurrentSliderValue::slider)
        .Field("factor", &CurrentSliderValue::factor);
    kit::RegisterThin<Lab, ClampLocationOfInstructions>();
    kit::RegisterThin<Lab, SliderControlledAnimation, SliderControlledSim>();
    kit::ClassOf<Lab, SlowMotion>()
        .Field("Moon", &SlowMotion::Moon)
        .Field("Earth", &SlowMotion::Earth)
        .Field("Sun", &SlowMotion::Sun);
    kit::ClassOf<Lab, LookAtObject>().Field("LookAt", &LookAtObject::LookAt);
    kit::ClassOf<Lab, RenderLine>().Field("targetPoint", &RenderLine::targetPoint);
    kit::RegisterThin<Lab, ShowGuidedText>();
    // Only a method is exposed, so the class can be called by name but takes no settings through
    // this list.
    kit::ClassOf<Lab, ShowIfInstructionMode>().Method("EndInstructionsAndShowReset",
                                                      &ShowIfInstructionMode::EndInstructionsAndShowReset);
    kit::RegisterThin<Lab, DismissPopup>();
    // ObjectToEnable is also a key of EnableObjectOnState. Keys belong to the class they are
    // chained to, so the two do not clash.
    kit::ClassOf<Lab, EnableObjectOnClick>().Field("ObjectToEnable", &EnableObjectOnClick::ObjectToEnable);
    kit::ClassOf<Lab, DisableObjectOnClick>().Field("ObjectToDisable", &DisableObjectOnClick::ObjectToDisable);
    using LO = LabeledObject;
    kit::ClassOf<Lab, LO>()
        .Field("Inset", &LO::Inset)
        .Field("PointTarget", &LO::PointTarget)
        .Field("ShowDebugLines", &LO::ShowDebugLines)
        .Method("ShowInfo", &LO::ShowInfo);
    // As with Interact, the public key ChangeMaterial leads to a differently named function,
    // ChangeMaterialNamed. The key is what callers by name use, so it must stay even if the
    // function is renamed.
    kit::ClassOf<Lab, Elasticity::MakeTransparent>()
        .Field("Normal", &Elasticity::MakeTransparent::Normal)
        .Field("Transparent", &Elasticity::MakeTransparent::Transparent)
        .Field("change", &Elasticity::MakeTransparent::change)
        .Method("ChangeMaterial", &Elasticity::MakeTransparent::ChangeMaterialNamed);
}
