#pragma once
// The cell browser's bridge: the kit's browser and its magnified-view controls, with this module's
// guided-tour wiring. Each topic and example button with a tour hint gives that hint's Next button
// its own actions; new buttons made while the tour shows a given hint are locked as that hint asks;
// a topic pressed in the tour moves the hints on first, so the buttons it makes see the new hint.
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

class CellStructureUIStateBridge
    : public Lab::Thin<CellStructureUIStateBridge, kit::BrowserBridge, "CellStructureUIStateBridge"> {
  public:
    CellStructureUIStateBridge() { profile = BrowserProfile(); }

    // Locks or frees the example button at a position of the bottom bar (none there: nothing).
    void SetExampleInteractable(int index, bool on);

  protected:
    void WireTopicButton(kit::Topic* topic, kit::ButtonComponentBase* component,
                         engine::Button* button) override;
    void AfterTopButtons() override;
    void WireExampleButton(kit::BrowserExample* example, engine::Button* button) override;
    void AfterExampleButtons() override;
    void OnTopicChosen(kit::Topic* topic) override;

  private:
    // New buttons were made since the bar was last finished (parked ones brought back are not new).
    bool madeTopButtons_ = false, madeExampleButtons_ = false;
};

}  // namespace CellStructure
