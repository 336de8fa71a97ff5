#pragma once
// The refraction bench's protractor: the kit's stepped protractor with this bench's links. A drag
// holds the laser still and the camera's pan off; letting it go reports the placing to the
// guidance; the guided mode opens its printing and turn buttons in turn.
#include "engine/core/GameObject.h"
#include "experiments/kit/protractor/Protractor.h"
#include "experiments/physics/bending_of_light/LabFrame.h"

namespace engine {
class Button;
}

namespace BendingOfLight {

class ProtractorDrag : public Lab::Thin<ProtractorDrag, kit::Protractor, "ProtractorDrag"> {
  public:
    engine::Ref<engine::Button> protNumberB, protRotB;
    engine::Ref<engine::GameObject> protractoMovePos;

    ProtractorDrag() { UseProfile(kit::ProtractorProfile::Stepped()); }
    // The guided mode's hint button: the protractor put on its marked place, as if let go there.
    void PlacedByGuide();

  protected:
    void Pressed() override;
    void Dragged() override;
    void Released() override;
    void PresetTurned(int count) override;
    void ScaleSwitched(bool toScale180) override;  // either way, in the guided mode

  private:
    void SetCollider(bool on);
};

}  // namespace BendingOfLight
