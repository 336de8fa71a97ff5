#pragma once
// The bacteria-and-virus browser's bridge: the kit's browser and magnified-view controls, with this
// module's guided-tour wiring of the topic buttons (each topic's "next" button on its panel presses
// the topic's button) and the tour's locks of the buttons a panel does not ask for.
#include <map>
#include <vector>

#include "experiments/biology/mo1/LabFrame.h"

namespace MO1 {

class MO1UIStateBridge : public Lab::Thin<MO1UIStateBridge, kit::BrowserBridge, "MO1UIStateBridge"> {
  public:
    bool isBacteriaSelected = false;
    bool isVirusSelected = false;

    MO1UIStateBridge() { profile = BrowserProfile(); }

  protected:
    void WireTopicButton(kit::Topic* topic, kit::ButtonComponentBase* component,
                         engine::Button* button) override;
    void AfterTopButtons() override;

  private:
    // The listeners this bridge put on each "next" button: a rebuild replaces them.
    std::map<const engine::Button*, std::vector<int>> nextWiring_;
};

}  // namespace MO1
