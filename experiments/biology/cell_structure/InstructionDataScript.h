#pragma once
// The cell chapter's guided tour: the kit's browser tour (objective, left and front views, zoom,
// orbit), then the selection hints that lead through the topics and examples in a fixed order, each
// with a Next button that does what the button it points at does. Every button but the next one is
// locked; the end handlers, bound to the topics' last panels, free the next entry.
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

class CellStructureUIStateBridge;

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::BrowserTour, "InstructionDataScript"> {
  public:
    engine::Ref<CellStructureUIStateBridge> uiConnect;
    engine::Ref<kit::TopicBrowser> stateBridge;  // the scene's; the kit's uiBridge is the one used
    engine::Ref<engine::GameObject> selectCellStrucutreI, selectPlantCellI, selectAnimalCellI, selectNumberI,
        selectUniI, selectMultiI, selectShapeI, selectSRBCI, selectSSMCI, selectLBNCI, selectSizeI,
        clickBacteriaI;
    engine::Ref<engine::Button> nextCellStructureSelect, nextPlantCellSelect, nextAnimalCellSelect,
        nextVarietyCellSelect, nextNumberSelect, nextUniSelect, nextMultiSelect, nextShapeSelect,
        nextSRBCSelect, nextSSMCSelect, nextLBNCSelect, nextSizeSelect, nextSizeBacteriaSelect, nextHenSelect,
        nextOstrichSelect;

    void OnPlantCellEnd();
    void OnAnimalCellEnd();
    void OnUniCellularEnd();
    void OnMultiCellularEnd();
    void OnSRBCEnd();
    void OnSCMCEnd();
    void OnLBNCEnd();

    // A topic or example is being entered in the tour: its hint goes, the next one comes.
    void TopicChosen(const std::string& topicName);
    void ExampleChosen(const std::string& exampleName);

    bool ShowsBothBranches() const override;

  protected:
    void LockTopicButtons() override;
    void AfterOrbitLesson() override;

  private:
    CellStructureUIStateBridge* Bridge() const;
    // A head-chapter entry's button (sub < 0) or its sub-topic button, locked or freed.
    void Entry(int fromEnd, int sub, bool on, bool wholeChapterOnly = true);
};

}  // namespace CellStructure
