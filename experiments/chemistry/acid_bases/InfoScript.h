#pragma once
// The information pages' buttons: open the pages, jump to an activity (its toggle switched on runs
// it, as a click does), close the pages by their close button.
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class InfoScript : public Lab::Thin<InfoScript, engine::Behaviour, "InfoScript"> {
  public:
    void OpenPanels();
    void BasicInfo() { SwitchOn("Tog - Acid Bases Basic Properties"); }
    void pHInfo() { SwitchOn("Tog - pHValue Tests"); }
    void ConductivityInfo() { SwitchOn("Tog - Conductivity"); }
    void MetalReactionInfo() { SwitchOn("Tog - Acid Bases Reac with Metals"); }
    void SaltSolutionInfo() { SwitchOn("Tog - Salts: Soluability"); }
    void EndInfo();
    // The close button's own binding: the pages put away.
    void ClosePanels();

  private:
    void SwitchOn(const char* toggle);
};

}  // namespace AcidBases
