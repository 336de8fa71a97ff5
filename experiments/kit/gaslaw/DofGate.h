#pragma once
// The degrees-of-freedom cards' gate (a lab's Enable_RunSomeMethodIn_Degree): cards 20 to 25.
#include "experiments/kit/gaslaw/CardGate.h"

namespace kit::gaslaw {

class DofGate : public CardGate {
  public:
    DofGate() { defaultWait = 0.5f; }
    void MonoClick();
    void DiaClick();
    void MOnotransClick();
    void autoClickonArrow();
    void TransSubmit();
    void Resett();

  protected:
    Rows Freeing() override;
    Rows Locking() override;

  private:
    void Button(int k, bool on);
    void Axes(bool on);
    void Marker(int shown);
};

}  // namespace kit::gaslaw
