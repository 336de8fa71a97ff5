#pragma once
// The electrode circuit of the liquid bench: the assembly lowered into the centre beaker once a
// liquid is in, with one of three indicators clipped to it (a bulb, an LED, a magnetic compass).
// A press on an indicator returns any chosen one to the table and fixes this one to the electrode
// (or, with the electrode already in the liquid, sets it by the beaker).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/chemical_effect_current/LabFrame.h"

namespace engine {
class Collider;
}

namespace ChemicalEffectCurrent {

inline constexpr char kCircuitTag[] = "CEffect_bLMTrigger";

class LiquidCkt : public Lab::Thin<LiquidCkt, engine::Behaviour, "LiquidCkt"> {
  public:
    engine::Ref<engine::GameObject> cktElectrorode, cktInfo, cktWarningMssge, objectTable;
    bool isCktSet = false;

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void GlowEnableDelay();
    // Every chosen indicator back to the table.
    void ResetCktObjects();
    // The electrode assembly up again and pressable.
    void RaiseElectrode();
};

enum class Indicator { LED, Bulb, Compass };

// What the three indicators share: the panel under the pointer, the press that chooses one.
class IndicatorSelected : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> infoPanel;

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    // The press: this indicator chosen and seated on the electrode or by the beaker.
    void Select();
    bool& Chosen();
    engine::GameObject* Object() const;
    // Back under the table at its table position.
    void ReturnToTable();

    // The object, its three places and the chosen flag: each indicator's scene names them.
    Indicator which_ = Indicator::LED;
    engine::Ref<engine::GameObject> object_, setPos_, setPosB_, resetPos_;
    bool chosen_ = false;
    float moveTime_ = 0.5f;
};

class LEDSelected : public Lab::Thin<LEDSelected, IndicatorSelected, "LEDSelected"> {
  public:
    void EnableCktInst();
};

class BulbSelected : public Lab::Thin<BulbSelected, IndicatorSelected, "BulbSelected"> {
  public:
    BulbSelected() { which_ = Indicator::Bulb; }
    void EnableElectrodeCkt();
};

class MagneticCompassSelected
    : public Lab::Thin<MagneticCompassSelected, IndicatorSelected, "MagneticCompassSelected"> {
  public:
    engine::Ref<engine::GameObject> compassNeedle, compassNeedleS;
    MagneticCompassSelected() {
        which_ = Indicator::Compass;
        moveTime_ = 1;
    }
};

// The chosen indicator of each kind (null when none of that kind is in the scene).
IndicatorSelected* IndicatorOf(Indicator which);

}  // namespace ChemicalEffectCurrent
