#pragma once
// A gas-law tab's bench: as it opens it writes its objective on the board ("BackBoardText") and,
// while it is shown, keeps the guidance's side hint away (the guidance's steps are the V-I bench's
// and the metre bridge's, which would name a battery or a jockey this bench does not have). Put
// away, it gives the side hint back at the step the student had reached.
#include <string>

#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class GasLawTab : public Lab::Thin<GasLawTab, engine::Behaviour, "GasLawTab"> {
  public:
    std::string objective;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool hidHint_ = false;  // this tab put a shown side hint away
};

}  // namespace CurrentElectricity
