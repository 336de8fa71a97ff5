#pragma once
// Regular and irregular reflection: a lake by a hill and a house, by day or in the evening light,
// its water still (a mirror image of the bank) or wavy (the image breaks up); the ray-diagram panel
// shows regular reflection for still water and diffused reflection for wavy water. The activity
// ends once the student has seen the wavy water and its diagram (opened and closed) in both lights.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/light_tk604/LabFrame.h"

namespace engine {
class Button;
}

namespace Light_TK604 {

class RegularIrregularReflection
    : public Lab::Thin<RegularIrregularReflection, engine::Behaviour, "RegularIrregularReflection"> {
  public:
    // For the two water buttons child 0 marks the water chosen; for every button child 1 is its tour hint.
    engine::Ref<engine::Button> StillWaterBtn, WavyWaterBtn, EveningSceneBtn, DaySceneBtn, RayDiagramBtn,
        ClosePanelBtn;
    engine::Ref<engine::GameObject> Planewater, Wavywater, Day, Evening, Panel, Image_IR, Image_R;
    // What the student has seen, each set once: without the suffix in the evening light, with it by day.
    bool wavyClicked = false, RayDiagramClicked = false, DaySceneClicked = false, closeClicked = false;
    bool wavyClicked2 = false, RayDiagramClicked2 = false, closeClicked2 = false;
    int count = 0;
    int InstructionCount = 0;

    void Start() override;
    void Update() override;
    void SwitchToStillWater();
    void SwitchToWavyWater();
    void SwitchSceneEvening();
    void SwitchSceceDay();
    void ActivateRayDiagram();
    void DeactivateRayDiagram();

    static constexpr char kObjective[] =
        "Browse through real-life scenarios to understand the phenomenon of regular and irregular reflection.\n\n"
        "Understand how the surface of reflecting material plays an important role in the image formed after "
        "reflection.";
    static constexpr char kHeading[] = "Regular & Irregular Reflection";
    static constexpr char kInference[] =
        "Regular reflection is caused by a regular clean surface, however, if the reflecting surface is irregular, "
        "then diffused reflection takes place. Images are formed by regular reflection.";

  private:
    // The light shown now is the day's (the evening can still be chosen).
    bool ByDay() const;
    void NoteWavyWaterShown();
    void Finish();
};

}  // namespace Light_TK604
