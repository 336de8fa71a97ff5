#pragma once
// Nutrition in animals: the module's name, and the colour cue its clickable apparatus share.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Animator;
class Collider;
class Renderer;
}  // namespace engine

namespace NutrientsAnimal {

inline constexpr char kModule[] = "NutrientsAnimal";
using Lab = kit::Module<kModule>;

inline constexpr engine::Color kCyan{0, 1, 1, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};

// What a clickable piece of apparatus shows while it waits for the student: its material turns
// cyan for 0.3 s, back to its own colour for 0.3 s, and round again. One cycle runs at a time.
class BlinkingPart : public Lab::Thin<BlinkingPart, engine::Behaviour, "BlinkingPart"> {
  public:
    engine::Ref<engine::Renderer> rendererd;  // the piece's look (its own renderer when the scene names none)
    engine::Color startcolor = engine::Color::white();
    engine::Ref<engine::Animator> AnimationControler;
    int AnimationParameterOnClick = 1;
    int n = 0;
    bool Highlight = false, IsOn = false;

    void Awake() override;
    engine::Color Colour() const;
    void Colour(engine::Color c);
    void ReadStartColour() { startcolor = Colour(); }
    // Starts the blinking, or starts it again from cyan when it runs already.
    void StartBlinking();
    void StopBlinking();
    bool Blinking() const { return blink_.IsRunning(); }
    engine::Routine Blink();

  protected:
    // Called as each cycle ends (after the 0.3 s of its own colour).
    virtual void BlinkCycleEnded() {}
    engine::Coroutine blink_;
};

// The colour of a renderer's own material (`otherwise` without one), and setting it.
engine::Color ColourOf(const engine::Ref<engine::Renderer>& r, engine::Color otherwise);
void SetColour(const engine::Ref<engine::Renderer>& r, engine::Color c);

// "con" of an animator (nothing without one).
void SetCon(const engine::Ref<engine::Animator>& a, int value, const char* parameter = "con");
int ConOf(const engine::Ref<engine::Animator>& a, const char* parameter = "con");
void EnableCollider(const engine::Ref<engine::Collider>& c, bool on);

}  // namespace NutrientsAnimal
