/*
 * Plays the collision theory cases as named clips. Choosing a case or a direction resets the bench
 * and stores clip names on Experiment1_3Controller; a click on the beaker plays the stored pour
 * and frees Run after a delay; Run then picks the reaction clip, the line and the canvas state
 * from State and isIncrease. Cases with a direction keep the beaker shut until one is chosen. In
 * the tour, Instruction_onExp3 opens and locks the same controls card by card and acts through
 * variants that do not advance the card themselves.
 */
#include "experiments/chemistry/ck/CollisionTheory.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace CK {

using engine::GameObject;
using engine::Log;
using kit::Show;

namespace {

void Available(engine::Selectable* s, bool on) {
    if (s) s->interactable = on;
}

}  // namespace

// ---- the bench ----------------------------------------------------------------------------------

void Experiment1_3Controller::Awake() {
    Thin::Awake();
    blackboard = GameObject::Find("WorldCanvas/BackBoardText");
    if (blackboard) kit::SetText(kit::FindTextComponent(blackboard.get()), "");
}

void Experiment1_3Controller::Default() {
    Defaulttt();
    for (std::size_t k = 1; k < LINES.size(); ++k) {
        if (!LINES[k]) continue;
        if (auto* a = LINES[k]->GetComponent<engine::Animator>()) a->Play("New State");
        LINES[k]->SetActive(false);
    }
    Show(Cool.get(), false);
    Show(Heat.get(), false);
}

// The beaker emptied for a new pour; the last run's time goes with it (a new case or direction shows
// its own once run).
void Experiment1_3Controller::Defaulttt() {
    // Leaves LINES, Heat and Cool as they are, which lets Direction call it after it has switched
    // the heater or cooler on.
    for (auto& m : Moleculess) Show(m.get(), false);
    if (anim) anim->Play("New State");
    if (canvas) {
        canvas->Play("New State");
        engine::Transform* times = canvas->gameObject()->transform();
        for (int k = 0; k < times->childCount(); ++k) Show(times->GetChild(k)->gameObject(), false);
    }
}

void Experiment1_3Controller::ChangeaniminBeaker() {
    // In the tour the beaker is not opened from here; ActOnCard opens its collider on card 223.
    if (TourOn() || !interactiononBeaker) return;
    if (interactiononBeaker->outline) interactiononBeaker->outline->set_enabled(true);
    if (interactiononBeaker->boxCollider) interactiononBeaker->boxCollider->set_enabled(true);
}

void Experiment1_3Controller::StartMoleculesreaction() {
    // An animator left at speed zero would hold the reaction on its first frame.
    if (Molecules && Molecules->speed <= 0) Molecules->speed = 1;
    // The second group reacts only if it is showing; Molecules plays in either case.
    if (Moleculess.size() > 1 && Moleculess[1] && Moleculess[1]->activeInHierarchy())
        if (auto* a = Moleculess[1]->GetComponent<engine::Animator>()) a->Play(currentstaename);
    if (Molecules) Molecules->Play(currentstaename);
}

void Experiment1_3Controller::Heateron() {
    Show(Cool.get(), false);
    Show(Heat.get(), true);
}

void Experiment1_3Controller::CooloN() {
    Show(Heat.get(), false);
    Show(Cool.get(), true);
}

// ---- the panel ----------------------------------------------------------------------------------

void Experiment1_3UIController::Update() {
    // Set-up is tried each frame until the controller's instance exists, then done once.
    if (doonce) return;
    experiment1_3Controller = Experiment1_3Controller::instance.get();
    if (!experiment1_3Controller) return;
    // The list stays locked until Start_ opens it after a run outside the tour, or card 221 does
    // in the tour, so the control case comes first.
    Available(tMP_Dropdown.get(), false);
    // Set without notifying, since the handler is called by hand on the next line and should run
    // once.
    if (tMP_Dropdown) tMP_Dropdown->SetValueWithoutNotify(CONTROL);
    DropdownValueChanges();
    // Opens the beaker in the tour too, where ChangeaniminBeaker returns without doing so.
    if (experiment1_3Controller->interactiononBeaker)
        experiment1_3Controller->interactiononBeaker->StartOnMouseDown();
    Available(tMP_Dropdown.get(), false);
    doonce = true;
}

void Experiment1_3UIController::DropdownValueChanges() {
    Experiment1_3Controller* c = experiment1_3Controller.get();
    // A direction belongs to the case it was chosen for, so a new case starts without the old
    // one's increase.
    isIncrease = false;
    if (!TourOn()) Available(Run.get(), false);
    if (!c) return;
    // A pour of the case left behind does not free Run for the new one.
    if (c->interactiononBeaker) c->interactiononBeaker->CancelInvoke("run");
    // The full reset, heater, cooler and lines included. It comes before the switch, which may
    // open the beaker and store the new clip names.
    c->Default();
    int option = tMP_Dropdown ? tMP_Dropdown->value() : CONTROL;
    switch (option) {
        case CONTROL:
        // These two have no direction, so the beaker is ready at once. They share the pour and
        // idle clips and part ways later: Pour adds the pipette for CATALYST, and Start_ picks
        // another reaction.
        case CATALYST:
            State = option;
            for (auto& g : INC_DREC) Show(g.get(), false);
            c->anim_pour_state = "5_pour";
            c->idel_state = "idl_molecul_1";
            c->ChangeaniminBeaker();
            break;
        case CONCENTRATION:
        case SURFACEAREA:
        case TEMPERATURE:
            State = option;
            for (auto& g : INC_DREC) Show(g.get(), true);
            Available(increment.get(), true);
            Available(decrement.get(), true);
            // The beaker waits for the direction.
            if (c->interactiononBeaker && c->interactiononBeaker->boxCollider)
                c->interactiononBeaker->boxCollider->set_enabled(false);
            break;
        // An unknown option leaves State on the previous case and does not move the tour.
        default:
            return;
    }
    // Update calls this with CONTROL while setting up, and that must not move the tour.
    if (TourOn() && option != CONTROL) JumpTourToCard(kCollisionIncrease);
}

// Shared by the student's buttons and the tour's own action; card tells whether the call may move
// the tour on. A text other than "i" counts as a decrease.
void Experiment1_3UIController::Direction(const std::string& i_d, bool card) {
    Experiment1_3Controller* c = experiment1_3Controller.get();
    if (!c) return;
    if (i_d == "i") {
        isIncrease = true;
        if (State == TEMPERATURE) c->Heateron();
    } else {
        if (State == TEMPERATURE) c->CooloN();
        isIncrease = false;
    }
    // A pour made for the other direction must not free Run for this one.
    if (c->interactiononBeaker) c->interactiononBeaker->CancelInvoke("run");
    if (!TourOn()) Available(Run.get(), false);
    // Not Default(), which would switch off the heater or cooler just shown and hide the lines of
    // earlier runs.
    c->Defaulttt();
    // Starting values for the three directed cases. Temperature keeps them all, so its two
    // directions differ only in the heater or cooler and in the reaction Start_ picks; surface
    // area replaces just the idle clip.
    c->anim_State = "5_idl";
    c->anim_pour_state = "5_pour";
    c->idel_state = "idl_molecul_1";
    if (State == CONCENTRATION) {
        c->anim_State = isIncrease ? "10_idl" : "5_idl";
        c->anim_pour_state = isIncrease ? "10_pour" : "3_pour";
        c->idel_state = isIncrease ? "idl_molecul_1" : "idl_Con_Dcrs";
    } else if (State == SURFACEAREA) {
        c->idel_state = isIncrease ? "con_S_Inc" : "con_S_dcrs";
    }
    c->ChangeaniminBeaker();
    // Has to follow Defaulttt, which puts the same animator back into "New State".
    if (c->anim) c->anim->Play(c->anim_State);
    if (card && TourOn()) JumpTourToCard(kCollisionStrongerPour);
}

void Experiment1_3UIController::Increment_Decrement(const std::string& i_d) { Direction(i_d, true); }
void Experiment1_3UIController::Instruction_Increment_Decrement(const std::string& i_d) {
    Direction(i_d, false);
}

void Experiment1_3UIController::Start_(bool report) {
    Experiment1_3Controller* c = experiment1_3Controller.get();
    // Locked before anything else, so each run needs a new pour to free the button.
    Available(Run.get(), false);
    if (!c) return;
    struct Case {
        const char* state;
        int line;
        const char* canvas;
    };
    Case k{"Control", 0, "3"};
    switch (State) {
        case CATALYST:
            k = {"CATALYST", 1, "5"};
            break;
        case CONCENTRATION:
            k = isIncrease ? Case{"molecule", 2, "3"} : Case{"Con_Dcrs", 3, "15"};
            break;
        case SURFACEAREA:
            k = isIncrease ? Case{"S_Incr", 4, "5"} : Case{"S_Dcrs", 5, "15"};
            break;
        case TEMPERATURE:
            k = isIncrease ? Case{"T_Incr", 6, "5"} : Case{"T_dcrs", 7, "15"};
            break;
        default:
            break;
    }
    // Stored before StartMoleculesreaction, which reads the clip name from here.
    c->currentstaename = k.state;
    if (k.line < static_cast<int>(c->LINES.size()) && c->LINES[k.line]) {
        c->LINES[k.line]->SetActive(true);
        if (auto* a = c->LINES[k.line]->GetComponent<engine::Animator>()) a->Play("cONTROL");
    } else {
        // A missing line costs only the bar: the canvas and the molecules still play.
        Log::Error("collision theory: no line " + std::to_string(k.line));
    }
    if (c->canvas) c->canvas->Play(k.canvas);
    c->StartMoleculesreaction();
    if (!TourOn()) {
        Available(tMP_Dropdown.get(), true);
    } else if (report) {
        ShowNextCard();
    }
}

void Experiment1_3UIController::RunExperiment() { Start_(true); }
void Experiment1_3UIController::RunExperimentInstruction() { Start_(false); }

// ---- the beaker and the animation events --------------------------------------------------------

void InteractiononBeaker::Start() {
    // A reference that is already set is kept; the shared instance only fills a gap.
    if (!experiment1_3UIController) experiment1_3UIController = Experiment1_3UIController::instance.get();
}

void InteractiononBeaker::StartOnMouseDown() {
    if (outline) outline->set_enabled(true);
    if (boxCollider) boxCollider->set_enabled(true);
}

void InteractiononBeaker::Pour(bool card) {
    Experiment1_3Controller* c =
        experiment1_3Controller ? experiment1_3Controller.get() : Experiment1_3Controller::instance.get();
    // Closed at once, so a second click cannot pour again until a case or direction opens the
    // beaker.
    if (outline) outline->set_enabled(false);
    if (boxCollider) boxCollider->set_enabled(false);
    // From the clip's start: a case whose pour is the last case's clip pours (and fills) again.
    if (animator && c) animator->Play(c->anim_pour_state, 0, 0);
    // Run is freed after a delay of 4, or 8 for the catalyst, whose pipette clip plays alongside
    // the pour.
    float delay = 4;
    if (experiment1_3UIController &&
        experiment1_3UIController->State == Experiment1_3UIController::CATALYST) {
        if (c && c->pipet) c->pipet->Play("pipette", 0, 0);
        delay = 8;
    }
    // Dropping a pending call first leaves one release of Run, timed from the latest pour.
    CancelInvoke("run");
    Invoke("run", delay);
    if (card && TourOn()) ShowNextCard();
}

void InteractiononBeaker::OnMouseDown() { Pour(true); }
void InteractiononBeaker::OnMouseDownInstruction() { Pour(false); }

// Reached through the name "run", which Pour, DropdownValueChanges and Direction also use to
// cancel it; a rename has to change those strings as well.
void InteractiononBeaker::run() {
    if (experiment1_3UIController && experiment1_3UIController->Run)
        experiment1_3UIController->Run->interactable = true;
}

void CheckanimAnimation::Pour10molecules() {
    Experiment1_3Controller* c = experiment1_3Controller.get();
    // Each group is shown before its idle clip is started, so the clip is played on an active
    // object.
    for (auto& m : Moleculess) {
        Show(m.get(), true);
        if (m && c)
            if (auto* a = m->GetComponent<engine::Animator>()) a->Play(c->idel_state);
    }
}

// Hides the second group, which an earlier Pour10molecules may have left showing. Pour3Molecules
// uses this too, so what sets a smaller pour apart is the clip in idel_state.
void CheckanimAnimation::Pour5Molecules() {
    Experiment1_3Controller* c = experiment1_3Controller.get();
    if (!Moleculess.empty()) Show(Moleculess[0].get(), true);
    if (Moleculess.size() > 1) Show(Moleculess[1].get(), false);
    if (Molecules && c) Molecules->Play(c->idel_state);
}

void MoleculesonAnimEvent::SetonMoleculesred() {
    if (!Molecules.empty()) Show(Molecules[0].get(), true);
}

void MoleculesonAnimEvent::SetonMoleculesblue() {
    // Covers entries 1 and 2 at most, entry 0 being the red one; a shorter list simply shows
    // fewer.
    for (std::size_t k = 1; k < Molecules.size() && k < 3; ++k) Show(Molecules[k].get(), true);
}

void interactiononbeaker1_3::Start() {
    if (outlineon && outline) outline->set_enabled(true);
}

// Passes the turn along a chain: this part's collider and outline go off and the next part's come
// on, so the parts are clicked in order and each once per opening.
void interactiononbeaker1_3::OnMouseDown() {
    if (auto* b = GetComponent<engine::BoxCollider>()) b->set_enabled(false);
    if (nextboxcollider) nextboxcollider->set_enabled(true);
    if (outline) outline->set_enabled(false);
    if (nextoutline) nextoutline->set_enabled(true);
    if (animator) {
        animator->Play(statename, 0);
        // The same state is played on the second layer only where the animator has one.
        if (animator->layerCount() > 1) animator->Play(statename, 1);
    }
}

// ---- the tour's cards ---------------------------------------------------------------------------

void Instruction_onExp3::OnEnable() {
    Log::Info("On...........");
    StartCoroutine(Makedelayonenable());
}

engine::Routine Instruction_onExp3::Makedelayonenable() {
    return CardHookRoutine(
        [this] {
            // Counts the references looked up in this call and returns the count to
            // CardHookRoutine. The comma keeps the assignment and the count under the same if.
            int made = 0;
            if (!experiment1_3Controller)
                experiment1_3Controller = Experiment1_3Controller::instance.get(), ++made;
            if (!experiment1_3UIController)
                experiment1_3UIController = Experiment1_3UIController::instance.get(), ++made;
            return made;
        },
        [this](int card) { ActOnCard(card); });
}

void Instruction_onExp3::ActOnCard(int card) {
    Experiment1_3UIController* u = experiment1_3UIController.get();
    Experiment1_3Controller* c = experiment1_3Controller.get();
    // Cards outside 219 to 227 belong to other parts of the tour and change nothing here.
    if (!u || card < 219 || card > 227) return;
    auto lockChoices = [&] {
        Available(u->tMP_Dropdown.get(), false);
        Available(u->increment.get(), false);
        Available(u->decrement.get(), false);
    };
    auto beaker = [&](bool on) {
        if (c && c->interactiononBeaker && c->interactiononBeaker->boxCollider)
            c->interactiononBeaker->boxCollider->set_enabled(on);
    };
    // Everything is locked first, then the one control the card needs is opened: Run on 220, the
    // list on 221, nothing on 219.
    if (card <= 221) {
        Available(Exp3.get(), false);
        lockChoices();
        for (auto& g : u->INC_DREC) Show(g.get(), false);
        if (card == 220) Available(u->Run.get(), true);
        if (card == 221) Available(u->tMP_Dropdown.get(), true);
    } else if (card == 222) {
        if (c && !c->LINES.empty()) Show(c->LINES[0].get(), true);
        Available(u->tMP_Dropdown.get(), false);
        Available(u->increment.get(), true);
        Available(u->decrement.get(), false);
        for (auto& g : u->INC_DREC) Show(g.get(), true);
        if (u->tMP_Dropdown) u->tMP_Dropdown->set_value(Experiment1_3UIController::CONCENTRATION);
    } else if (card == 223) {
        // The direction is already chosen by now, so its buttons stay visible but locked and the
        // beaker is the next thing to click.
        lockChoices();
        for (auto& g : u->INC_DREC) Show(g.get(), true);
        beaker(true);
    } else {
        // Cards 224 to 227 come after the pour. Only 224 leaves Run open; the others lock it, so
        // the reaction is not started twice.
        beaker(false);
        Available(u->Run.get(), card == 224);
        lockChoices();
        if (card >= 226) SetDefaultButton5(card == 226);
        if (card == 227) {
            Available(Exp3.get(), false);
            Available(Exp4.get(), true);
        }
    }
}

// This and the two methods below use the variants that pass false for card or report, so an action
// performed by the tour does not also advance it.
void Instruction_onExp3::Increment() {
    if (experiment1_3UIController) experiment1_3UIController->Instruction_Increment_Decrement("i");
}

void Instruction_onExp3::Beakerclick() {
    Experiment1_3Controller* c = experiment1_3Controller.get();
    if (c && c->interactiononBeaker) c->interactiononBeaker->OnMouseDownInstruction();
}

void Instruction_onExp3::Runreaction() {
    if (experiment1_3UIController) experiment1_3UIController->RunExperimentInstruction();
}

void Instruction_onExp3::Resett() {
    if (auto* ui = UIManager::instance.get()) ui->resetexperiment_instruction();
}

void DropdownChoices::Update() {
    auto* d = GetComponent<engine::Dropdown>();
    if (!d) return;
    // With value 1 and three buttons, buttons 0 and 2 follow the list's own lock while button 1
    // stays unavailable as the chosen one.
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        if (!buttons[k]) continue;
        const bool chosen = d->value() == static_cast<int>(k);
        buttons[k]->interactable = d->interactable && !chosen;
        // The tints go into the disabled colour because the chosen button is never interactable,
        // nor are the others while the list is locked. An alpha of zero, the default, leaves the
        // buttons' own colours alone.
        if (chosenTint.a > 0) buttons[k]->colors.disabledColor = chosen ? chosenTint : lockedTint;
    }
}

}  // namespace CK
