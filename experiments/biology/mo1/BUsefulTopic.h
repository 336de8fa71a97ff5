#pragma once
// Useful bacteria: the student starts the milk-to-curd clock once, then puts curd, bread or cheese
// on the slide and finds the lactobacilli under the microscope. Full back returns to the sample
// choice with the clock left as it is.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/StepTopic.h"

namespace MO1 {

class BUsefulTopic : public Lab::Thin<BUsefulTopic, kit::StepTopic, "BUsefulTopic"> {
  public:
    engine::Ref<engine::Animator> stopWatchAnim;
    engine::Ref<engine::GameObject> groupCurdBecteria, singleCurdBecteria;
    engine::Ref<engine::GameObject> tags;
    engine::Ref<engine::GameObject> curdParticle, breadParticle, cheeseParticle;

    BUsefulTopic();

  protected:
    std::vector<kit::SampleView> Samples() const override;
    std::optional<kit::SampleView> FixedView() const override;
    std::vector<engine::GameObject*> LabelGroups() const override { return {tags.get()}; }
    void OnAccepted(const std::string& objName) override;
    void OnResetExtras() override;
};

}  // namespace MO1
