/*
 * Finds the outermost canvas by walking up the parents, and decides whose sortingOrder counts.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    // Does not stop at the first hit: the last canvas found is the highest.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) top = c;
    return top;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    // The nearest ancestor that overrides sorting, or else the root, decides.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas()))
            return c->sortingOrder;
    return sortingOrder;
}

}  // namespace engine
