/*
 * Feeds the guidance engine from the scene: one component hands over a whole step list, and two
 * listeners report a fixed step number when a button is clicked or a slider moves. All of them
 * reach the engine through ContextualHelpSystem::instance and do nothing when it is null.
 */
#include "framework/guidance/HighligtingObjectsData.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace framework {

// The method is named by a string, so renaming it means changing this text and its registration
// too.
void HighligtingObjectsData::Start() { Invoke("SendToContextualHelpSystemAndStartHighlighting", 1); }

void HighligtingObjectsData::SetNumberedDetail() {
    for (size_t n = 0; n < highlightingData_List.size(); ++n)
        highlightingData_List[n].name =
            NumberedStepName(static_cast<int>(n), highlightingData_List[n].objectName);
}

void HighligtingObjectsData::SendToContextualHelpSystemAndStartHighlighting() {
    engine::Debug::Log("highing object 4");
    auto* help = ContextualHelpSystem::instance.get();
    engine::Debug::Log(std::string("ContextualHelpSystem.instance : ") +
                       (help ? help->gameObject()->name + " (ContextualHelpSystem)" : "null"));
    if (!help) return;
    // Passes the records themselves with this component as owner; resizing the list later could
    // move them while the engine still points to them.
    help->AddHighlightingDataListAndStart(highlightingData_List, this);
    SetNumberedDetail();
}

void AddButtonListener::Start() {
    auto* b = GetComponent<engine::Button>();
    if (!b) return;
    // The callback holds a Ref instead of `this`, so it can check that the component still exists.
    engine::Ref<AddButtonListener> self(this);
    b->onClick.AddListener([self] {
        auto* s = self.get();
        if (auto* help = ContextualHelpSystem::instance.get(); s && help)
            help->StopIfShowingAndMoveToShowNext(s->index);
    });
}

void AddSliderListener::Start() {
    auto* sl = GetComponent<engine::Slider>();
    if (!sl) return;
    engine::Ref<AddSliderListener> self(this);
    // The slider's value is ignored: each change reports the same index.
    sl->onValueChanged.AddListener([self](float) {
        auto* s = self.get();
        if (auto* help = ContextualHelpSystem::instance.get(); s && help)
            help->StopIfShowingAndMoveToShowNext(s->index);
    });
}

}  // namespace framework
