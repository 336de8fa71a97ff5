#pragma once
// What bacteria are: the student puts a sample (mud, an apple, dirty water) on the slide, covers
// it, puts the slide under the microscope and looks: spherical, rod-like or spiral bacteria.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/StepTopic.h"

namespace MO1 {

class BConceptTopic : public Lab::Thin<BConceptTopic, kit::StepTopic, "BConceptTopic"> {
  public:
    engine::Ref<engine::GameObject> groupSphericalshape, groupRodshape, groupSpiral;
    engine::Ref<engine::GameObject> singleCocci, singleRod, singleSpiral;
    engine::Ref<SlideControl> slide;  // the scene's; the steps do not use it
    engine::Ref<engine::GameObject> tags1, tags2, tags3;
    engine::Ref<engine::GameObject> extraWater, extraApple, extraMud;

    BConceptTopic() { profile.subscribesResetScene = true; }

  protected:
    std::vector<kit::SampleView> Samples() const override;
    std::vector<engine::GameObject*> LabelGroups() const override {
        return {tags1.get(), tags2.get(), tags3.get()};
    }
};

}  // namespace MO1
