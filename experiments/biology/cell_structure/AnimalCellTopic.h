#pragma once
// The animal cell: the student scrapes the inside of a cheek with a toothpick, smears it on the slide,
// stains it with a drop of methylene blue, covers it and puts the slide on the microscope's stage,
// which offers the microscope view. Through the eyepiece lie the cheek cells; a click on them opens
// one animal cell on a dark backdrop, with its labels.
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

class AnimalCellTopic : public Lab::Thin<AnimalCellTopic, kit::StepTopic, "AnimalCellTopic"> {
  public:
    engine::Ref<engine::GameObject> animalCellTissueTrans;  // the cheek cells in the microscope view
    engine::Ref<engine::GameObject> animalCellTrans;        // one animal cell
    engine::Ref<engine::GameObject> tags;
    std::string mainScreenName;  // the scene's; not read

    AnimalCellTopic() {
        profile = AnimalCellSteps();
        sequenceNo = 1;
        camFieldofView = 60;
    }

  protected:
    std::optional<kit::SampleView> FixedView() const override {
        return kit::SampleView{"", animalCellTissueTrans.get(), animalCellTrans.get(), "", nullptr};
    }
    std::vector<engine::GameObject*> LabelGroups() const override { return {tags.get()}; }
};

}  // namespace CellStructure
