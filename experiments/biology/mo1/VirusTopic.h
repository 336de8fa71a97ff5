#pragma once
// The virus branch of the tree: entering it marks viruses as the open branch, passes its
// information to the panel and shows its bench; leaving hides the bench, as the bacteria branch's
// does, so that the two benches are never shown together.
#include "experiments/biology/mo1/LabFrame.h"
#include "experiments/kit/browser/Topic.h"

namespace MO1 {

class VirusTopic : public Lab::Thin<VirusTopic, kit::Topic, "VirusTopic"> {
  public:
    void onEnter() override;
    void onExit() override;
    void enableExample(kit::BrowserExample*) override {}
};

}  // namespace MO1
