#pragma once
// The hall: a character shouts in a hall whose size the student changes with a slider and whose
// walls, floor, stage and ceiling take one of three materials (steel, concrete, curtains of
// fabric). The shout is heard through a reverberation zone: its reach (shown by a needle meter)
// falls with the hall's size and with a softer material, and its ringing dies away sooner on soft
// walls.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/reflection_of_sound/LabFrame.h"

namespace engine {
class AudioReverbZone;
class AudioSource;
class Collider;
class Slider;
class Text;
}  // namespace engine

namespace ReflectionOfSound {

class HallSizeChange : public Lab::Thin<HallSizeChange, engine::Behaviour, "HallSizeChange"> {
  public:
    engine::Ref<engine::Text> hallDistanceText;
    engine::Ref<engine::Slider> hallDSlider;
    engine::Ref<engine::GameObject> needle;
    engine::Ref<engine::Text> reachText;  // the meter's reading in words
    float hallStartD = 5;
    float reverbValue = 200;
    float aLow = 135, aHigh = -135, bLow = 30, bHigh = 300;
    float needleRotValue = 0;
    float wallStart = 9;  // the movable walls' distance from the hall's middle at size 0
    engine::Ref<engine::GameObject> sizeChangableWall_Right, sizeChangableWall_Left, sizeChangableWall_Back,
        sizeChangableWall_Front;
    // The ceiling and floor widen with the walls.
    std::vector<engine::Ref<engine::GameObject>> widening;
    engine::Ref<engine::AudioReverbZone> audioReverb;

    void Start() override;
    void ChangeHallSize(int ignored);
    int Step() const;
    // The zone's reach for the chosen material and the hall's size, and the needle with it.
    void ApplyReach();
};

class HallWallTypes : public Lab::Thin<HallWallTypes, engine::Behaviour, "HallWallTypes"> {
  public:
    // What takes the material's colours: the walls, the floor, the stage, the ceiling.
    std::vector<engine::Ref<engine::GameObject>> wallObjects;
    engine::Ref<engine::GameObject> floorObject, stage, ceiling;
    engine::Ref<engine::GameObject> woodPanels, woodPanelLeft;  // the curtains, shown with fabric
    engine::Ref<engine::GameObject> steelMatButton, curtainButton, concreteButton;
    engine::Color steelWall{0.72f, 0.76f, 0.8f, 1}, concreteWall{0.62f, 0.6f, 0.56f, 1}, fabricWall{0.55f, 0.14f, 0.16f, 1};
    engine::Color steelFloor{0.85f, 0.86f, 0.88f, 1}, concreteFloor{0.5f, 0.5f, 0.48f, 1}, fabricFloor{0.45f, 0.12f, 0.14f, 1};
    engine::Color clickButton{0.98f, 0.78f, 0.25f, 1}, unClickButton{1, 1, 1, 1};
    float reverbValueShiny = 200, reverbValueconcrete = 100, reverbValueFabric = 50;
    // Seconds the hall rings for with each material: hard walls give the sound back, soft ones take it.
    float decaySteel = 2.6f, decayConcrete = 1.5f, decayFabric = 0.35f;
    bool isSteelWall = false, isConcreteWall = false, isFabricWall = false;
    engine::Ref<engine::Text> materialText;  // the chosen walls in words

    void Start() override;
    void SteelSelected();
    void ConcreteSelected();
    void FabricSelected();
    void DisableAllSelected();
    void ContextualHelp();

  private:
    void Apply(bool& flag, engine::Color wall, engine::Color floor, engine::GameObject* button, float value,
               float decay, const char* words);
};

class ReverberationCharacterYelling
    : public Lab::Thin<ReverberationCharacterYelling, engine::Behaviour, "ReverberationCharacterYelling"> {
  public:
    engine::Ref<engine::GameObject> charactorRevb;
    engine::Ref<engine::GameObject> shoutPose;  // arms up while it shouts
    engine::Ref<engine::AudioSource> characterYellAudio;
    engine::Ref<engine::GameObject> startShoutMessege;

    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void StartSound();
    void EndPose();
    void ResetReverberation();
    void SetPressable(bool on);
};

}  // namespace ReflectionOfSound
