// The kit's panel family: graph panel viewer, pH readout and the sliding inference panel.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/panels/InstructionPanel.h"
#include "experiments/kit/panels/PHMeter.h"

using engine::Behaviour;
using engine::Class;

// Binds four panel classes to names under "kit.", and those names are what a lookup by string has
// to match.
QUILLET_REGISTER(ExperimentsKitPanels) {
    // Only the two public switches are bound; the routine they share is private.
    Class<kit::GraphViewer, Behaviour>("kit.GraphViewer")
        .Method("ShowGraph", &kit::GraphViewer::ShowGraph)
        .Method("HideGraph", &kit::GraphViewer::HideGraph);
    Class<kit::PHMeter, Behaviour>("kit.PHMeter")
        .Field("value", &kit::PHMeter::value)
        .Field("phValue", &kit::PHMeter::phValue);
    // The profile flags notchToggles and threeArgumentSetsFirstClick have no entry, so they keep
    // their default of true unless C++ code changes them.
    Class<kit::InferencePanel, Behaviour>("kit.InferencePanel")
        .Field("HeadingText", &kit::InferencePanel::HeadingText)
        .Field("MessageText", &kit::InferencePanel::MessageText)
        .Field("NotchButton", &kit::InferencePanel::NotchButton)
        .Field("UP", &kit::InferencePanel::UP)
        .Field("FirstClick", &kit::InferencePanel::FirstClick)
        .Method("SetActiveInference", &kit::InferencePanel::SetActiveInference);
    // isInferenceUp is left out, and a value set from outside would not last, since Update
    // overwrites it every frame. StartInstruction has no entry either, so messages are given
    // through a C++ call.
    Class<kit::InstructionPanel, Behaviour>("kit.InstructionPanel")
        .Field("bus", &kit::InstructionPanel::bus)
        .Field("MessageText", &kit::InstructionPanel::MessageText)
        .Field("NotchButton", &kit::InstructionPanel::NotchButton)
        .Field("UP", &kit::InstructionPanel::UP)
        .Field("FirstClick", &kit::InstructionPanel::FirstClick)
        .Field("hearsResetInstruction", &kit::InstructionPanel::hearsResetInstruction)
        .Method("SetActiveInference", &kit::InstructionPanel::SetActiveInference);
}
