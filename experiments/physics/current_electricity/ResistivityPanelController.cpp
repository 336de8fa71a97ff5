/*
 * Works out the wire's resistivity from the bridge's present resistance, diameter and length, then
 * lets a material be picked once the question is answered. Opened hides the material choice and
 * Answered brings it up, while ChooseMaterial judges a press against the bridge's own coil
 * material.
 */
#include "experiments/physics/current_electricity/ResistivityPanelController.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"
#include "experiments/physics/current_electricity/Paint.h"

namespace CurrentElectricity {

void ResistivityPanelController::Start() {
    for (auto& b : ListofMaterials)
        if (engine::Button* button = b.get()) button->onClick.AddListener([this, button] { ChooseMaterial(button); });
}

void ResistivityPanelController::Opened() {
    kit::Show(MaterialSelectPanel, false);
    // Going back to blue clears the green or red left by an earlier choice.
    for (auto& b : ListofMaterials) PaintAnswerButton(b.get(), kAnswerBlue);
}

void ResistivityPanelController::Answered() { kit::Show(MaterialSelectPanel, true); }

bool ResistivityPanelController::TakeExpected() {
    MeterBridge_Controller* bridge = MeterBridge_Controller::instance.get();
    if (!bridge) return false;
    AnswerCal = WireResistivityE8(bridge->ResistanceInwire, bridge->wireDiameterMm, bridge->WireLength());
    // A resistivity of zero or less is reported as no expected value.
    return AnswerCal > 0;
}

void ResistivityPanelController::ChooseMaterial(engine::Button* button) {
    MeterBridge_Controller* bridge = MeterBridge_Controller::instance.get();
    if (!button || !bridge) return;
    PaintAnswerButton(button, button->gameObject()->name == bridge->coilMaterial ? engine::Color::green()
                                                                              : engine::Color::red());
}

}  // namespace CurrentElectricity
