/*
 * Holds the tester's two visible states, glowing and dark, and clears its result. The light, the
 * glow object, the arrows and glowing_ change together in one pair of methods, so Glowing() agrees
 * with what is shown. ObjectSelectionCI calls that pair when an object reaches the gap, and goes
 * to the dark state before each new test.
 */
#include "experiments/physics/electric_ckt/ConductorInsulatorC.h"

#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/electric_ckt/ObjectSelectionCI.h"
#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"
#include "framework/instructions/InstructionsManager.h"

namespace electricCkt {

void ConductorInsulatorC::BulbGlowsConInsu() {
    glowing_ = true;
    if (auto* l = bulbLightConIns.get()) l->set_enabled(true);
    kit::Show(bulbGlowCI, true);
    kit::ShowAll(conInsCktArrows, true);
}

void ConductorInsulatorC::BulbNotGlowsConInsu() {
    glowing_ = false;
    if (auto* l = bulbLightConIns.get()) l->set_enabled(false);
    kit::Show(bulbGlowCI, false);
    kit::ShowAll(conInsCktArrows, false);
}

// One ObjectSelectionCI is enough, since its reset works through the tester's lists and not on
// itself alone. The text and panel are cleared here too, so that happens even when there is no
// such object.
void ConductorInsulatorC::ResetConductorIns() {
    if (ObjectSelectionCI* any = ObjectSelectionCI::instance.get()) any->ResetOtherObject();
    if (auto* t = conInsInferenceText.get()) t->text.assign(1, ' ');
    SelectElectricCktTypes* s = SelectElectricCktTypes::instance.get();
    if (s && s->inferences.size() > 2) kit::Show(s->inferences[2], false);
}

void ConductorInsulatorC::ConInsInstructionClick() {
    UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get();
    framework::InstructionsManager* cards = ui ? ui->instMananger.get() : nullptr;
    if (cards && !(cards->gameObject()->activeInHierarchy() && cards->enabled())) cards->ShowNextInstruction();
}

}  // namespace electricCkt
