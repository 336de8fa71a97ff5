/*
 * Turns things red under the pointer in two ways. ModelTint saves the model's colour when the
 * pointer comes over it and puts it back on leaving. LeafTint saves its material's colour once, in
 * Awake, and compares pointer positions to tell a real move from a part that appeared under a
 * resting pointer.
 */
#include "experiments/kit/highlight/PointerTint.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/common/Children.h"

namespace kit {

namespace {
const engine::Color kRed{1, 0, 0, 1};
}

void ModelTint::Start() {
    rendererd = gameObject()->GetComponent<engine::Renderer>();
    if (!rendererd) ReportMissing("no renderer on its object to tint", this);
}

void ModelTint::OnMouseEnter() {
    if (!rendererd) return;
    auto m = rendererd->material();  // this model's own copy: models sharing the material keep theirs
    if (!m) return;
    // A second enter without a leave (the pointer crossing two colliders of one model) must not save
    // the red as the model's colour.
    if (!tinted_) startcolor = m->color();
    m->set_color(kRed);
    tinted_ = true;
}

void ModelTint::OnMouseExit() {
    if (rendererd && tinted_)
        if (auto m = rendererd->material()) m->set_color(startcolor);
    // With the flag cleared, the next enter saves the colour afresh and so picks up a change made
    // between visits.
    tinted_ = false;
    Show(label, false);
}

void ModelTint::OnMouseDown() { Show(label, true); }

void LeafTint::Awake() {
    if (rendererd) startcolor = rendererd->color();
}

void LeafTint::OnEnable() { shownUnder_ = engine::Input::mousePosition; }

void LeafTint::OnMouseEnter() {
    const engine::Vector3 at = engine::Input::mousePosition;
    // Shown with the pointer at (300, 200), an enter at that same point waits, while one at (301,
    // 200) turns red at once.
    waitsForMove_ = at.x == shownUnder_.x && at.y == shownUnder_.y;
    if (rendererd && !waitsForMove_) rendererd->set_color(kRed);
}

void LeafTint::OnMouseOver() {
    const engine::Vector3 at = engine::Input::mousePosition;
    if (!waitsForMove_ || (at.x == shownUnder_.x && at.y == shownUnder_.y)) return;
    waitsForMove_ = false;
    if (rendererd) rendererd->set_color(kRed);
}

void LeafTint::OnMouseExit() {
    waitsForMove_ = false;
    if (rendererd) rendererd->set_color(startcolor);
}

// A part hidden while red must give the colour back here, or the other models that share the
// material would stay red.
void LeafTint::OnDisable() { OnMouseExit(); }

void LeafTint::OnMouseDown() {
    if (!LeafImages) return;
    LeafImages->SetActive(true);
    LeafImages->tag = "Select";
}

void LeafTint::ResetTag() {
    if (LeafImages) LeafImages->tag = "Untagged";
}

}  // namespace kit
