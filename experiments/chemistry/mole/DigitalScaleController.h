#pragma once
// The digital scale of the mass bench: its display and its zero button, which tares the beaker and
// opens the answer panel of the substance being weighed.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace engine {
class Text;
}

namespace Mole {

class MoleType;

class DigitalScaleController
    : public Lab::Thin<DigitalScaleController, engine::Behaviour, "DigitalScaleController"> {
  public:
    engine::Ref<MoleType> moleType;
    engine::Ref<engine::Text> scaleText;
    engine::Ref<engine::GameObject> zeroButton, warningImage;
    float value = 0, zeroScaleText = 0;

    void ResetScaleText();
    // The display: a reading in one decimal, in the display's ink or the weighed mass's green.
    void Show(float grams, bool weighed);
};

}  // namespace Mole
