#pragma once
// The platinum wire on its handle: a press dips its loop in the selected salt (its animation, whose
// end calls SaltCollected), "Hold in flame" puts the loop in the burner's flame and runs the flame
// routine, in which the salt's colour shows for nine seconds.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace FlameTest {

class WireController : public Lab::Thin<WireController, engine::Behaviour, "WireController"> {
  public:
    engine::Ref<engine::GameObject> salts;            // the salt on the loop
    engine::Ref<engine::GameObject> clickHereButton;  // "Hold in flame"
    engine::Vector3 wirePos;                          // its local pose on its first frame
    engine::Quaternion wireRot;
    engine::Ref<engine::GameObject> infoText;
    engine::Ref<engine::GameObject> resetPopUp;

    // The loop in the flame (local to the wire's holder).
    static constexpr engine::Vector3 kInFlamePosition{-6.279f, 2.525f, 2.336f};
    static constexpr engine::Vector3 kInFlameEuler{0, 180, 90};

    void Start() override;
    void OnMouseDown() override;
    void SaltCollected();
    void OnClickHere();
    engine::Routine FlameTest();
    // Back to its first pose, the dip rewound and off, nothing on the loop (resets and next question).
    void PutBack();
};

}  // namespace FlameTest
