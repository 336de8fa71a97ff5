#pragma once
// Drops the wax-fixed nails of the heat-conduction apparatus, one per metal, by playing each
// nail's drop state on its own animation controller.
#include <string>

#include "engine/core/Behaviour.h"

namespace framework {

class WaxNailHandler : public engine::Behaviour {
  public:
    void DropNailGold();
    void DropNailSilver();
    void DropNailIron();
    void DropNailAluminium();
    void UpdateSoftBoardText(const std::string& s);
    // The delay is not used: the board changes at once.
    void UpdateSoftBoardText(const std::string& s, float delayInSeconds);
};

}  // namespace framework
