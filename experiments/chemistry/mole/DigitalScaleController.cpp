/*
 * Writes readings to the scale's display and carries out a press of its zero button. A press
 * counts once the beaker's zeroImage is shown; it then zeroes the display, moves the tour's cards
 * on to the formula and opens the input panel of the substance in use. Show does the writing for
 * any reading, while ResetScaleText reaches the beaker and the substances through moleType.
 */
#include "experiments/chemistry/mole/DigitalScaleController.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/mole/Answers.h"
#include "experiments/chemistry/mole/BeakerController.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/chemistry/mole/MoleType.h"
#include "experiments/chemistry/mole/Substance.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Mole {

void DigitalScaleController::Show(float grams, bool weighed) {
    if (!scaleText) return;
    scaleText->text = ScaleReading(grams);
    scaleText->color = weighed ? kDisplayGreen : kDisplayInk;
}

void DigitalScaleController::ResetScaleText() {
    MoleType* bench = moleType.get();
    BeakerController* beaker = bench ? bench->beakerController.get() : nullptr;
    // Zero tares the beaker standing on the scale: before it is there no substance is being
    // weighed, and an answer panel opened then would belong to none.
    if (!beaker || !kit::Shown(beaker->zeroImage)) {
        engine::Log::Info("The beaker is not on the scale yet");
        return;
    }
    zeroScaleText = 0;
    Show(zeroScaleText, false);
    // Hiding zeroImage also closes the check above, so a second press is refused until the image
    // is shown again.
    kit::Show(beaker->zeroImage, false);
    SetClickable(zeroButton.get(), false);
    Instructions::ShowCard(&Instructions::clickOnZeroInstruction, false);
    Instructions::ShowCard(&Instructions::formulaInstruction, Instructions::Running());
    if (Instructions::Running() && bench) SetClickable(bench->formulaImage.get(), true);
    bool opened = false;
    // The first active substance in this order gets its panel and the search stops, so two panels
    // never open from one press.
    if (bench)
        for (Substance* s : {bench->uraniumController.get(), bench->saltController.get(),
                             bench->sodiumBi_Controller.get(), bench->cobaltController.get(),
                             bench->waterController.get(), bench->ethanolController.get()})
            if (s && s->gameObject()->activeSelf()) {
                kit::Show(s->inputImage, true);
                opened = true;
                break;
            }
    if (!opened) engine::Log::Info("No elements are active");
    // Reported even when no substance was active, since the taring itself is done.
    kit::ReportStep(kZeroScale);
}

}  // namespace Mole
