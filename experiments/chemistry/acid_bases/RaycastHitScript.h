#pragma once
// Every click on the bench's apparatus: the object under the pointer is named, and its name picks
// the state the bench's animation controller plays, the readings of the conductivity test (label,
// lamp, bulb), the choices of the two reaction boards and the guidance step it finishes. A press on
// the screen's controls is theirs: it never reaches the apparatus behind them. The formulae of the
// conductivity labels are written with subscripts.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace AcidBases {

class RaycastHitScript : public Lab::Thin<RaycastHitScript, engine::Behaviour, "RaycastHitScript"> {
  public:
    std::string RaycastReturn;
    engine::Ref<engine::GameObject> FoundObject;
    engine::Ref<engine::Animator> MetalAcidAnim;
    engine::Ref<engine::Component> T1, T2, T3;
    engine::Ref<engine::Renderer> yellowBulb, yellowBulb2;
    engine::Color yellowMid{1, 0.8f, 0.3f, 1}, yellowHigh{1, 0.95f, 0.5f, 1};
    bool firstCall = false;
    // The switches closed (a circuit clicked since the bench was set out): the cells take no
    // solution before, so no bulb lights in an open circuit.
    bool circuitClosed = false;
    bool isFirstContainerFilled = false, isSecondContainerFilled = false, isThirdContainerFilled = false;
    engine::Ref<engine::GameObject> inferenceMsg;

    void Start() override;
    void Update() override;
    // The clicked object's name (RaycastReturn) looked up in the bench's table.
    void ActionCallInitiated();
    // After a circuit click, the first solution tested (or a container already filled) shows the
    // inference and takes the guidance to its group's step.
    void TurnOnInferenceMsg(int group, bool flag);
    // The conductivity bench back to dark: bulbs, lamps, labels, flags, inference.
    void ResetConductivity();
    // The reaction board's acid (or base) and metal forgotten: after a reset the tube waits for a
    // fresh acid before a metal.
    void ClearReactionChoices();
    // The bulbs' glow off (also on the first frame).
    void BulbsOff();
    // The indicator tests done on the bench forgotten (its reset).
    void ForgetIndicatorTests() { indicatorsDone_ = {}; }

    static constexpr char kYellowLight[] = "Point Light yellow";
    static constexpr char kBlueLight[] = "Point Light blue";
    static constexpr char kReactionBoards[] = "Reaction of a Acid with Metal - Acids ";

  private:
    // An indicator station clicked (its bench's stations in the guidance's order): the guidance goes
    // on to the first station not yet tested, and to the summary only when all four are.
    bool IndicatorTested(const std::string& name);
    engine::Ref<engine::GameObject> indicatorBench_;
    std::array<bool, 4> indicatorsDone_{};
    void Play(std::string_view state);
    static void SetLight(const char* name, float intensity);
    static void Glow(const engine::Ref<engine::Renderer>& bulb, engine::Color c);
    void Conduct(int group, std::string_view label, float light, bool high);
};

}  // namespace AcidBases
