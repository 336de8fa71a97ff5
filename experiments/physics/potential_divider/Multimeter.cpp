/*
 * Turns the dial and writes the display, keeping the two apart: the Rotate methods set a target
 * angle and Update applies it to the knob every frame. The readings are the static values shared
 * through AppManager, copied into text at the moment of turning, so a reading that changes later
 * appears after the next turn. ResetMultimeter returns everything to rest.
 */
#include "experiments/physics/potential_divider/Multimeter.h"

#include "engine/core/Transform.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/Circuit.h"
#include "experiments/physics/potential_divider/DividerMath.h"
#include "experiments/physics/potential_divider/InstructionDataScriptPotentialDivider.h"
#include "experiments/physics/potential_divider/UIManager.h"

namespace PotentialDivider {

void Multimeter::Awake() {
    Thin::Awake();
    kit::Show(multiONPanel, false);
}

void Multimeter::Update() {
    if (multimeterButton) multimeterButton->SetLocalEulerAngles({0, 0, mRotBValue});
}

void Multimeter::RotateToOriginal() {
    kit::Show(multiONPanel, false);
    mRotBValue = originalMultimeterRotation;
    UpdateText("");
    // A circuit may not be loaded yet; when one is, its marks are put back along with the dial.
    if (UIManager* ui = UIManager::instance.get())
        if (Circuit* c = ui->ActiveCircuit()) c->OriginalWhiteCircleBColor();
}

void Multimeter::RotateToCurrent() {
    kit::Show(multiONPanel, true);
    mRotBValue = currentMultimeterRotation;
    // Two decimals here, so a stored 0.45 reads "0.45 A", while the other two positions use the
    // general format, as in "6.666667 V".
    UpdateText(MeterNumber(AppManager::batteryCurrent, true) + " A");
}

void Multimeter::RotateToResistance() {
    kit::Show(multiONPanel, true);
    mRotBValue = resistanceMultimeterRotation;
    UpdateText(MeterNumber(AppManager::resistanceValue, false) + " \u03A9");
    if (auto* tour = InstructionDataScriptPotentialDivider::Guided()) tour->MeterTurnedToResistance();
}

void Multimeter::RotateToVoltage() {
    kit::Show(multiONPanel, true);
    mRotBValue = voltageMultimeterRotation;
    UpdateText(MeterNumber(AppManager::voltageOut, false) + " V");
}

void Multimeter::UpdateText(const std::string& updatedValue) {
    if (multimeterDisplay) kit::SetText(multimeterDisplay.get(), updatedValue);
}

void Multimeter::ResetMultimeter() {
    kit::Show(multiONPanel, false);
    RotateToOriginal();
}

}  // namespace PotentialDivider
