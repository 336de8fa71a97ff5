#pragma once
// Vegetative propagation three ways: a new plant from a leaf, from a potato (a stem) and from a sweet
// potato (a root). A click on the bench starts the growth of the set-up on show; once its new shoot
// is out, a click opens the grown plant's model.
#include <vector>

#include "experiments/biology/modes_of_reproduction/Activity.h"
#include "experiments/biology/modes_of_reproduction/LabFrame.h"

namespace engine {
class BoxCollider;
}

namespace Modes_Of_Reproduction {

class VegitativePropogation : public Lab::Thin<VegitativePropogation, Activity, "VegitativePropogation"> {
  public:
    engine::Ref<engine::GameObject> leafSetup, stemSetup, rootSetup;
    engine::Ref<engine::Animator> leaf, stem, root;
    engine::Ref<engine::BoxCollider> bropleaf, potato, sweetPotato;
    engine::Ref<engine::GameObject> newLeaf, newPotato, newSweetPotato;
    Objects leafModel, stemModel, rootModel;
    engine::Ref<AnimationReset> resetAnimLeaf, resetAnimPotato, resetAnimSweetPotato;
    Objects childTabs, titles;
    engine::Ref<engine::GameObject> labelsBtn;
    std::vector<engine::Ref<engine::MeshOutline>> highlights;

    void Update() override;
    void OnClickLeaf();
    void OnClickStem();
    void OnClickRoot();
    void GoBack();
    void ResetVegetativePropogation();
    void ActivateLeaf();
    void ActivateStem();
    void ActivateRoot();
    void Leaf();
    void Stem();
    void Root();

  private:
    void Enter(int which);
    void Grow(int which);
    void Shoot(int which);
    void Model(int which);
};

}  // namespace Modes_Of_Reproduction
