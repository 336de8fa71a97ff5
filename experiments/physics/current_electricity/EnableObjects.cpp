/*
 * Turns a press on one of the bridge's two tagged parts into its effects in a fixed order: the
 * bridge controller found among the parents acts, the guidance step is reported, and in the tour
 * the chain is told. The cards move on last, and only once they are past the camera lesson. Any
 * other tag leaves before the cards are touched.
 */
#include "experiments/physics/current_electricity/EnableObjects.h"

#include "engine/core/ComponentQueries.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"
#include "experiments/physics/current_electricity/Tab2_Instriction.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "framework/instructions/InstructionsManager.h"

namespace CurrentElectricity {

void EnableObjects::InstructionClickKey() {
    if (auto* bridge = gameObject()->GetComponentInParent<MeterBridge_Controller>())
        bridge->EnableKey(Object ? Object.get() : gameObject());
}

void EnableObjects::InstructionClickJockey() {
    if (auto* bridge = gameObject()->GetComponentInParent<MeterBridge_Controller>()) bridge->EnableJockey();
}

void EnableObjects::Press() {
    // Null outside the tour, so the bridge still acts and the step is still reported while the
    // chain calls are skipped.
    Tab2_Instriction* chain = Tab2_Instriction::On() ? Tab2_Instriction::instance.get() : nullptr;
    if (tag == "JOCKEY") {
        InstructionClickJockey();
        kit::ReportStep(kBridgeJockey);
        if (chain) chain->JockeyIN();
    } else if (tag == "KEY") {
        InstructionClickKey();
        kit::ReportStep(kBridgeKey);
        if (chain) chain->KeyIn();
    } else {
        return;
    }
    auto* cards = kit::SceneTour();
    if (Tab_Instruction::CardsPastCamera(cards)) cards->ShowNextInstruction();
}

}  // namespace CurrentElectricity
