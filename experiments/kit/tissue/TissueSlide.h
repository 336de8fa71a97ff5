#pragma once
// A glass slide of a tissue sample on the bench: a press plays its slide animation (its animator's
// bool) and 2 s later shows its eye button, which opens the sample's microscope view. The simple
// samples keep the pose they were made in and go back to it, animator off, when returned; the
// lighter complex slides keep none.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/tissue/InstructionHooks.h"

namespace engine {
class Animator;
}

namespace kit {

// What one slide class does: its animator's bool, whether it keeps a rest pose (and switches its
// animator), and whether its press advances the instructions.
struct SlideKind {
    const char* animatorBool;
    bool keepsRestPose;
    bool advancesInstructions;
};

namespace slides {
inline constexpr SlideKind kSample1{"Sample1", true, true};
inline constexpr SlideKind kSample2{"Sample2", true, false};
inline constexpr SlideKind kSample3{"Sample3", true, false};
inline constexpr SlideKind kSample4{"Sample4", true, true};
inline constexpr SlideKind kSample5{"Sample5", true, false};
inline constexpr SlideKind kComplex1{"sample1_complex", false, false};
inline constexpr SlideKind kComplex2{"sample2_complex", false, false};
}  // namespace slides

class TissueSlide : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> eyeButton;
    engine::Ref<InstructionHook> instructionHook;  // may be unset
    engine::Vector3 initPosition, initRotation;        // local, noted when the slide is made
    // Declared by the first sample's class for the scene; nothing reads them.
    std::vector<engine::Ref<engine::GameObject>> samples, EyeButtons;
    bool transitionalTissue = false;
    float eyeButtonDelay = 2;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    // The start without the instruction hook.
    void SetSlideTransition();
    engine::Routine EyeButton();
    // Back to rest; the eye button stays as it is (the back button hides it).
    void returnSample1();

    const SlideKind& kind() const { return kind_; }
    bool started() const;
    engine::Animator* animator() const { return anim_.get(); }

  protected:
    // Each slide class of a frame names its kind in its constructor.
    void UseKind(const SlideKind& kind) { kind_ = kind; }

  private:
    engine::Animator* Anim();
    void RecordRest();
    bool restRecorded_ = false;
    SlideKind kind_ = slides::kSample1;
    engine::Ref<engine::Animator> anim_;
};

}  // namespace kit
