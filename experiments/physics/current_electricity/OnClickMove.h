#pragma once
// A piece of the V-I circuit ("START": battery, ammeter, voltmeter) or a stand it goes on ("END"):
// a press selects it for the placement controller above it; a piece landing on its stand reports
// its guidance step by its name.
#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class OnClickMove : public Lab::Thin<OnClickMove, engine::Behaviour, "OnClickMove"> {
  public:
    std::string TAG;
    bool Placed = false;
    engine::Ref<engine::Transform> CurrentPlacementHolder;

    void Start() override { Placed = false; }
    void OnMouseDown() override { Press(); }
    void Press();
    // The controller moved this piece onto a stand.
    void ReportLanded() const;
};

}  // namespace CurrentElectricity
