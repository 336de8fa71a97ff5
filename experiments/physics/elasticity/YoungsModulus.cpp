/*
 * Runs the Young's modulus bench from its state changes. Each announced state updates the mass
 * label, then may add or complete a table row and hand new values to the spherometer, scale or
 * screw gauge inset. All numbers come from StressMath, fed with the sliders as they stand at that
 * moment and with DeltaIndex. The table and the inset values are static, so they are shared beyond
 * one component; Start empties the table for a new run.
 */
#include "experiments/physics/elasticity/YoungsModulus.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/elasticity/ProcessState.h"
#include "experiments/physics/elasticity/Readings.h"

namespace Elasticity {

void YoungsModulus::Start() {
    ListenToStates(this, [this](PSTATE s) { OnPStateChange(s); });
    tableEntries.clear();
    ChangeDeltaIndex();
    if (kit::GuidedTour::IsOn(kModule) && FirstInstruction) FirstInstruction->SetActive(true);
}

// A missing dropdown counts as steel. Rows already in the table keep the values computed with the
// earlier constant.
void YoungsModulus::ChangeDeltaIndex() {
    switch (WireMaterial ? WireMaterial->value() : 0) {
        case 0: DeltaIndex = SteelIndex; break;
        case 1: DeltaIndex = AluminumIndex; break;
        case 2: DeltaIndex = CopperIndex; break;
        default: break;
    }
}

void YoungsModulus::EndExperimentInstruction() { EventManager::TriggerEvent("instructionEnd", std::string(kYoung)); }

YoungWire YoungsModulus::Wire() const {
    return {InitialLength ? InitialLength->value() : 0, InitialRadius ? InitialRadius->value() : 0, DeltaIndex};
}

// Column 5 is the modulus written by YoungFullRow. Only the number and width of the rows are
// checked, and a loading row has six cells too, with 0 as its modulus, so the mean belongs after
// rows 1 to 3 have been filled. Three moduli of 200 read "200 x 10^9".
std::string YoungsModulus::AverageText(const std::vector<std::vector<Cell>>& rows) {
    if (rows.size() < 3) return {};
    double sum = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (rows[i].size() < 6) return {};
        sum += rows[i][5];
    }
    // The constants are in units of 10^9 Pa, so the mean reads as it is.
    return CellText(CellOf(static_cast<float>(sum / 3))) + " x 10^9";
}

void YoungsModulus::OnPStateChange(PSTATE) {
    // The shared current state decides, not the announced argument.
    const PSTATE s = ExperimentObject::pState;
    const YoungWire w = Wire();
    const float R = w.R;
    auto mass = [this](const char* text) { kit::SetText(EffectiveMass.get(), text); };
    switch (s) {
        case PSTATE::FIRSTWEIGHTSET: mass("Effective Mass: 0 kg"); break;
        case PSTATE::SECONDWEIGHTSET: mass("Effective Mass: 1 kg"); break;
        case PSTATE::THIRDWEIGHTSET: mass("Effective Mass: 2 kg"); break;
        case PSTATE::FOURTHWEIGHTSET: mass("Effective Mass: 3 kg"); break;
        case PSTATE::FOURTHWEIGHTREMOVED: mass("Effective Mass: 2 kg"); break;
        case PSTATE::THIRDWEIGHTREMOVED: mass("Effective Mass: 1 kg"); break;
        case PSTATE::SECONDWEIGHTREMOVED: mass("Effective Mass: 0 gm"); break;
        default: break;
    }
    // Both readings are rounded to two decimals before an inset gets them, while the table rows
    // work from the full extension.
    auto e2 = [&](int kg) { return RoundTo(static_cast<float>(YoungExtension(w, kg)), 2); };
    auto s2 = [&](int kg) { return RoundTo(static_cast<float>(ScaleExtension(w, kg)), 2); };
    // Loading appends rows 1 to 3; unloading fills the row of its load, wherever it is (a row not
    // yet taken is added first, so an out-of-order state never reaches past the table).
    auto fill = [&](int kg) {
        while (static_cast<int>(tableEntries.size()) < kg) tableEntries.push_back(YoungLoadingRow(w, static_cast<int>(tableEntries.size()) + 1));
        // Row kg sits at index kg - 1. With an empty table, fill(3) first adds the loading rows
        // for 1, 2 and 3 kg and then replaces the third.
        tableEntries[kg - 1] = YoungFullRow(w, kg);
    };
    switch (s) {
        case PSTATE::LevelAdjustedAdd2:
            // While loading, the row is one kilogram behind the instrument: this state records 1
            // kg and shows the extension for 2 kg. While unloading, the row and the spherometer
            // use the same load.
            tableEntries.push_back(YoungLoadingRow(w, 1));
            UpdateSpherometerInset::SpheroValues = {e2(2), 0, 20, 40};
            break;
        case PSTATE::LevelAdjustedAdd3:
            tableEntries.push_back(YoungLoadingRow(w, 2));
            UpdateSpherometerInset::SpheroValues = {e2(3), 40, 60, 80};
            break;
        case PSTATE::LevelAdjustedAdd4:
            tableEntries.push_back(YoungLoadingRow(w, 3));
            // The only use of the 4 kg load; the table stops at 3 kg.
            UpdateSpherometerInset::SpheroValues = {e2(4), 80, 100, 0};
            break;
        case PSTATE::LevelAdjustedRemove2:
            fill(1);
            // The mean is taken here because unloading comes down to 1 kg last: fill(3) and
            // fill(2) have run by then, and fill(1) completes the first row.
            kit::SetText(AvgResult.get(), AverageText(tableEntries));
            UpdateSpherometerInset::SpheroValues = {e2(1), 0, 20, 40};
            break;
        case PSTATE::LevelAdjustedRemove3:
            fill(2);
            UpdateSpherometerInset::SpheroValues = {e2(2), 40, 60, 80};
            break;
        case PSTATE::LevelAdjustedRemove4:
            fill(3);
            UpdateSpherometerInset::SpheroValues = {e2(3), 80, 100, 0};
            break;
        // The scale adds the wire's extension to a base of 0.2 R. The first reading takes half the
        // 1 kg extension; the next ones go through 1, 2 and 3 kg and back through 3, 2 and 1.
        case PSTATE::ScaleReading: UpdateScaleInset::ScaleValues = {0.2f * R + s2(1) * 0.5f}; break;
        case PSTATE::ScaleReading2: UpdateScaleInset::ScaleValues = {0.2f * R + s2(1)}; break;
        case PSTATE::ScaleReading3: UpdateScaleInset::ScaleValues = {0.2f * R + s2(2)}; break;
        case PSTATE::ScaleReading4: UpdateScaleInset::ScaleValues = {0.2f * R + s2(3)}; break;
        case PSTATE::ScaleReading5: UpdateScaleInset::ScaleValues = {0.2f * R + s2(3)}; break;
        case PSTATE::ScaleReading6: UpdateScaleInset::ScaleValues = {0.2f * R + s2(2)}; break;
        case PSTATE::ScaleReading7: UpdateScaleInset::ScaleValues = {0.2f * R + s2(1)}; break;
        // The gauge shows a diameter, twice 0.2 R, less a multiple of 0.02 R that grows and then
        // shrinks again. With R = 2 the readings are 0.8, 0.72, 0.68 and 0.64, then 0.64, 0.68 and
        // 0.72.
        case PSTATE::ScrewGaugeReading: UpdateScrewGuageInset::ScrewValues = {2 * (0.2f * R)}; break;
        case PSTATE::ScrewGaugeReading2:
        case PSTATE::ScrewGaugeReading7: UpdateScrewGuageInset::ScrewValues = {2 * (0.2f * R) + 2 * (-0.02f * R)}; break;
        case PSTATE::ScrewGaugeReading3:
        case PSTATE::ScrewGaugeReading6: UpdateScrewGuageInset::ScrewValues = {2 * (0.2f * R) + 3 * (-0.02f * R)}; break;
        case PSTATE::ScrewGaugeReading4:
        case PSTATE::ScrewGaugeReading5: UpdateScrewGuageInset::ScrewValues = {2 * (0.2f * R) + 4 * (-0.02f * R)}; break;
        default: break;
    }
}

}  // namespace Elasticity
