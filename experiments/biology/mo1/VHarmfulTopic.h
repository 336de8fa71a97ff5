#pragma once
// Harmful viruses: four slides under the microscope: corona, tobacco mosaic, hepatitis B and polio.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/StepTopic.h"

namespace MO1 {

class VHarmfulTopic : public Lab::Thin<VHarmfulTopic, kit::StepTopic, "VHarmfulTopic"> {
  public:
    engine::Ref<engine::GameObject> groupCorona, groupMosanic, groupHepatits, groupPolio;
    engine::Ref<engine::GameObject> singleCorona, singleMosanic, singleHepatits, singlePolio;
    engine::Ref<engine::GameObject> tags1, tags2, tags3, tags4;
    bool isModelView = false;  // the scene's; not read

    VHarmfulTopic();

  protected:
    std::vector<kit::SampleView> Samples() const override;
    std::vector<engine::GameObject*> LabelGroups() const override {
        return {tags1.get(), tags2.get(), tags3.get(), tags4.get()};
    }
};

}  // namespace MO1
