#pragma once
// "Petroleum and Natural gas": the sea floor's long animation ("Sea_Ground", with the terrain's
// "Sea_Terrain") runs in chunks up to the milestone the student presses; the timeline slider (0 to
// 12, whole numbers) follows it, and at 2, 4, 6, 8, 10 and 12 the title and the two gauges change.
// At 8 the petroleum conclusion rises, at 12 the natural gas one.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/coal_petroleum/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Slider;
}  // namespace engine

namespace coal_petroleum {

extern const char* const kPetroleumConclusion;
extern const char* const kNaturalGasConclusion;
// The titles the two conclusions give the activity.
extern const char* const kPetroleumTitle;
extern const char* const kNaturalGasTitle;

// One row of the stage table: the title ("" leaves it) and the two needles' angles about z.
struct SeaStage {
    int value;
    const char* title;
    float temperature, pressure;
};
// The stage at a slider value (2, 4, ... 12), or null.
const SeaStage* StageAt(float sliderValue);

class Petroleum_NaturalGas : public Lab::Thin<Petroleum_NaturalGas, engine::Behaviour, "Petroleum_NaturalGas"> {
  public:
    engine::Ref<engine::GameObject> Ground, Tarain;
    // The sea's fish swimming (its animator): stopped where they are when they die.
    engine::Ref<engine::GameObject> school;
    engine::Ref<engine::Slider> slider;
    bool pause = true;
    float milestone = 0;
    float clickedmilestonestore = 0;
    engine::Ref<engine::GameObject> Tempneedle, pressureneedle;
    bool doonce = false, doonce1 = false, doonce2 = false;
    engine::Ref<engine::GameObject> Popup;
    std::vector<engine::Ref<engine::Button>> milestones;
    bool showlabelclicked = false;
    // The activity's screen controls, shown while this copy runs.
    engine::Ref<engine::GameObject> panel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    void Setmilestone(float a);
    void ConclutionMe();
    void ConclutionMe1();
    void settextinInfo();
    void Inforeset() {}

  private:
    engine::Animator* Floor() const;
    engine::Animator* Terrain() const;
    void Needles(float temperature, float pressure);
    void Conclude(const char* title, const char* text);
    void ResetImages();
    engine::Routine EndWatcher();
};

// The tour's short texts of the petroleum timeline: each unlocks its milestone button.
class infotextseacontroller : public Lab::Thin<infotextseacontroller, engine::Behaviour, "infotextseacontroller"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Sequence;
    int Count = 0;
    std::vector<engine::Ref<engine::Button>> milestone;
    engine::Ref<engine::GameObject> Guid3;
    engine::Ref<engine::Button> present;

    void OnEnable() override;
    void OnDisable() override;
    void Addcount();
    void nextInfotext(int a);
    void lastone();

  private:
    engine::Routine ShowNext(int a);
};

}  // namespace coal_petroleum
