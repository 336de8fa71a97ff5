#pragma once
// The guided tour of the module: one operation per step, each unlocking the one control the student
// uses next (and locking the others) and wiring that control to the following step. The cards'
// texts and Next buttons are the scene's instruction service's. A card that asks for a gesture (a
// zoom, a turn of the camera, a push of the joystick) keeps its Next locked until the student has
// made it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/body_movement/LabFrame.h"

namespace engine {
class Button;
}

namespace Body_Movement {

class BodyMovements_Instructions
    : public Lab::Thin<BodyMovements_Instructions, engine::Behaviour, "BodyMovements_Instructions"> {
  public:
    // The camera view buttons: index 3 the left view, index 1 the front view.
    std::vector<engine::Ref<engine::Button>> _camViewButtons;

    void Ins_Started();
    void NextInstruction();
    engine::Routine InsOneWait();

    void Ins_one();
    void Ins_two();
    void Ins_Three();
    void Ins_Four();
    void Ins_Five();
    void Ins_Six();
    void Ins_Seven();
    void Ins_Seven_1();
    void Ins_Eight();
    void Ins_Nine();
    void Ins_Ten();
    void Ins_Eleven();
    void Ins_Twelve();
    void Ins_Thirteen();
    void Ins_Fourteen();
    void Ins_Fifteen();
    void Ins_Sixteen();
    void Ins_Seventeen();
    void Ins_Eighteen();
    void Ins_Nineteen();
    void Ins_Twenty();
    void Ins_TwentyExtra();
    void Ins_TwentyOne();
    void Ins_TwentyTwo();
    void Ins_TwentyThree();
    void Ins_TwentyFour();
    void Ins_TwentyFive();

    void Update() override;

    // The gesture the current card waits for.
    enum class Gesture { None, Zoom, Orbit, Joystick };
    Gesture Awaited() const { return awaited_; }

  private:
    bool On() const;
    // Adds a step as a listener of a button; gives the listener's id.
    int Wire(engine::Button* button, void (BodyMovements_Instructions::*step)());
    engine::Button* View(size_t i) const;
    int leftViewStep_ = 0, frontViewStep_ = 0;
    // The card's Next stays locked until `gesture` is seen, measured from the camera as it is now.
    void Await(Gesture gesture);
    bool GestureSeen() const;
    Gesture awaited_ = Gesture::None;
    float fovAtStart_ = 0;
    engine::Quaternion turnAtStart_;
};

}  // namespace Body_Movement
