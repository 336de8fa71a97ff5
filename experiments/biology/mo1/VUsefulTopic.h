#pragma once
// A useful virus: the cowpox virus that gave the first vaccine, under the microscope.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/StepTopic.h"

namespace MO1 {

class VUsefulTopic : public Lab::Thin<VUsefulTopic, kit::StepTopic, "VUsefulTopic"> {
  public:
    engine::Ref<engine::GameObject> groupCowpox, singleCowpox;
    engine::Ref<engine::GameObject> tags;

    VUsefulTopic();

  protected:
    std::optional<kit::SampleView> FixedView() const override;
    std::vector<engine::GameObject*> LabelGroups() const override { return {tags.get()}; }
};

}  // namespace MO1
