#pragma once
// What viruses are: the student picks one of six slides, puts it under the microscope and looks:
// influenza, hepatitis C, bacteriophage, ebola, corona or adeno viruses.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/StepTopic.h"

namespace MO1 {

class VConceptTopic : public Lab::Thin<VConceptTopic, kit::StepTopic, "VConceptTopic"> {
  public:
    engine::Ref<engine::GameObject> groupInfluenza, groupHeptaticsC, groupBacteriophage, groupEbola,
        groupCorona, groupAdeno;
    engine::Ref<engine::GameObject> singleInfluenza, singleHeptaticsC, singleBacteriophage, singleEbola,
        singleCorona, singleAdeno;
    engine::Ref<engine::GameObject> tags1, tags2, tags3, tags4, tags5, tags6;

    VConceptTopic();

  protected:
    std::vector<kit::SampleView> Samples() const override;
    std::vector<engine::GameObject*> LabelGroups() const override {
        return {tags1.get(), tags2.get(), tags3.get(), tags4.get(), tags5.get(), tags6.get()};
    }
};

}  // namespace MO1
