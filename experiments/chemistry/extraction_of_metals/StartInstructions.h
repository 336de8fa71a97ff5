#pragma once
// The kit's message panel under this module's name, held back while this lab's inference panel is up.
#include "experiments/chemistry/extraction_of_metals/LabFrame.h"
#include "experiments/kit/panels/StartInstructions.h"

namespace ExtractionOfMetals {

class StartInstructions : public Lab::Thin<StartInstructions, kit::StartInstructions, "StartInstructions"> {
  protected:
    const kit::InferencePanel* Inference() const override { return InferencePanelSetText::instance.get(); }
};

}  // namespace ExtractionOfMetals
