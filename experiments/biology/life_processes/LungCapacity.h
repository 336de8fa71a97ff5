#pragma once
// Lung capacity: five people (a child, a man, a woman, a man with asthma, an old man with
// tuberculosis) blow out air three times; a bar per person fills to that person's capacity.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Slider;
class Text;
}  // namespace engine

namespace LifeProcesses {

// The per-cent text of a bar: "90 %" for a value of 9.
std::string LungPercent(float sliderValue);

class LungCapacityC : public Lab::Thin<LungCapacityC, engine::Behaviour, "LungCapacityC"> {
  public:
    // Per person (child, man, woman, man with asthma, old man with tuberculosis): fill added per
    // physics step and the cap.
    static constexpr float kStep[5] = {0.04f, 0.0445f, 0.0265f, 0.022f, 0.0175f};
    static constexpr float kCap[5] = {9, 10, 6, 5, 4};

    engine::Ref<engine::Button> blowAirB;
    engine::Ref<engine::Text> blowCountText;
    std::vector<engine::Ref<engine::Slider>> lungCapacitySlider;
    std::vector<engine::Ref<engine::Text>> perceText;
    engine::Ref<engine::Animator> childAnim, manAnim, womanAnim, asthmaMAnim, oldTBMAnim;
    std::vector<engine::Ref<engine::GameObject>> balloon, balloonMouth;
    int blowCount = 0;
    float tempChild = 0, tempMan = 0, tempWoman = 0, tempAsthama = 0, tempTb = 0;
    bool isAirBlowS = false;
    bool isReset = false;

    void FixedUpdate() override;

    void BlowAir();
    void AirBlowStarted();
    void DelayBLowButton();
    void ResetLungCapacity();
    void ResetLungDelay() { isReset = false; }

  private:
    float* Fill(int person);
    std::vector<engine::Animator*> Figures() const;
};

// On the child's animated figure: the moments of its blow.
class ChildLungC : public Lab::Thin<ChildLungC, engine::Behaviour, "ChildLungC"> {
  public:
    void EanableAirBlow();
    void EnableBlowInteractability();
    void ButtonInteractibility();
};

}  // namespace LifeProcesses
