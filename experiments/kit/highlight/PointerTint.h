#pragma once
// What turns red under the pointer (the organism modules' Highliter). `ModelTint`: a model's own
// material copy goes red while the pointer is over it and gets its colour back when the pointer
// leaves; a press shows the model's label until the pointer leaves. `LeafTint`: a material set on
// the scene goes red (every model sharing it with it); a press shows the leaf images and tags them
// "Select" for the sorting games, `ResetTag` takes the tag off again; shown under a still pointer, it
// goes red only once the pointer moves.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace kit {

class ModelTint : public engine::Behaviour {
  public:
    engine::Ref<engine::Renderer> rendererd;  // the renderer on its own object, found on the first frame
    engine::Color startcolor{1, 1, 1, 1};     // the model's colour as the pointer came over it
    engine::Ref<engine::GameObject> label;

    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

  private:
    bool tinted_ = false;
};

class LeafTint : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Material> rendererd;  // shared by every model of the leaf
    engine::Color startcolor{1, 1, 1, 1};         // its colour when created
    engine::Ref<engine::GameObject> LeafImages;

    void Awake() override;
    void OnEnable() override;
    void OnMouseEnter() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void ResetTag();

  private:
    // A part shown under a pointer that has not moved since (the close-up a tap opens where the tapped
    // thing stood) waits for the pointer to move before it goes red: the pointer did not come over it.
    engine::Vector3 shownUnder_;
    bool waitsForMove_ = false;
};

}  // namespace kit
