// The electrolytic half's settings: one case, zinc chloride between graphite electrodes, its run
// ended at one mark, and the steps its pieces report.
#include "experiments/chemistry/electroletic_cells/LabFrame.h"

namespace ElectroleticCells {

kit::ElectroProfile Settings() {
    kit::ElectroProfile p;
    p.bus = kModule;
    p.cellsCopy = true;
    p.copperDarkens = false;
    // Zinc chloride solution: zinc is deposited on the cathode, chlorine bubbles off the anode. The
    // salt on the plate, the solution in the beaker and the deposit all say the same salt.
    p.text[int(kit::ElectroCase::Copper)] = {"Electrolytic Cell", "Zinc Chloride (ZnCl<sub>2</sub>)",
                                             "Water (H<sub>2</sub>O)+ZnCl<sub>2</sub>", "", ""};
    p.steps[int(kit::ElectroCase::Copper)] = {"", kPlateTip.name(), kRodDown.name(), kPowerOn.name(), "", "",
                                              kRodUp.name(), "", ""};
    p.marks.oneEnd = 1400;
    p.marks.cathodeEffect = 100;
    p.marks.anodeEffect = 200;
    return p;
}

}  // namespace ElectroleticCells
