#pragma once
// The carbon dioxide experiment: eleven clicks on the bench's potassium hydroxide, pots, petri
// dish, burner, alcohol, water, dropper and leaves. Each click plays the next clip of the set-up
// ("SeqNum") and the object to click next flashes; the first click starts the eight-hours clock,
// the second burner click runs the timed burning that pales the leaves and recolours the petri
// dish's liquid, the last opens the close-up leaf view. The step counter is the gate: a click acts
// only on the object its step asks for. It records the set-up's poses on its first frame (the
// kit's pose recorder) and puts them back whenever the set-up is hidden.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"
#include "experiments/kit/common/PoseRecorder.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace Nutrients_In_Plants {

class CO2_obj_Click : public Lab::Thin<CO2_obj_Click, kit::PoseRecorder, "CO2_obj_Click"> {
  public:
    // The clickable items by index, and the tag each step's click must hit.
    enum Item { KOH, Pot1, Pot2, PetriDish, Burner, Alcohol, Water, Dropper, Leaves1, Leaves2, kItems };
    static const char* TagOfStep(int step);
    static constexpr int kLastStep = 11;

    int animSeqNum = 1;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::GameObject>> sceneItems;
    engine::Ref<engine::GameObject> burnerSwitch;
    engine::Ref<engine::ParticleSystem> burnerFlame, steam, alcohol, dropperParticle;
    engine::Ref<engine::MeshRenderer> petriLiquid;
    engine::Ref<engine::GameObject> popUp;
    bool isStartTimer = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Called by the set-up's clips.
    void IncrementNumber();
    void EnableHighlightAfterAnim();
    void DisableHighlightWhileAnim();
    void AlcoholPlay() { Play(alcohol); }
    void DropperPlay() { Play(dropperParticle); }
    void GuidanceOff();
    void Delay() { isStartTimer = true; }

    void HighlightFunc(int num, bool isFlashing);
    // All items' flashing off, then `obj`'s on with its box collider (none: all stay off).
    void EnableSpecificHighLight(engine::GameObject* obj);
    void CO2_Text_Show(int num);
    void ResetFunc();
    void PositionReset() { ResetAnimation(); }

    engine::Routine TimerWait();
    engine::Routine BurnerBurning();
    engine::Routine PopUpFunc();

  private:
    engine::GameObject* ItemAt(int i) const;
    void Act(int step);
    void ShowLabelPanel(bool on);
    static void Play(const engine::Ref<engine::ParticleSystem>& p);
    static void Stop(const engine::Ref<engine::ParticleSystem>& p);
};

// A colour of 8-bit channels.
engine::Color Rgba(int r, int g, int b, int a);

}  // namespace Nutrients_In_Plants
