#pragma once
// Fades, locks or lets the pointer through a whole subtree of screen elements at once.
#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour {
  public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one do not count for its subtree.
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on an element and its parents.
    static float EffectiveAlpha(const Transform* t);
    static bool AllowsInteraction(const Transform* t);
    static bool AllowsRaycasts(const Transform* t);
};

}  // namespace engine
