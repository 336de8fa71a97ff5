#pragma once
// Conduction of heat: five rods with a piece of candle wax each over one burner; once all five are
// set and the burner lit, the wax drops from silver, gold, aluminium and iron in that order (never
// from wood) and the burner goes out with the iron. Conduction of electricity: a sample put into
// the circuit's gap lights the bulb as brightly as its material conducts (wood: not at all).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/materials/LabFrame.h"
#include "experiments/chemistry/materials/Malleability.h"

namespace engine {
class Material;
class Mesh;
class ParticleSystem;
class Light;
class Collider;
}  // namespace engine

namespace Materials {

class ConductionOfHeat : public Lab::Thin<ConductionOfHeat, engine::Behaviour, "ConductionOfHeat"> {
  public:
    engine::Ref<engine::GameObject> silverobject, goldObject, aluminiumObject, ironObject, woodObject;
    std::shared_ptr<engine::Mesh> candleBlock, meltedCandle;
    engine::Ref<engine::GameObject> silverCHeatPanel, goldCHeatPanel, aluminiumCHeatPanel, ironCHeatPanel,
        woodCHeatPanel, metalSetPanel;
    engine::Ref<engine::GameObject> silverInstImg, goldInstImg, woodInstImg, ironInstImg, aluminiumInstImg;
    engine::Ref<engine::GameObject> burnerButton;
    std::shared_ptr<engine::Material> burnerONMat, burnerOFFMat;
    engine::Ref<engine::ParticleSystem> burnerGlowPS;
    bool isCHeatSilver = false, isCHeatGold = false, isCHeatAluminium = false, isCHeatIron = false,
         isCHeatWood = false, isBurnerOn = false;
    float dropCount = 0;

    void Start() override;
    void Update() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void ResetCHeat();
    bool AllCandlesSet() const;

    // The heat-bench rod, its candle-set bool, its panel and its flag of a sample (not coal).
    engine::GameObject* Rod(Sample s) const;
    bool& Flag(Sample s);
    engine::GameObject* Panel(Sample s) const;
    static const char* SetBool(Sample s);

  private:
    void OpenFirstRod();
};

class ConductionOfElectricity
    : public Lab::Thin<ConductionOfElectricity, engine::Behaviour, "ConductionOfElectricity"> {
  public:
    engine::Ref<engine::GameObject> bulbGlowLight;
    engine::Ref<engine::Light> bulbHaloLight;
    std::shared_ptr<engine::Material> bulbGlowMat;
    // A glow round the bulb, as wide as the bulb shines: a light alone hardly shows on the bench.
    engine::Ref<engine::GameObject> bulbHaloGlow;
    static float HaloWidth(float intensity) { return 0.065f + 0.025f * intensity; }
    engine::Ref<engine::GameObject> goldCE, silverCE, aluminiumCE, ironCE, woodCE;
    engine::Ref<engine::GameObject> goldCEResetPoS, silverCEResetPoS, aluminiumCEResetPoS, ironCEResetPoS,
        woodCEResetPoS, objectCESetPos, woodCESetPoS;
    std::vector<engine::Ref<engine::GameObject>> cktWires;
    std::shared_ptr<engine::Material> wireMat, wireGoldMat, wireSilverMat, wirealuminiumMat, wireIronMat, wireWoodMat;
    engine::Ref<engine::GameObject> golCEPanel, silverCEPanel, aluminiumCEPanel, ironCEPanel, woodCEPanel;
    // 0 gold, 1 silver, 2 aluminium, 3 iron, 4 wood.
    std::vector<engine::Ref<engine::GameObject>> cElectricityQMark;
    bool isCEGold = false, isCESilver = false, isCEAluminium = false, isCEIron = false, isCEWood = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void ResetCElectricity();
    // Gives every wire of the circuit that material.
    void WireWith(const std::shared_ptr<engine::Material>& m);

    engine::GameObject* Sample_(Sample s) const;
    engine::GameObject* ResetPos(Sample s) const;
    engine::GameObject* GapPos(Sample s) const;
    engine::GameObject* Panel(Sample s) const;
    bool& Flag(Sample s);
    std::shared_ptr<engine::Material> Wire(Sample s) const;

  private:
    void Glow(bool lit, float range, float intensity);
};

}  // namespace Materials
