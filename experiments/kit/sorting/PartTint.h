#pragma once
// A clickable plant part of the sorting chapters (a module's ImageContoller): red while the pointer
// is over it, its own colour again when the pointer leaves or the part is switched off, and a click
// opens what it leads to (`EnableLeaf` shown, `DisableLeaf` hidden). The tint is on the material
// `rendererd` itself; a scene that names none tints the material of the part's own renderer.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace kit {

class PartTint : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Material> rendererd;
    engine::Color startcolor = engine::Color::white();
    engine::Ref<engine::GameObject> EnableLeaf, DisableLeaf;

    void Awake() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnDisable() override;
    void OnMouseDown() override;
};

}  // namespace kit
