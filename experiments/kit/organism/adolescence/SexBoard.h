#pragma once
// The sex-determination board (a module's DOSui): the student picks one of the father's sex
// chromosomes (X or Y), then one of the mother's two X chromosomes, and asks for the result; the
// board shows the child the pair makes, a girl for X with X, a boy for Y with X. Four children stand
// on the board; with the board full the next father's pick clears them and play starts again.
//
// A turn's mother's pick is used once: the result needs this turn's pick of both parents (a
// result asked for on the father's pick alone shows no child, rather than one made with an earlier
// turn's mother's chromosome), and a second mother's pick in a turn changes the pick without
// counting another turn (so the board never passes its full count and freezes).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class SexBoard : public engine::Behaviour {
  public:
    // The picks' values: father X 4, Y 6; mother X1 11, X2 12; 0 for none. Their sum names the child.
    int m = 0, f = 0, c = 0;
    int i = 1;      // the turn: 1 to 4, 5 with the board full
    int click = 0;  // 1 from a father's pick until the figures have swapped
    engine::Ref<engine::GameObject> MaleX, MaleY, FemaleX1, FemaleX2;
    engine::Ref<engine::GameObject> girl1, girl2, boy1, boy2;

    void Start() override;
    void Update() override;
    void MaleXclick() { FatherPicks(4); }
    void MaleYclick() { FatherPicks(6); }
    void FemaleX1click() { MotherPicks(11); }
    void FemaleX2click() { MotherPicks(12); }
    void Resultcase();
    void ClickReset();
    // The per-frame step: swaps the father's figures for the mother's after a father's pick, and
    // clears a full board at the next one.
    void Inputcase();
    // The child the sum of two picks makes, or null for a sum that makes none.
    engine::GameObject* ChildOf(int sum) const;

  private:
    void FatherPicks(int value);
    void MotherPicks(int value);
};

}  // namespace kit
