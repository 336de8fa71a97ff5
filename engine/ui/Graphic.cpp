/*
 * Answers where an element stands on screen by walking up its parents: which canvas it belongs to,
 * whether it is drawn, and its colour after the canvas groups' alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    bool any = false;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) {
            // One disabled canvas anywhere above hides the element, even under a nearer enabled
            // one, so the walk goes on to the root.
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

Color Graphic::VisibleColor() const {
    Color c = color;
    c.a *= CanvasGroup::EffectiveAlpha(transform());
    return c;
}

// Headless, fades complete at once: the end state is what later frames show.
void Graphic::CrossFadeAlpha(float alpha, float, bool) { color.a = alpha; }

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    float a = color.a;
    color = target;
    // Without useAlpha the fade changes only red, green and blue.
    if (!useAlpha) color.a = a;
}

}  // namespace engine
