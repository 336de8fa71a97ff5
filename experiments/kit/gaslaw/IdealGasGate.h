/*
 * Supplies CardGate with the ideal gas tables through its overrides, and offers public actions
 * that act on the same bus.
 */
#pragma once
// The ideal gas cards' gate (a lab's EnableSomemethod_Ideal): cards 8 to 18.
#include "experiments/kit/gaslaw/CardGate.h"

namespace kit::gaslaw {

class IdealGasGate : public CardGate {
  public:
    IdealGasGate() { defaultWait = 0.2f; }
    void MoleculesFree();
    void TempClick();
    void VolumeUp();
    void lidopen();
    void Heatclick();
    void CoolClick();
    void OffClick();
    void Play_PauseClick();
    void TempZero();
    void Graph();
    // This and the next two only ever free their button; locking is left to the tables.
    void HeatButonoff() { Entry(4, true); }
    void OffButonoff() { Entry(5, true); }
    void ColdButonoff() { Entry(6, true); }
    void Resett();

  protected:
    Rows Freeing() override;
    Rows Locking() override;
    void BeforeLocking() override;

  private:
    // Inside the class this name hides the free Entry template, which therefore has to be called
    // as gaslaw::Entry.
    void Entry(int k, bool on);
    void Entries(std::initializer_list<int> ks, bool on);
    void Knob(bool on);
    void Door(bool on);
};

}  // namespace kit::gaslaw
