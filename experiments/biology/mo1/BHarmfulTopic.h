#pragma once
// Harmful bacteria: after the waste-sorting scenario the student puts water, a lemon, pizza or a
// paper tissue on the slide and finds cholera, citrus canker, food spoilers or TB bacteria.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/StepTopic.h"

namespace MO1 {

class BHarmfulTopic : public Lab::Thin<BHarmfulTopic, kit::StepTopic, "BHarmfulTopic"> {
  public:
    engine::Ref<engine::GameObject> groupCholera, groupTB, groupLemon, groupFood;
    engine::Ref<engine::GameObject> singleCholera, singleTB, singleLemon, singleFood;
    engine::Ref<engine::GameObject> extraOrange, extraPizza, extraDrop, extraTissue;
    engine::Ref<engine::GameObject> tags1, tags2, tags3, tags4;
    engine::Ref<engine::GameObject> uiScenarioPnl;

    BHarmfulTopic();
    void onEnter() override;
    void onExit() override;

  protected:
    std::vector<kit::SampleView> Samples() const override;
    std::vector<engine::GameObject*> LabelGroups() const override {
        return {tags1.get(), tags2.get(), tags3.get(), tags4.get()};
    }
};

}  // namespace MO1
