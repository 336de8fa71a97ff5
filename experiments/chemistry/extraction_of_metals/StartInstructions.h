#pragma once
// The message panel that tells the student what to do next: the kit's instruction panel, whose
// message slides in once the inference panel is down (and after the given delay).
#include <string>

#include "experiments/kit/panels/InstructionPanel.h"
#include "experiments/chemistry/extraction_of_metals/LabFrame.h"

namespace ExtractionOfMetals {

class StartInstructions : public Lab::Thin<StartInstructions, kit::InstructionPanel, "StartInstructions"> {
  protected:
    // A message waits while the inference panel is up with content.
    bool InferenceUp() const override;
};

}  // namespace ExtractionOfMetals
