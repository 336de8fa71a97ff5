// The effects-of-heating module's classes, by the names its scenes use.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/effects_of_heating/BubbleScript.h"
#include "experiments/chemistry/effects_of_heating/BubbleSwitch.h"
#include "experiments/chemistry/effects_of_heating/ExperimentObject.h"
#include "experiments/chemistry/effects_of_heating/InstructionZoom.h"
#include "experiments/chemistry/effects_of_heating/bubbleRelease.h"

using namespace EffectsofHeating;

// Binds C++ members to the strings that scene data refers to. Changing a string breaks the data
// that uses it, while a C++ member can be renamed freely as long as its string stays the same.
QUILLET_REGISTER(EffectsofHeatingModule) {
    kit::RegisterThin<Lab, EventManager>();
    // Classes that add fields or methods of their own are listed member by member; those
    // registered through RegisterThin add none here.
    kit::ClassOf<Lab, UIManager>()
        .Field("customMessageBox", &UIManager::customMessageBox)
        .Field("inferenceText", &UIManager::inferenceText)
        .Field("inferenceCloseButton", &UIManager::inferenceCloseButton)
        .Method("CloseInferenceText", &UIManager::CloseInferenceText)
        .Field("objectiveAtStart", &UIManager::objectiveAtStart)
        .Method("HideInferenceText", &UIManager::HideInferenceText)
        .Method("ScaleUpObjectiveAtStart", &UIManager::ScaleUpObjectiveAtStart)
        .Method("ScaleDownObjective", &UIManager::ScaleDownObjective);
    kit::RegisterThin<Lab, EffectsofHeating::ZoomManager, EffectsofHeating::InstructionZoom, Controller,
                      InstructionDataScript, EffectsofHeating::InteractiveObjectTrigger,
                      EffectsofHeating::ObserveTrigger, Label>();

    using EO = ExperimentObject;
    // "ShowResetInstruction" is the registered name of ShowResetHint, so a search for one does not
    // find the other. The "inferenceText" here is the text itself, whereas UIManager's field of
    // that name is the box object it is written into.
    kit::ClassOf<Lab, EO>()
        .Field("softBoardFormulae", &EO::softBoardFormulae)
        .Field("highLightInstructionSeq", &EO::highLightInstructionSeq)
        .Field("inferenceText", &EO::inferenceText)
        .Method("ResetHighlighInstrBox", &EO::ResetHighlighInstrBox)
        .Method("UpdateSoftboard", &EO::UpdateSoftboard)
        .Method("ShowResetInstruction", &EO::ShowResetHint)
        .Method("OnClosingInferenceBox", &EO::OnClosingInferenceBox);

    kit::RegisterThin<Lab, bubbleRelease, BubbleScript>();
    // The two methods are registered by name next to the emitters field, so they can be called
    // from data as well as from code.
    kit::ClassOf<Lab, BubbleSwitch>()
        .Field("emitters", &BubbleSwitch::emitters)
        .Method("BubblesOn", &BubbleSwitch::BubblesOn)
        .Method("BubblesOff", &BubbleSwitch::BubblesOff);
}
