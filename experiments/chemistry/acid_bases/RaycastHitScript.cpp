/*
 * Turns a left click into an object name and runs the branch of ActionCallInitiated that matches
 * it. Each branch plays an animation state and, where the activity needs it, updates a reaction
 * board, a conductivity reading or the guidance. The branches share state that enforces order:
 * circuitClosed holds back the conductivity beakers, and a board's Metal at 0 holds back the
 * metals. Names with no branch of their own go to IndicatorTested, which keeps the tests done for
 * one bench at a time. The reset methods clear this state, so the same order is asked for again.
 */
#include "experiments/chemistry/acid_bases/RaycastHitScript.h"

#include <initializer_list>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "experiments/chemistry/acid_bases/FormulaDisplayBase.h"
#include "experiments/chemistry/acid_bases/FormulaDisplayScript.h"
#include "experiments/chemistry/acid_bases/MouseMovement.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace AcidBases {

namespace {

// Compares whole names, so "baker" in a list does not match "baker1".
bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// The boards sit on one object of the reaction apparatus on the table (not its template); either
// may be absent (another apparatus is out).
template <class Board>
Board* BoardOf() {
    // The lookup needs the exact object name, including the space that ends kReactionBoards.
    engine::GameObject* go = engine::GameObject::Find(RaycastHitScript::kReactionBoards);
    return go ? go->GetComponent<Board>() : nullptr;
}

// "Beaker2" ... "Beaker13": the number, or 0.
int PhBeakerNumber(const std::string& name) {
    const std::string stem = "Beaker";
    // Something must follow the stem, so plain "Beaker" gives 0.
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return 0;
    int n = 0;
    for (size_t i = stem.size(); i < name.size(); ++i) {
        // The limit on n stops a long run of digits before it can overflow: n is at most 100 when
        // multiplied, so it never passes 1009.
        if (name[i] < '0' || name[i] > '9' || n > 100) return 0;
        n = n * 10 + (name[i] - '0');
    }
    // "Beaker12" gives 12, while "Beaker1", "Beaker02" and "Beaker14" give 0. Beaker1 is left out
    // because it has its own branch and guidance step.
    return n >= 2 && n <= 13 && name[stem.size()] != '0' ? n : 0;
}

}  // namespace

void RaycastHitScript::Start() { BulbsOff(); }

void RaycastHitScript::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // A press on a button or a panel is the screen's, not the apparatus behind it.
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    // Trigger volumes are ignored, so a click passes through them to the solid apparatus behind.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, engine::Physics::Infinity,
                                  engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore))
        return;
    engine::GameObject* got = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!got) return;
    // Both results are stored before the call: ActionCallInitiated reads the name, and
    // IndicatorTested finds the bench through FoundObject's parent.
    RaycastReturn = got->name;
    FoundObject = got;
    ActionCallInitiated();
}

// A missing controller is reported and the state skipped, but the caller's branch carries on, so
// its board choice and guidance step still take effect.
void RaycastHitScript::Play(std::string_view state) {
    if (!MetalAcidAnim) {
        kit::ReportMissing("the apparatus's animation controller for '" + std::string(state) + "'", this);
        return;
    }
    MetalAcidAnim->set_enabled(true);
    MetalAcidAnim->Play(std::string(state), -1, 0);
}

void RaycastHitScript::SetLight(const char* name, float intensity) {
    // The lamps of the bench on the table, not of its template.
    if (engine::GameObject* go = engine::GameObject::Find(name))
        if (auto* light = go->GetComponent<engine::Light>()) light->intensity = intensity;
}

// Sets the surface and emission colours alike, then turns the emission keyword on, since BulbsOff
// may have turned it off. A missing bulb or material is skipped.
void RaycastHitScript::Glow(const engine::Ref<engine::Renderer>& bulb, engine::Color c) {
    if (!bulb) return;
    auto m = bulb->material();
    if (!m) return;
    m->set_color(c);
    m->SetColor("_EmissionColor", c);
    m->EnableKeyword("_EMISSION");
}

// Only the emission keyword is cleared; the colours from the last Glow stay on the material until
// the next one replaces them.
void RaycastHitScript::BulbsOff() {
    for (const auto* bulb : {&yellowBulb, &yellowBulb2})
        if (*bulb)
            if (auto m = (*bulb)->material()) m->DisableKeyword("_EMISSION");
}

// Group 1 writes T1 and lights the yellow lamp and first bulb; group 2 writes T2 and uses the blue
// lamp and second bulb. Any other group writes only T3, so light and high have no effect there.
// For example, HCl comes as group 1 with intensity 10 and yellowHigh, CH3COOH as group 1 with 5
// and yellowMid.
void RaycastHitScript::Conduct(int group, std::string_view label, float light, bool high) {
    const engine::Color c = high ? yellowHigh : yellowMid;
    if (group == 1) {
        kit::SetText(T1.get(), std::string(label));
        SetLight(kYellowLight, light);
        Glow(yellowBulb, c);
    } else if (group == 2) {
        kit::SetText(T2.get(), std::string(label));
        SetLight(kBlueLight, light);
        Glow(yellowBulb2, c);
    } else {
        kit::SetText(T3.get(), std::string(label));
    }
    const bool flag = group == 1 ? isFirstContainerFilled : group == 2 ? isSecondContainerFilled : isThirdContainerFilled;
    // The group's own container flag lets the inference show again after firstCall has been used
    // up.
    TurnOnInferenceMsg(group, flag);
    kit::ReportStep(group == 1 ? kCondAcid : group == 2 ? kCondBase : kCondOther);
}

void RaycastHitScript::TurnOnInferenceMsg(int group, bool flag) {
    // A circuit click sets firstCall, so the first solution passes here and clears it. A second
    // one passes only if its container flag is true.
    if (!firstCall && !flag) return;
    kit::Show(inferenceMsg, true);
    firstCall = false;
    kit::JumpToStep(group == 1 ? kCondAcid : group == 2 ? kCondBase : kCondOther);
}

void RaycastHitScript::ResetConductivity() {
    BulbsOff();
    SetLight(kBlueLight, 0);
    SetLight(kYellowLight, 0);
    for (auto* t : {&T1, &T2, &T3}) kit::SetText(t->get(), "");
    firstCall = isFirstContainerFilled = isSecondContainerFilled = isThirdContainerFilled = false;
    // With the circuit open again, the Cond_bkr beakers are ignored until one of the circuit
    // objects is clicked.
    circuitClosed = false;
    StopAllCoroutines();
    kit::Show(inferenceMsg, false);
}

void RaycastHitScript::ClearReactionChoices() {
    // Both boards are cast to their common base so one loop can clear them; a board that was not
    // found stays null and is skipped. Zero is the value ActionCallInitiated takes to mean that
    // nothing has been poured.
    for (FormulaBoard* b : {static_cast<FormulaBoard*>(BoardOf<FormulaDisplayScript>()),
                            static_cast<FormulaBoard*>(BoardOf<FormulaDisplayBase>())})
        if (b) b->Metal = b->salt = 0;
}

void RaycastHitScript::ActionCallInitiated() {
    const std::string& n = RaycastReturn;
    // A solution poured before the switches are closed would light a bulb in an open circuit; a
    // metal dropped before the acid (or the base) would bubble in an empty tube. Both wait, the
    // hint still asking for the step before.
    if (n.starts_with("Cond_bkr") && !circuitClosed) return;
    // The metal is held back only when a board is found and its Metal is 0; with no board the
    // click goes through.
    if (OneOf(n, {"baker4", "baker5", "baker6", "baker7"})) {
        auto* board = BoardOf<FormulaDisplayScript>();
        if (board && board->Metal == 0) return;
    }
    if (OneOf(n, {"baker4base", "baker6base"})) {
        auto* board = BoardOf<FormulaDisplayBase>();
        if (board && board->Metal == 0) return;
    }
    if (OneOf(n, {"Electric_Circuit", "Electric_Circuit1", "Electric_Circuit2"})) {
        Play("TestConductivity");
        // Closing the circuit also arms firstCall, and the container flags are cleared, so the
        // next solution counts as the first one tested.
        firstCall = circuitClosed = true;
        isFirstContainerFilled = isSecondContainerFilled = isThirdContainerFilled = false;
        kit::ReportStep(kCondCircuit);
    } else if (n == "nob1_2") {
        Play("Fill Liquid");
    } else if (n == "nob1_3") {
        Play("emptyLiquid");
    } else if (n == "candle") {
        // The view holds still while the candle is watched.
        if (MouseMovement::instance) MouseMovement::instance->set_enabled(false);
    } else if (n == "Beaker") {
        Play("Beaker_ph");
        kit::ReportStep(kAddIndicator);
    } else if (n == "Beaker1") {
        Play("beaker1_ph");
        kit::ReportStep(kSecondBeaker);
    } else if (int k = PhBeakerNumber(n)) {
        // The object name and the state name differ in case: "Beaker12" plays "beaker12_ph". These
        // beakers report no guidance step.
        Play("beaker" + std::to_string(k) + "_ph");
    } else if (n == "Cond_bkr1") {
        Play("Bkr1");
        Conduct(1, "HCl", 10, true);
    } else if (n == "Cond_bkr2") {
        Play("bkr2");
        Conduct(1, "H<sub>2</sub>SO<sub>4</sub>", 10, true);
    } else if (n == "Cond_bkr3") {
        Play("Bkr3");
        Conduct(1, "CH<sub>3</sub>COOH", 5, false);
    } else if (n == "Cond_bkr4") {
        Play("Bkr4");
        Conduct(1, "H<sub>2</sub>C<sub>2</sub>O<sub>4</sub>", 5, false);
    } else if (n == "Cond_bkr5") {
        // From here the state numbers no longer follow the beaker numbers: Cond_bkr5 plays Bkr6,
        // and Cond_bkr8 plays Bkr5. Change a pair only together with the controller's states.
        Play("Bkr6");
        Conduct(2, "Na<sub>2</sub>CO<sub>3</sub>", 10, true);
    } else if (n == "Cond_bkr6") {
        Play("Bkr7");
        Conduct(2, "NH<sub>4</sub>OH", 5, false);
    } else if (n == "Cond_bkr7") {
        Play("Bkr8");
        Conduct(3, "Alcohol", 0, false);
    } else if (n == "Cond_bkr7 (1)") {
        Play("Bkr9");
        Conduct(3, "Sugar", 0, false);
    } else if (n == "Cond_bkr8") {
        Play("Bkr5");
        Conduct(2, "NaOH", 10, true);
    } else if (n == "baker2base") {
        Play("Basemetal_beaker");
        // On the base board Metal takes only the value 1, which marks the base as poured and lets
        // baker4base and baker6base through.
        if (auto* b = BoardOf<FormulaDisplayBase>()) b->Metal = 1;
        kit::ReportStep(kBasePour);
    } else if (n == "baker4base") {
        Play("basemetalBeaker2");
        if (auto* b = BoardOf<FormulaDisplayBase>()) b->salt = 1;
        kit::ReportStep(kBaseAluminium);
    } else if (n == "baker6base") {
        Play("basesaltBeaker1");
        if (auto* b = BoardOf<FormulaDisplayBase>()) b->salt = 2;
        kit::ReportStep(kBaseZinc);
    } else if (n == "tube_capbase") {
        if (auto* b = BoardOf<FormulaDisplayBase>()) b->RenderFormula();
        Play("tubecap_base");
        kit::ReportStep(kBaseStopper);
    } else if (OneOf(n, {"baker", "baker1", "baker2", "baker3"})) {
        // Plain "baker" is 1 and the others are their digit plus one, so "baker3" gives 4, plays
        // "Beaker4" and stores 4 in Metal.
        const int acid = n == "baker" ? 1 : n[5] - '0' + 1;
        Play("Beaker" + std::to_string(acid));
        if (auto* b = BoardOf<FormulaDisplayScript>()) b->Metal = acid;
        kit::ReportStep(kAcidPour);
    } else if (n == "tube_cap") {
        Play("stopper");
        // The formula depends on the Metal and salt stored by earlier clicks, so it is drawn at
        // the stopper, the last step.
        if (auto* b = BoardOf<FormulaDisplayScript>()) b->RenderFormula();
        kit::ReportStep(kAcidStopper);
    } else if (OneOf(n, {"baker4", "baker5", "baker6", "baker7"})) {
        const int k = n[5] - '4';  // 0 to 3
        Play("salt" + std::to_string(k + 1));
        // The board counts the metals in the opposite direction to the states: baker4 plays
        // "salt1" and stores 4, baker7 plays "salt4" and stores 1.
        if (auto* b = BoardOf<FormulaDisplayScript>()) b->salt = 4 - k;
        kit::ReportStep(kAcidMetal);
    } else {
        // The result is not needed here: a name that is no indicator station either has no effect.
        IndicatorTested(n);
    }
}

namespace {
// The indicator stations of each bench in the guidance's order: the object clicked, its test's
// state, its step.
struct IndicatorStation {
    const char* part;
    const char* state;
    // A pointer is enough for the table, since taking a step's address does not depend on the step
    // having been constructed yet.
    const Lab::Step* step;
};
// A row's index is also its slot in indicatorsDone_, which has four places, so the row order sets
// the guidance order and a fifth row would need a larger array.
const IndicatorStation kAcidStations[] = {{"Blue_Litmus_Paper_Bunch", "BlueLitmusTest", &kAcidBlueLitmus},
                                          {"Red_Litmus_Paper_Bunch", "RedLitmusPapers", &kAcidRedLitmus},
                                          {"Conical_Flask", "Phenolpthline", &kAcidPhenolphthalein},
                                          {"Conical_Flask1", "MethylOrange", &kAcidMethylOrange}};
// No part name appears in both tables, so a click matches at most one station.
const IndicatorStation kBaseStations[] = {
    {"Red_Litmus_Paper_Bunch1", "RedLitmusTest", &kBaseRedLitmus},
    {"Blue_Litmus_Paper_Bunch1", "BlueLitmusTestBase", &kBaseBlueLitmus},
    {"Conical_Flask11", "Phenolpthline_base", &kBasePhenolphthalein},
    {"Conical_Flask12", "MethylOrangeBase", &kBaseMethylOrange}};
}  // namespace

bool RaycastHitScript::IndicatorTested(const std::string& name) {
    for (const auto* stations : {&kAcidStations, &kBaseStations})
        for (size_t k = 0; k < std::size(*stations); ++k) {
            const IndicatorStation& s = (*stations)[k];
            if (name != s.part) continue;
            Play(s.state);
            // A fresh copy of the bench (or the other bench) starts with nothing tested.
            engine::Transform* up = FoundObject ? FoundObject->transform()->parent() : nullptr;
            engine::GameObject* bench = up ? up->gameObject() : nullptr;
            // The parent of the clicked object stands for the bench. When it differs from the
            // remembered one, all four marks are dropped before this test is recorded.
            if (indicatorBench_.get() != bench) {
                indicatorBench_ = engine::Ref<engine::GameObject>(bench);
                indicatorsDone_ = {};
            }
            indicatorsDone_[k] = true;
            // Counts the stations done without a gap from the first. With stations 0 and 2 done,
            // run is 1 and station 0's step is reported; once station 1 is done too, run is 3 and
            // station 2's step is reported.
            size_t run = 0;
            while (run < indicatorsDone_.size() && indicatorsDone_[run]) ++run;
            // With run at 0 the first station is still untested, so nothing is reported and the
            // guidance stays where it is.
            if (run > 0) kit::ReportStep(*(*stations)[run - 1].step);
            return true;
        }
    return false;
}

}  // namespace AcidBases
