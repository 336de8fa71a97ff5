/*
 * Both public calls run through one routine that works out a single alpha, 1 or 0, and applies it
 * down a fixed child layout. Absent children or components are skipped, so a partial panel still
 * switches what it has.
 */
#include "experiments/kit/panels/GraphViewer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace kit {

namespace {
// Passes null through, so lookups can be chained; i must not be negative.
engine::Transform* Child(engine::Transform* t, int i) {
    return t && i < t->childCount() ? t->GetChild(i) : nullptr;
}
void SetAlpha(engine::Transform* t, float alpha, bool white) {
    if (!t) return;
    if (auto* g = t->gameObject()->GetComponent<engine::Graphic>()) {
        // White replaces the whole colour, alpha included, so the alpha has to be written after
        // it.
        if (white) g->color = engine::Color::white();
        g->color.a = alpha;
    }
}
}  // namespace

void GraphViewer::ShowGraph() { Apply(true); }
void GraphViewer::HideGraph() { Apply(false); }

void GraphViewer::Apply(bool shown) {
    float alpha = shown ? 1.f : 0.f;
    if (auto* img = gameObject()->GetComponent<engine::Image>()) img->set_enabled(shown);
    engine::Transform* c0 = Child(transform(), 0);
    SetAlpha(c0, alpha, true);
    // Hidden, the area leaves no empty box on the screen, nor a curve without its panel.
    if (engine::Transform* area = Child(c0, 0)) area->gameObject()->SetActive(shown);
    for (int i = 1; i <= 3; ++i) SetAlpha(Child(c0, i), alpha, false);
}

}  // namespace kit
