#pragma once
// Blood pressure with a cuff sphygmomanometer for three patients: the cuff tied, the bulb
// squeezed until the pulse disappears, the pressure let out; where the pulse reappears is the
// systolic pressure, where it disappears again the diastolic.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine
namespace framework {
class LabelsManager;
}

namespace LifeProcesses {

// One patient's column: rise per squeeze and the level that stops it, fall per release tick until
// the systolic level, then until the diastolic level.
struct PressureCase {
    float riseStep, riseLimit, systolicStep, systolicLimit, diastolicStep, diastolicLimit;
};
inline constexpr PressureCase kPressureCases[3] = {{0.0575f, 0.5f, 0.0575f, 0.42f, 0.065f, 0.32f},
                                                   {0.08f, 0.68f, 0.052f, 0.62f, 0.067f, 0.37f},
                                                   {0.05f, 0.45f, 0.0575f, 0.39f, 0.065f, 0.25f}};
// The gauge's reading for a column fill: whole mmHg, truncated.
int GaugeReading(float fill);

class BloodPressureC : public Lab::Thin<BloodPressureC, engine::Behaviour, "BloodPressureC"> {
  public:
    std::vector<engine::Ref<engine::Button>> casesButton;
    std::vector<engine::Ref<engine::GameObject>> cases;
    bool isCaseOne = false, isCaseTwi = false, isCaseThree = false;
    engine::Ref<engine::GameObject> readingPanel, readingButton;
    engine::Ref<engine::RectTransform> measureSteps;
    engine::Ref<engine::Button> quizBP;
    engine::Ref<engine::GameObject> quizPanelBP;

    void Start() override { CaseOne(); }

    void CaseOne() { Choose(0); }
    void CasesTwo() { Choose(1); }
    void CasesThree() { Choose(2); }
    // The selected case, 0 to 2, or -1.
    int SelectedCase() const;
    void SphygnomameterReading();
    void ExitSphygnomameterReading();
    void ExtiStep();
    void QuizBP();
    void ExitQuizBP();
    void ObserveReadingInst();
    void ResetBloodPressure();

  private:
    void Choose(int c);
};

class SphygmomanometerTie : public Lab::Thin<SphygmomanometerTie, engine::Behaviour, "SphygmomanometerTie"> {
  public:
    engine::Ref<engine::Animator> sphymeterAnim, doctorAnim, girlAnim, manAnim, womanAnim;
    bool isShygmoSet = false;
    engine::Ref<framework::LabelsManager> LabelsManager;

    void OnMouseDown() override;
    // Every bool of the cuff, the patients and the doctor cleared.
    void ClearAnimations();
};

class BulbClick : public Lab::Thin<BulbClick, engine::Behaviour, "BulbClick"> {
  public:
    float mercuryLevelIncreament = 0;
    engine::Ref<engine::Image> mercuryLevelImg;
    engine::Ref<engine::GameObject> doctorThink;
    engine::Ref<engine::Text> doctorTText;
    engine::Ref<engine::Text> pressureReadingText;
    engine::Ref<engine::RectTransform> recordSP;
    engine::Ref<engine::Text> recordMessg;
    bool isSystoilicP = false;

    void OnMouseDown() override;
    void MercuryLevelUp();
    void MercuryLevelDown();
    void StopCufRealese();
    void Delay();
    void RealseCuffPressure();
    void ResetColumn();

  private:
    void SetFill(float v);
    bool pumped_ = false;  // squeezed since the cuff was last put away
};

}  // namespace LifeProcesses
