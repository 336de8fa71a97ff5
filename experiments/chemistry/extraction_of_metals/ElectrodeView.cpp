/*
 * Switches the apparatus between its outside and its electrodes. The button calls Show, which
 * flips the view through Apply; Update watches for a new apparatus copy and sets when the button
 * may be used.
 */
#include "experiments/chemistry/extraction_of_metals/ElectrodeView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/extraction_of_metals/ExperimentObject.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace ExtractionOfMetals {

void ElectrodeView::Start() {
    if (!ShowAnodeCathode) return;
    ShowAnodeCathode->onClick.RemoveAllListeners();
    ShowAnodeCathode->onClick.AddListener([this] { Show(); });
}

// Only the walls' renderers are switched, so their objects stay active. Without a copy the state
// and the button's text still change.
void ElectrodeView::Apply(bool inside) {
    inside_ = inside;
    auto* bench = gameObject()->GetComponent<ExperimentObject>();
    engine::GameObject* copy = bench ? bench->Apparatus() : nullptr;
    for (const std::string& wall : walls)
        if (engine::GameObject* go = kit::BelowIfAny(copy, wall))
            if (auto* r = go->GetComponent<engine::MeshRenderer>()) r->set_enabled(!inside);
    if (copy && !labels.empty()) kit::Show(kit::BelowIfAny(copy, labels), inside);
    if (ShowAnodeCathode)
        kit::SetText(kit::FindTextComponent(ShowAnodeCathode->gameObject()), inside ? kShowOutside : kShowInside);
}

void ElectrodeView::Show() { Apply(!inside_); }

void ElectrodeView::Update() {
    auto* bench = gameObject()->GetComponent<ExperimentObject>();
    if (!bench) return;
    // A fresh apparatus copy (a reset) starts in the overall view.
    if (bench->Apparatus() != copy_.get()) {
        // Recorded before Apply so that the view is reset once per copy, not every frame.
        copy_ = bench->Apparatus();
        Apply(false);
    }
    // With five steps the button works at index 0 and at 5, but not from 1 to 4.
    if (ShowAnodeCathode) ShowAnodeCathode->interactable = Usable(bench->currentObjectIndex(), bench->StepCount());
}

}  // namespace ExtractionOfMetals
