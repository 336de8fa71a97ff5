#pragma once
// A dot on a bare wire end or a cell terminal that the student presses to join it: lit (its disc
// shown) and interactable it takes a press, and a drag from it let go over another dot presses
// both, the first and then the second. Dimmed, its disc is off and it takes nothing; not
// interactable, its disc shows grey.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/render/Renderer.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace electricCkt {

class WireEndDot : public Lab::Thin<WireEndDot, engine::Behaviour, "WireEndDot"> {
  public:
    engine::Ref<engine::GameObject> image;  // the disc
    bool interactable = true;
    engine::Event<> onClick;

    void Start() override;
    void Light(bool on);  // the disc on (and interactable) or dimmed
    void SetInteractable(bool on);
    bool Lit() const;
    bool Takes() const;  // shown, lit and interactable
    // Runs its press as a student's press would.
    void Press();

    void OnMouseDown() override;
    void OnMouseUp() override;

  private:
    void Paint();
    bool pressed_ = false;
    engine::Vector3 pressMouse_;
};

}  // namespace electricCkt
