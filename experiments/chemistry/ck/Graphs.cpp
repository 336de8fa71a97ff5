/*
 * Toggles a graph panel together with the images in `all`, and captions the button with its next
 * action, such as "Hide Graph" while the panel is showing.
 */
#include "experiments/chemistry/ck/Graphs.h"

#include "engine/core/ComponentQueries.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"

namespace CK {

void HideandShowGraph::ButtonClick() {
    if (!graph) return;
    bool show = !graph->activeSelf();
    graph->SetActive(show);
    for (auto& o : all)
        if (o)
            if (auto* img = o->GetComponent<engine::Image>()) img->set_enabled(show);
    if (caption) kit::SetText(caption.get(), show ? "Hide Graph" : "Show Graph");
}

}  // namespace CK
