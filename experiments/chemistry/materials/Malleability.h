#pragma once
// The malleability bench: a sample block set under a mechanical hammer that falls and rises; each
// counted blow flattens a metal a little more, wood and coal break at the first. Fifteen counted
// blows end the test and uncover the sample's question image on the compare panel.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace Materials {

// The six samples of the malleability and the other physical benches, in the order of the
// malleability question images.
enum class Sample { Gold, Silver, Iron, Aluminium, Wood, Coal };

class MalleabilityController
    : public Lab::Thin<MalleabilityController, engine::Behaviour, "MalleabilityController"> {
  public:
    engine::Ref<engine::GameObject> goldBlock, silverBlock, ironBlock, aluminiumBlock, woodBlock, coalBlock;
    engine::Ref<engine::GameObject> goldSetPos, silverSetPos, ironSetPos, aluminiumSetPos, woodSetPos, coalSetPos;
    engine::Ref<engine::GameObject> goldResetPos, silverResetPos, ironResetPos, aluminiumResetPos, woodResetPos,
        coalResetPos;
    engine::Ref<engine::GameObject> woodFracture, coalFracture;
    engine::Ref<engine::GameObject> hControllerButton_ON, hControllerButton_OFF;
    float hammerSpeed = 5;
    engine::Ref<engine::GameObject> hammerBHoverPanel, hammerCMssg, hammerMovementStopPanel;
    std::vector<engine::Ref<engine::GameObject>> metalQuetionImages;
    engine::Ref<engine::GameObject> goldMPanel, silverMPanel, ironMPanel, aluminiumMPanel, woodMpanel, coalMPanel;
    bool isMGold = false, isMSilver = false, isMIron = false, isMAluminium = false, isMWood = false, isMCoal = false;

    void Start() override;
    void ResetMetalPosition();
    void GoldTestClick();

    // The chosen sample, if any.
    bool Chosen(Sample& out) const;
    bool AnyChosen() const;
    bool& Flag(Sample s);
    engine::GameObject* Block(Sample s) const;
    engine::GameObject* SetPos(Sample s) const;
    engine::GameObject* ResetPos(Sample s) const;
    engine::GameObject* Panel(Sample s) const;
};

class HammerController : public Lab::Thin<HammerController, engine::Behaviour, "HammerController"> {
  public:
    engine::Ref<engine::GameObject> hammerObject, hammerStartPos;
    engine::Ref<engine::Rigidbody> hammerRb;
    bool isHammerStart = false;
    int hammerCount = 0;
    engine::Ref<engine::AudioSource> hammerHitClip;
    std::shared_ptr<engine::AudioClip> metalAudio, breakAudio;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;

    void MoveHammerDown();
    void MoveHammerUp();
    void StopHammerMovment();
    // The start control's click.
    void StartHammer();

  private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void Break(engine::GameObject* block, engine::GameObject* fracture);
};

// The start control, a switch on the hammer's frame.
class StartHammerMovement : public Lab::Thin<StartHammerMovement, engine::Behaviour, "StartHammerMovement"> {
  public:
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
};

// The stop control beside it.
class StopHammerMovement : public Lab::Thin<StopHammerMovement, engine::Behaviour, "StopHammerMovement"> {
  public:
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
};

}  // namespace Materials
