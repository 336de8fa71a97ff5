#pragma once
// The degrees-of-freedom bench (a lab's DegreeOfFreedomController): one molecule model per molecule
// and kind of motion (at most one shown) and the axis lines X, Y and Z the student clicks.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"

namespace engine {
class Animator;
}

namespace kit::gaslaw {

class AxisLine;

class MoleculeModels : public engine::Behaviour, public PerChannel<MoleculeModels> {
  public:
    std::string bus;
    engine::Ref<engine::GameObject> Monoatomic_Trans, Diatomic_Trans, Diatomic_Roto, Triatomic_trans,
        Triatomic_Roto, Triatomic_vib;
    std::vector<engine::Ref<AxisLine>> Lines;
    std::vector<engine::Ref<engine::Animator>> Atom;
    std::vector<engine::Ref<engine::GameObject>> xyzlines, Otherlines_expectxyz, alllines;

    void Awake() override { Publish(bus, this); }
    void Start() override;
    void Setalldiable();
    void Setwhichatom();
    void LinesClickable(bool on);
    void AxisOutlines(const std::vector<int>& lit);
};

}  // namespace kit::gaslaw
