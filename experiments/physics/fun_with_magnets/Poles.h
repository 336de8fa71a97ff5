#pragma once
// Poles of a magnet: the bar magnet dips into a heap of pins and comes up with most of them at its
// two ends.
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace funWithMagnets {

class BarMagnetController : public Lab::Thin<BarMagnetController, engine::Behaviour, "BarMagnetController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> s_Pins, n_Pins;
    std::vector<engine::Ref<engine::GameObject>> n_Pos, s_Pos;  // where the pins end at each pole
    engine::Ref<engine::GameObject> inference, resetPopUp, hand;
    engine::Ref<engine::GameObject> heap;  // the dip's lowest point, over the heap of pins
    bool animating = false;

    void Start() override;
    void OnMouseDown() override;
    void MoveMagnet();
    void ShowInstructions();
    void ChangePinPosition();
    void ShowInference();
    void EnableResetPopUp();
    void ResetProperties();

  private:
    engine::Routine Dip();
    Poses start_;
};

class PolesOfMagnetManager : public Lab::Thin<PolesOfMagnetManager, Panel, "PolesOfMagnetManager"> {
  public:
    engine::Ref<engine::GameObject> handImageGameObject, resetExperimentGameObject, tableCollider;
    engine::Ref<BarMagnetController> barMagnet;
    engine::Ref<engine::GameObject> conceptSubTabs;

    void Shown() override;
    void Hidden() override;
    void Enter() override { OnClickPolesOfMagnet(); }
    void OnClickPolesOfMagnet();
    void ResetExperiment();
    void GuidedAfterRestart() override;
};

}  // namespace funWithMagnets
