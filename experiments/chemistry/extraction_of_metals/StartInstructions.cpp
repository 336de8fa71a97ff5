/*
 * Tells whether the lab's inference panel exists with both UP and FirstClick set.
 */
#include "experiments/chemistry/extraction_of_metals/StartInstructions.h"

namespace ExtractionOfMetals {

bool StartInstructions::InferenceUp() const {
    auto* inference = InferencePanelSetText::instance.get();
    return inference && inference->UP && inference->FirstClick;
}

}  // namespace ExtractionOfMetals
