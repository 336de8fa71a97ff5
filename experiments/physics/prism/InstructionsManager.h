#pragma once
// The instruction cards: two decks the student pages through with Next. Opening a deck puts the
// bench into the refraction experiment at the simulation's camera; paging past the refraction
// cards (after the card `lastRefractionCard`) puts it into the dispersion experiment.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/prism/LabFrame.h"

namespace Prism {

class InstructionsManager : public Lab::Thin<InstructionsManager, engine::Behaviour, "InstructionsManager"> {
  public:
    engine::Ref<engine::GameObject> bg, stopPanel;
    std::vector<engine::Ref<engine::GameObject>> firstIns, secondIns;
    bool _ifFirst = true;
    int _index = 0;
    int lastRefractionCard = 11;

    void StartIns(bool ifFirst);
    void Next();
    void StopIns();
    bool open() const { return open_; }

  private:
    std::vector<engine::Ref<engine::GameObject>>& Deck() { return _ifFirst ? firstIns : secondIns; }
    bool open_ = false;
};

}  // namespace Prism
