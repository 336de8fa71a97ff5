#pragma once
// The material samples: one component per material on each of its clickable objects (its
// malleability block, ductility rod, heat-bench rod and circuit block). Hovering shows the sample's
// panel of the active activity, a click chooses the sample there. One implementation; each
// material's row of the members' table says which bench objects are its own.
#include "engine/core/Behaviour.h"
#include "experiments/chemistry/materials/LabFrame.h"
#include "experiments/chemistry/materials/Malleability.h"

namespace Materials {

class MaterialSample : public engine::Behaviour {
  public:
    float scaleC = 0;  // the flattening accumulator (goldScaleC ... aluminiumScaleC)

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

    // One flattening step of this material's block (a metal's GoldScaleChange ...).
    void ScaleChange();
    // The click, for whichever physical activity is active (the tour's candles call it too).
    void Click();
    // The material's flattening increment per counted blow (0 for wood and coal).
    static float Increment(Sample s);

  protected:
    Sample sample_ = Sample::Gold;  // set by each material's constructor

  private:
    void ClickMalleability();
    void ClickDuctility();
    void ClickCircuit();
    void ClickHeat();
};

class GoldControllerScript : public Lab::Thin<GoldControllerScript, MaterialSample, "GoldControllerScript"> {
  public:
    void GoldScaleChange() { ScaleChange(); }
    void EnableWoodCollider();
    void GoldRodDuctilityEvent() {}
};
class SilverController : public Lab::Thin<SilverController, MaterialSample, "SilverController"> {
  public:
    SilverController() { sample_ = Sample::Silver; }
    void SilverScaleChange() { ScaleChange(); }
    void EnableGoldColliderHeat();
};
class IronController : public Lab::Thin<IronController, MaterialSample, "IronController"> {
  public:
    IronController() { sample_ = Sample::Iron; }
    void IronScaleChange() { ScaleChange(); }
    void EnableAluminiumCollider();
};
class AluminiumController : public Lab::Thin<AluminiumController, MaterialSample, "AluminiumController"> {
  public:
    AluminiumController() { sample_ = Sample::Aluminium; }
    void AluminiumScaleChange() { ScaleChange(); }
};
class WoodController : public Lab::Thin<WoodController, MaterialSample, "WoodController"> {
  public:
    WoodController() { sample_ = Sample::Wood; }
    void EnableIronCollider();
};
class CoalController : public Lab::Thin<CoalController, MaterialSample, "CoalController"> {
  public:
    CoalController() { sample_ = Sample::Coal; }
};

}  // namespace Materials
