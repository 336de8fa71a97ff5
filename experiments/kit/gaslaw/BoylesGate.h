#pragma once
// The Boyle's law cards' gate (a lab's Enable_RunSomeMethodIn_Boyles): cards 26 to 34.
#include "experiments/kit/gaslaw/CardGate.h"

namespace engine {
class Button;
}

namespace kit::gaslaw {

class BoylesGate : public CardGate {
  public:
    engine::Ref<engine::GameObject> Child;
    engine::Ref<engine::Button> Ideal, Boyls;

    void Clicked05();
    void beakerClick();
    void UparrowClick();
    void SubmitPress();
    void TakeReadingClick();
    // Fills the table for the student with readings the activity takes itself at Δh 0 to 3.
    void AddFivedatinTable();
    void PlotgraphClick();
    void Resett() {}

  protected:
    Rows Freeing() override;
    Rows Locking() override;

  private:
    void Control(int k, bool on);
    void Arrows(bool up, bool down);
    void BeakerClickable(bool on);
};

}  // namespace kit::gaslaw
