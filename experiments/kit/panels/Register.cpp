// The kit's panel family: graph panel viewer, pH readout and the sliding inference panel.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/InferencePanelSetText.h"
#include "experiments/kit/panels/PHMeter.h"

using engine::Behaviour;
using engine::Class;

QUILLET_REGISTER(ExperimentsKitPanels) {
    Class<kit::GraphViewer, Behaviour>("kit.GraphViewer")
        .Method("ShowGraph", &kit::GraphViewer::ShowGraph)
        .Method("HideGraph", &kit::GraphViewer::HideGraph);
    Class<kit::PHMeter, Behaviour>("kit.PHMeter")
        .Field("value", &kit::PHMeter::value)
        .Field("phValue", &kit::PHMeter::phValue);
    Class<kit::InferencePanelSetText, Behaviour>("kit.InferencePanelSetText")
        .Field("HeadingText", &kit::InferencePanelSetText::HeadingText)
        .Field("MessageText", &kit::InferencePanelSetText::MessageText)
        .Field("NotchButton", &kit::InferencePanelSetText::NotchButton)
        .Field("UP", &kit::InferencePanelSetText::UP)
        .Field("FirstClick", &kit::InferencePanelSetText::FirstClick)
        .Method("SetActiveInference", &kit::InferencePanelSetText::SetActiveInference);
}
