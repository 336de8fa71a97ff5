#pragma once
// The plant cell: the student peels a layer off the onion with the forceps, lays the peel on the slide,
// puts the slide on the microscope's stage and clips it; the clips set the slide and offer the
// microscope view. Through the eyepiece lies the onion peel's tissue; a click on its cells opens one
// plant cell on a dark backdrop, with its labels.
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

class PlantCellTopic : public Lab::Thin<PlantCellTopic, kit::StepTopic, "PlantCellTopic"> {
  public:
    engine::Ref<engine::GameObject> microscope;  // the scene's; not read
    engine::Ref<engine::GameObject> onionTrans, peelerTrans;
    engine::Ref<engine::GameObject> onionPeelCellTrans;    // the peel's tissue in the microscope view
    engine::Ref<engine::GameObject> plantCellTissueTrans;  // the lit field of view it lies in
    engine::Ref<engine::GameObject> plantCellTrans;        // one plant cell
    engine::Ref<SlideControl> slide;
    engine::Ref<engine::GameObject> tags;
    std::string mainScreenName;  // the scene's; not read

    PlantCellTopic() {
        profile = PlantCellSteps();
        camFieldofView = 60;
    }

    // The slide, set on the stage, offers the microscope view once.
    void enableMicroscopeOnce();

  protected:
    std::optional<kit::SampleView> FixedView() const override;
    std::vector<engine::GameObject*> LabelGroups() const override { return {tags.get()}; }
    std::vector<engine::GameObject*> BenchExtras() const override {
        return {onionTrans.get(), peelerTrans.get()};
    }
    void OnResetExtras() override;
    void OnArrivedInView() override;
};

}  // namespace CellStructure
