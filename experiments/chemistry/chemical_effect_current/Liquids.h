#pragma once
// The liquid bench: eleven beakers round a centre beaker with a tap. A pressed beaker pours into the
// centre beaker, which recognises the liquid by the tag of what enters it and sets its look, caption
// and result (it conducts: the bulb and the LED light, the compass needle turns; weakly: only the
// LED glows; not at all). Salt from the spoon dissolved in a liquid that does not conduct fully
// brightens the lights step by step. The tap drains the beaker before the next liquid; the
// information table lies over the bench while it is open.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/chemical_effect_current/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Collider;
class BoxCollider;
class Light;
class Material;
class ParticleSystem;
class Text;
}  // namespace engine

namespace ChemicalEffectCurrent {

// How well a liquid conducts.
enum class Conducts { Fully, Weakly, Not };

struct LiquidRow {
    const char* tag;
    const char* caption;
    float cloudiness;
    Conducts result;
    bool showsNeedleP;  // mCompassNeedleP shown (the liquids that do not conduct fully)
};
inline constexpr int kLiquids = 11;
const LiquidRow& LiquidAt(int k);
// The index of a liquid's tag, or -1.
int LiquidOfTag(const std::string& tag);

inline constexpr char kElectrodeTag[] = "CEffect_Electrode";
inline constexpr char kSaltTag[] = "CEffect_SpoonNaCl";

class LiquidConductionOfElectricity
    : public Lab::Thin<LiquidConductionOfElectricity, engine::Behaviour, "LiquidConductionOfElectricity"> {
  public:
    engine::Ref<engine::GameObject> centerBeakerWater, centerBTopWater, cLiquidAdd, cLiquidRemove;
    engine::Ref<engine::Collider> centerBCol;
    std::shared_ptr<engine::Material> clearFluid;
    engine::Ref<engine::GameObject> tapKnob, tapOriginalRot, tapChangeRot;
    engine::Ref<engine::Button> tapOpenB;
    std::vector<engine::Ref<engine::GameObject>> drainMssge;
    std::vector<engine::Ref<engine::Collider>> beakersCol;
    std::vector<engine::Ref<engine::Animator>> beakerAnim;
    std::vector<engine::Ref<engine::ParticleSystem>> fluids;
    engine::Ref<engine::GameObject> saltPlate, spoon, spoonArrowAnim;
    engine::Ref<engine::Animator> stirrerAnim;
    engine::Ref<engine::Light> ledLight, bulbLight;
    engine::Ref<engine::GameObject> ledGlowObject, bulbGlowObject, ledGlow, bulbGlow, mCompassNeedle, mCompassNeedleP,
        cktGlow;
    engine::Ref<engine::Text> beakerSolText;
    engine::Ref<engine::GameObject> infoTable, infoB;
    // The body and top materials, in the liquids' order.
    std::shared_ptr<engine::Material> lemonJuice, lemonJuiceTop, tapWater, tapWaterTop, vegetableOil, vegetableOilTop,
        milk, milkTop, vinegar, vinegarToP, distilledWater, distilledWaterTOp, nacl, naclTop, sugar, sugarTop, honey,
        honeyTop, acid, acidTOp, alcohol, alcoholTOP;
    float needleRotSpeed = 15;
    bool isWaterRemove = false, isElectrodeReady = false, isElectrodeInBeaker = false, isInfoT = false;

    // The full light values of the LED and the bulb.
    static constexpr float _ledIValue = 14, _ledRValue = 0.17f, _bulbIValue = 20, _bulbRValue = 0.25f;
    // The level from which the tap may be opened (the body's local y).
    static constexpr float kDrainLevel = -0.15f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void CenterWaterRemove();
    void InfoClick();
    void StopAllParticle();
    void SaltDissolve();

    // The poured liquid (-1 while the centre beaker holds none).
    int poured = -1;


  private:
    void LiquidEntered(int k);
    void ShowResult(const LiquidRow& row);
    void ShowCaption(const std::string& said);
    std::shared_ptr<engine::Material> BodyOf(int k) const;
    std::shared_ptr<engine::Material> TopOf(int k) const;
};

// A beaker of liquid on the bench: its panel under the pointer, a press pours it into the centre
// beaker (its animation calls the five events below).
class BeakerMouseOver : public Lab::Thin<BeakerMouseOver, engine::Behaviour, "BeakerMouseOver"> {
  public:
    engine::Ref<engine::GameObject> beakerPanel, beaker;
    engine::Ref<engine::ParticleSystem> fluid;
    static bool isVineagerContextualHelpHidden, isMilkContextualHelpHidden;

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void EnableFluid();
    void DisableFluid();
    void CenterBeakerWaterAdd();
    void CenterBeakerWaterRemove();
    void ElectrodMoveStart();
};

// The spoon of salt: pressed once the electrodes are in the liquid, it tips and the salt falls in.
class SpoonPickUpAddDrop : public Lab::Thin<SpoonPickUpAddDrop, engine::Behaviour, "SpoonPickUpAddDrop"> {
  public:
    engine::Ref<engine::GameObject> naClSubstance, naClBeakerPos, naclPlatePos;
    engine::Ref<engine::Animator> spoonAnim;
    engine::Ref<engine::GameObject> spoonDragPanel;
    bool isSaltAdded = false;

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void DropSalt();
    // The salt back on the spoon, still and out of the beaker.
    void SaltBackOnSpoon();
};

// A bench object the student drags in its upright plane, kept in a box; let go, it returns.
class BeakerClickAndDrag : public Lab::Thin<BeakerClickAndDrag, engine::Behaviour, "BeakerClickAndDrag"> {
  public:
    float zConstraint = 0, Xmin = -1, Xmax = 1, Ymin = 0, Ymax = 1;
    engine::Ref<engine::GameObject> spoonDragPanel;

    void Start() override;
    void Update() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    engine::Vector3 start_;
    float depth_ = 0;
};

}  // namespace ChemicalEffectCurrent
