#pragma once
// An example of a cell topic (a bottom-bar button): the kit's cell example, which opens its cell view
// or shows its own objects, with the title written, the labels button hidden while a cell view is
// open, and in the guided tour its own button locked once it is entered.
#include <string>

#include "experiments/biology/cell_structure/LabFrame.h"

namespace engine {
class Text;
}

namespace CellStructure {

class CellStructureUIStateBridge;

class Example : public Lab::Thin<Example, kit::CellExample, "Example"> {
  public:
    engine::Ref<CellStructureUIStateBridge> uiBridge;
    // The size topic, whose tour panels the size examples move on (typed by that topic's lane).
    engine::Ref<kit::Topic> sizeTopic;
    engine::Ref<engine::Text> screenTitle;
    engine::Ref<engine::GameObject> titlePnl;
    std::string microscopicViewScreenName, singleCellScreenName;

  protected:
    void BeforeEnter() override;
    void AfterEnter() override;
};

}  // namespace CellStructure
