/*
 * Combines the enabled groups from an element up to the root: alphas multiply, so 0.5 inside 0.5
 * gives 0.25, while one group that says no is enough to block.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
template <class F>
void ForEachGroup(const Transform* t, F&& f) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            f(*g);
            // Acted on after the whole object is visited, so its other groups still count and only
            // the parents are skipped.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1.f;
    ForEachGroup(t, [&](CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
