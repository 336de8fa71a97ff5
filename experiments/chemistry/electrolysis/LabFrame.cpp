// The electrolysis bench's settings: its guidance steps by case.
#include "experiments/chemistry/electrolysis/LabFrame.h"

#include <string>

namespace Electrolysis {

// Each row has nine slots read by position: 2 is lowering the rod, 3 the power, 4 the burner, 5
// the gas, 6 raising the rod, 7 and 8 the anode and cathode tests. An empty string marks a slot
// without a guidance step.
kit::ElectroProfile Settings() {
    kit::ElectroProfile p;
    p.bus = kModule;
    // Taking names from the Step constants lets the compiler catch a misspelt step.
    auto n = [](const Lab::Step& s) { return s.name(); };
    using kit::ElectroCase;
    auto& s = p.steps;
    s[int(ElectroCase::Copper)] = {n(kZoomIn), n(kCopperPlate), n(kCopperRodDown), n(kCopperPowerOn), "", "",
                                   n(kCopperRodUp), "", ""};
    s[int(ElectroCase::Silver)] = {n(kSilverPlate), n(kSilverPlate), n(kSilverRodDown), n(kSilverPowerOn), "", "",
                                   n(kSilverRodUp), "", ""};
    // Lead bromide has no plate step, so slot 1 is empty and the rod's step also fills slot 0.
    s[int(ElectroCase::LeadBromide)] = {n(kLeadRodDown), "", n(kLeadRodDown), n(kLeadPowerOn), n(kLeadBurner),
                                        n(kLeadGas), n(kLeadRodUp), "", ""};
    s[int(ElectroCase::Alumina)] = {n(kAluminaPlate), n(kAluminaPlate), n(kAluminaRodDown), n(kAluminaPowerOn), "",
                                    "", n(kAluminaRodUp), "", ""};
    s[int(ElectroCase::Brine)] = {n(kBrinePowerOn), "", "", n(kBrinePowerOn), "", "", "", n(kBrineAnodeTest),
                                  n(kBrineCathodeTest)};
    s[int(ElectroCase::Water)] = {n(kWaterPowerOn), "", "", n(kWaterPowerOn), "", "", "", n(kWaterAnodeTest),
                                  n(kWaterCathodeTest)};
    p.openPlatingStep = n(kOpenPlating);
    p.listSteps = {n(kOpenLead), n(kOpenAlumina), n(kOpenBrine), n(kOpenWater)};
    p.zoomStep = n(kZoomIn);
    return p;
}

}  // namespace Electrolysis
