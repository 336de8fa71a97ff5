#pragma once
// A clickable view changer on an organism page: the sea or the wood of Chlamydomonas, the cow or
// the man of Trypanosoma. A click moves the camera to its post, shows its scene and loads the
// full-back button with the way back to the page.
#include <vector>

#include "experiments/biology/mo2/LabFrame.h"

namespace MO2 {

class Example;
class SubTopic;

class ACViewSetter : public Lab::Thin<ACViewSetter, engine::Behaviour, "ACViewSetter"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> activateObjects, deActivationObject;
    engine::Ref<engine::GameObject> teleportPost, postTarget;
    engine::Ref<Example> example;
    engine::Ref<SubTopic> aCParent;  // the algae concept topic, for the Chlamydomonas views
    engine::Ref<SubTopic> pHParent;  // the harmful protozoa topic, for the Trypanosoma scenes
    bool canMove = false;

    void OnEnable() override;
    void OnMouseDown() override { Clicked(); }
    void Clicked();
    void InstructionClickEnabler() { Clicked(); }
    void OnViewChangerClick() {}

  private:
    int nextListener_ = -1;  // the one listener this setter put on the tour's "next" button
    engine::Button* nextButton_ = nullptr;
};

}  // namespace MO2
