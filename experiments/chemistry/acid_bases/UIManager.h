#pragma once
// The bench's screen manager: the activity toggles (basic properties with their three sub-options,
// reactions with metals, solubility of salts) and the acid/base pair. Each activity copies its
// apparatus from a template to the world's origin and removes the others' copies; the reset puts
// the chosen apparatus back to its first state. The guided mode lasts one visit ("InstructionON").
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class Animator;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace AcidBases {

class RaycastHitScript;

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Toggle> toggleAcid, toggleBase, toggleReactionMetals, toggleSaltsSol, toggleBasicProperties,
        togIndicatorTests, togPhValues, togConductivity;
    engine::Ref<engine::ToggleGroup> toggleGroupMain;
    engine::Ref<engine::GameObject> acidBasePanel, subOptioons;
    // The apparatus templates, by the copies they make (see LabFrame.h).
    engine::Ref<engine::GameObject> basicProperties, basesBasicProperties, reactionWithMetals,
        reactionWithMetalsVariant, saltSolubility, phValues, conductivity;
    engine::Ref<RaycastHitScript> raycastHitScript;
    std::string lastIntantiatedPrefab;
    bool Info = false;
    engine::Ref<engine::GameObject> instructionPanel, backBtn;
    bool isInstructionOn = false;

    void Start() override;

    void AcidSelecction();
    void BaseSelecction();
    void BasicPropertiestests();
    void ReactionWithMetals();
    void SaltsSoluablityTest();
    void IndicatorTests();
    void PhValueTest();
    void ConductivityTests();
    void Reset();
    void ContextualIndexReset();
    void CallingCOntextualMethods();
    void infoEnabled() { Info = true; }
    void LoadInfoScene();
    void ReloadScene();
    // The lab's close control: the app's way back (the lab stays open when run on its own).
    void CloseMe();

    // The live copy of that name (one being removed this frame does not count), or null.
    static engine::GameObject* Apparatus(const std::string& name);

  private:
    engine::GameObject* Create(const engine::Ref<engine::GameObject>& tpl, const std::string& copyName);
    static void Remove(const std::string& name);
    // The click handler plays the new apparatus's states on the controller of its object `named`.
    void TakeAnimator(engine::GameObject* copy, const std::string& named);
    void InfoToOrigin(const std::string& copyName);
    // A fresh bench of salts in place of the used one.
    void ResetSaltBench();
    engine::Routine AfterSaltReset(float seconds, bool solution);
    static void SetClickable(const engine::Ref<engine::Toggle>& t, bool on);
    static bool On(const engine::Ref<engine::Toggle>& t);
    static void SwitchOn(const engine::Ref<engine::Toggle>& t);
    static void SwitchOff(const engine::Ref<engine::Toggle>& t);
};

}  // namespace AcidBases
