#pragma once
// The angle check: the five angles the student typed (i, r1, r2, e, the deviation), each judged as
// text against the board's angle in whole degrees, one degree either way; the field turns green or
// red and the panel of correct values shows the board's angles.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/prism/LabFrame.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Prism {

// Whether `typed` is the board's angle `board` (a number as the board writes it) to the whole degree,
// or one degree off: the texts of |board| rounded, plus one and minus one, without decimals. A board
// angle that is not a number accepts nothing.
bool AngleAccepted(const std::string& typed, const std::string& board);

// A judged field's green and red: light enough that the typed digits stay readable on them.
inline constexpr engine::Color kRightField{0.6f, 0.93f, 0.6f, 1}, kWrongField{1.f, 0.66f, 0.62f, 1};

class CheckAngleValues : public Lab::Thin<CheckAngleValues, engine::Behaviour, "CheckAngleValues"> {
  public:
    engine::Ref<engine::InputField> iField, r1Field, r2Field, eField, dField;
    engine::Ref<engine::Text> resultString;
    engine::Ref<engine::GameObject> CorrectedFields, CheckAnswersBtn;

    void Start() override;
    void CheckAngles();
    void CloseButton();

  private:
    engine::Coroutine alert_;
};

}  // namespace Prism
