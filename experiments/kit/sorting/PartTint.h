#pragma once
// A clickable plant part of the sorting chapters (a module's ImageContoller): the leaf tint of the
// highlight family (red under the pointer on its material, its colour back when the pointer leaves or
// the part is switched off), whose click opens what the part leads to instead: `EnableLeaf` shown,
// `DisableLeaf` hidden. A scene that names no material tints the one of the part's own renderer.
#include "engine/core/GameObject.h"
#include "experiments/kit/highlight/PointerTint.h"

namespace kit {

class PartTint : public LeafTint {
  public:
    engine::Ref<engine::GameObject> EnableLeaf, DisableLeaf;

    void Awake() override;
    void OnMouseDown() override;
};

}  // namespace kit
