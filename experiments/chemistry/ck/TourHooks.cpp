/*
 * Moves the three thiosulphate experiments along with the tour's cards. Enabling a card's
 * component starts a coroutine that waits out the lead-in and the card's own wait, reads the card
 * number again and passes it to the subclass's AtCard, where a switch frees or locks buttons for
 * that number. The Next actions work the other way: they look up the current bench or panel and do
 * the click, pour, shake, noting or plotting in the student's place. Benches and panels are found
 * through their singletons when first needed and may be absent, so the lookups can give null and
 * the callers then skip their work.
 */
#include "experiments/chemistry/ck/TourHooks.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/InteractiveObjectTrigger.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "framework/instructions/InstructionsManager.h"

namespace CK {

namespace {
// Takes null, so the card switches can hand over the result of a failed lookup without testing it
// first.
void On(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}
// Index 5 needs a list of at least six buttons; a shorter list or an absent camera controller
// gives null, which On ignores.
engine::Button* CameraButton5() {
    auto* cam = CameraController::instance.get();
    return cam && cam->AlldefaultButton.size() > 5 ? cam->AlldefaultButton[5].get() : nullptr;
}
}  // namespace

framework::InstructionsManager* ThiosulphateCards::Cards() {
    return instructionsManager ? instructionsManager.get() : kit::SceneInstructions();
}

// Without a manager the number is -1, which matches no case in the card switches, so the hooks
// leave the buttons as they are.
int ThiosulphateCards::Card() {
    auto* m = Cards();
    return m ? m->instructionCounter : -1;
}

// Searches the components of the Exp_Object's own game object by dynamic type and takes the first
// that derives from ThiosulphateController. Children are not searched, so the controller has to
// sit on the same object as the Exp_Object.
ThiosulphateController* ThiosulphateCards::Controller() {
    if (!exp_Object) exp_Object = Exp_Object::instance;
    if (!exp_Object) return nullptr;
    for (auto& c : exp_Object->gameObject()->components())
        if (auto* t = dynamic_cast<ThiosulphateController*>(c.get())) return t;
    return nullptr;
}

void ThiosulphateCards::OnEnable() { StartCoroutine(Hook()); }

// The card number is read once for BeforeWait and again for AtCard, because the tour may move on
// during the wait; AtCard then acts on the card current at that moment, not on the one that
// started the coroutine.
engine::Routine ThiosulphateCards::Hook() {
    engine::Log::Info("On...........");
    if (LeadIn() > 0) co_await engine::WaitForSeconds(LeadIn());
    BeforeWait(Card());
    auto* m = Cards();
    int c = Card();
    // A number outside the card list leaves the wait at 0, which then falls back to DefaultWait.
    float wait = m && c >= 0 && c < static_cast<int>(m->allInstructions.size())
                     ? m->allInstructions[c].waitDuration
                     : 0;
    // A concentration card with waitDuration 3 acts after 0.5 + 3 = 3.5 s; with waitDuration 0 it
    // acts after 0.5 + 0.2 = 0.7 s.
    co_await engine::WaitForSeconds(wait > 0 ? wait : DefaultWait());
    if (!exp_Object) exp_Object = Exp_Object::instance;
    AtCard(Card());
}

void ThiosulphateCards::NextonInstruction() {
    if (!exp_Object) exp_Object = Exp_Object::instance;
    Exp_Object* e = exp_Object.get();
    if (!e || e->currentObjectIndex < 0 || e->currentObjectIndex >= static_cast<int>(e->sequence.size()))
        return;
    // The step goes through two lists: currentObjectIndex is a place in sequence, and the number
    // found there is the index into refObjects. With sequence {4, 0, 3} and currentObjectIndex 2,
    // the part is refObjects[3]. Both indices are checked before use.
    int p = e->sequence[e->currentObjectIndex];
    if (p < 0 || p >= static_cast<int>(e->refObjects.size()) || !e->refObjects[p]) return;
    InteractiveObjectTrigger* t = e->refObjects[p].get();
    ThiosulphateController* c = Controller();
    // The pour and shake methods are called on the concrete controller types, hence one cast for
    // each experiment. A null controller makes the three casts null, and the branches below then
    // do nothing.
    auto* conc = dynamic_cast<EffectofConcController*>(c);
    auto* acid = dynamic_cast<EffectofHclConcController*>(c);
    auto* temp = dynamic_cast<EffectOfTempController*>(c);
    // The collider is tested before the names, so a part that has a capsule collider gets a click
    // even if it is called Pour or Shake.
    if (t->GetComponent<engine::CapsuleCollider>()) {
        t->OnMouseDownn();
    } else if (t->gameObject()->name == "Pour") {
        if (conc) conc->Pour5mlHclMethod();
        if (acid) acid->Pour5mlHclMethod();
        if (temp) temp->Pour5mlHclMethod();
    } else if (t->gameObject()->name == "Shake") {
        if (conc) conc->Shake();
        if (acid) acid->Shake();
        if (temp) temp->Shake();
    }
}

void ThiosulphateCards::TaketimeforGraph() {
    ThiosulphateController* c = Controller();
    NoteTimeController* n = c ? c->noteTimeController.get() : nullptr;
    if (!n) return;
    // The noted flags are cleared before the presses, so the five flasks start as not noted even
    // if the student has already noted some of them.
    n->ClearNoted();
    for (auto& b : n->allbutons)
        if (b) b->onClick.Invoke();
}

void ThiosulphateCards::plotgraph() {
    if (ReadingsPanel* p = Panel()) p->PlotGraphInstruction();
}

void ThiosulphateCards::Resett() {
    if (auto* ui = UIManager::instance.get()) ui->resetexperiment_instruction();
}

void ThiosulphateCards::Showreading() {
    // Panel has to run before Table: it fills the cached panel reference, and the Table overrides
    // only read that reference and give null while it is empty.
    if (ReadingsPanel* p = Panel()) p->TableOn_OffInstruction(Table());
}

void ThiosulphateCards::BulbClick() {
    if (ReadingsPanel* p = Panel())
        for (auto& b : p->Bulbs)
            if (b) b->onClick.Invoke();
}

void ThiosulphateCards::goparticularinstruction() {
    if (TourOn())
        if (auto* m = kit::SceneInstructions()) m->ShowNextInstruction();
}

// ---- effect of concentration ----

ReadingsPanel* InstructionEffect_of_Conc::Panel() {
    if (!effectofConcUIController) effectofConcUIController = EffectofConcUIController::instance;
    return effectofConcUIController.get();
}

engine::GameObject* InstructionEffect_of_Conc::Table() {
    return effectofConcUIController ? effectofConcUIController->TableReading.get() : nullptr;
}

// Moves the tour on as well as choosing the sub-experiment, and does so even when no panel is
// found. SubtabRightClick only chooses.
void InstructionEffect_of_Conc::SubtabClick() {
    if (auto* p = dynamic_cast<EffectofConcUIController*>(Panel())) p->SetstateNa();
    if (auto* m = kit::SceneInstructions()) m->ShowNextInstruction();
}

void InstructionEffect_of_Conc::SubtabRightClick() {
    if (auto* p = dynamic_cast<EffectofConcUIController*>(Panel())) p->setstateHcl();
}

// A button keeps its state from card to card, so a card has to lock what an earlier one freed.
// Cards 12 to 15 go pour, shake, pour, neither; 16 and 17 free and lock the readings button, 18
// and 19 the graph button. A new card between them must keep this pairing.
void InstructionEffect_of_Conc::AtCard(int card) {
    auto* p = dynamic_cast<EffectofConcUIController*>(Panel());
    if (!p) return;
    switch (card) {
        case 8:
            On(p->Left.get(), true);
            On(p->Right.get(), false);
            // The panel can be a fresh copy after a reset, so the card's next button is pointed at
            // the Left button of the panel found now. The same button goes into entry 8 of
            // RevertInstruction, if that list is long enough.
            if (auto* m = Cards(); m && card < static_cast<int>(m->allInstructions.size()))
                m->allInstructions[card].goToNextInstruction_Button = p->Left;
            if (auto* go = engine::GameObject::Find("InstructionsManager"))
                if (auto* r = go->GetComponent<RevertInstruction>(); r && r->CurrentButton.size() > 8)
                    r->CurrentButton[8] = p->Left;
            break;
        case 9:
        case 21:
            On(p->Left.get(), false);
            On(p->Right.get(), false);
            break;
        case 12:
            On(p->Pour5MLHcl.get(), true);
            break;
        case 13:
            On(p->Pour5MLHcl.get(), false);
            On(p->Shake.get(), true);
            break;
        case 14:
            On(p->Pour5MLHcl.get(), true);
            On(p->Shake.get(), false);
            break;
        case 15:
            On(p->Pour5MLHcl.get(), false);
            On(p->Shake.get(), false);
            break;
        case 16:
            On(p->Pour5MLHcl.get(), false);
            On(p->Shake.get(), false);
            On(p->showreading.get(), true);
            break;
        case 17:
            On(p->showreading.get(), false);
            break;
        case 18:
            On(p->plotgraph.get(), true);
            break;
        case 19:
            On(p->plotgraph.get(), false);
            On(CameraButton5(), true);
            break;
        case 20:
            On(CameraButton5(), false);
            On(p->Right.get(), true);
            On(p->Left.get(), false);
            break;
        default:
            break;
    }
}

void InstructionEffect_of_Conc::OnDisable() {
    engine::Log::Info("Off.............");
    // Acts only if the counter still stands at 8 when the object is disabled; once the tour has
    // moved to another card, the sub-tabs are left to that card's hook.
    if (Card() == 8)
        if (auto* p = dynamic_cast<EffectofConcUIController*>(Panel())) {
            On(p->Right.get(), false);
            On(p->Left.get(), false);
        }
}

// ---- effect of acid concentration ----

ReadingsPanel* InstructionEffectConc_HCL::Panel() {
    // The acid panel is reached through the concentration panel, which holds the reference to it,
    // so the result is null if either is absent.
    if (!effectofConcUIController) effectofConcUIController = EffectofConcUIController::instance;
    return effectofConcUIController ? effectofConcUIController->effectofConcHCLUIController.get() : nullptr;
}

engine::GameObject* InstructionEffectConc_HCL::Table() {
    return effectofConcUIController ? effectofConcUIController->Tablereading1.get() : nullptr;
}

void InstructionEffectConc_HCL::BeforeWait(int card) {
    // Done before the card's wait, so the temperature tab is free as soon as card 31 shows instead
    // of after its delay.
    if (card != 31) return;
    On(CameraButton5(), false);
    if (exp1) exp1->SetActive(false);
    On(Effect_Temp_tab.get(), true);
}

void InstructionEffectConc_HCL::AtCard(int card) {
    // Filled here and not left to Panel, because the Right button is read from this reference
    // before Panel is called.
    if (!effectofConcUIController) effectofConcUIController = EffectofConcUIController::instance;
    engine::Button* right = effectofConcUIController ? effectofConcUIController->Right.get() : nullptr;
    ReadingsPanel* p = Panel();
    engine::Button* pour = p ? p->Pour5MLHcl.get() : nullptr;
    engine::Button* shake = p ? p->Shake.get() : nullptr;
    // No early return for a missing panel: the buttons are then null and On skips them, while the
    // camera button of card 30 is still freed. Cards 23 to 26 repeat the order pour, shake, pour,
    // neither.
    switch (card) {
        case 20:
            On(right, false);
            break;
        case 21:
            On(right, false);
            On(pour, false);
            On(shake, false);
            break;
        case 23:
            On(right, false);
            On(pour, true);
            On(shake, false);
            break;
        case 24:
            On(pour, false);
            On(shake, true);
            break;
        case 25:
            On(pour, true);
            On(shake, false);
            break;
        case 26:
            On(pour, false);
            On(shake, false);
            break;
        case 27:
            On(p ? p->showreading.get() : nullptr, true);
            break;
        case 28:
            On(p ? p->showreading.get() : nullptr, false);
            break;
        case 29:
            On(p ? p->plotgraph.get() : nullptr, true);
            break;
        case 30:
            On(p ? p->plotgraph.get() : nullptr, false);
            On(CameraButton5(), true);
            break;
        default:
            break;
    }
}

// ---- effect of temperature ----

ReadingsPanel* InstructionEffectTemp::Panel() {
    if (!effectofTempUI) effectofTempUI = EffectofTempUI::instance;
    return effectofTempUI.get();
}

engine::GameObject* InstructionEffectTemp::Table() {
    return effectofTempUI ? effectofTempUI->TableReading.get() : nullptr;
}

void InstructionEffectTemp::BeforeWait(int) {}

void InstructionEffectTemp::AtCard(int card) {
    // Cards 42 and 43 set only tab buttons held by this component, so they are handled before the
    // panel lookup. Neither number has a case in the switch below, which leaves them at its
    // default.
    if (card == 42) {
        On(CameraButton5(), false);
        On(Exp1.get(), false);
        On(Exp2.get(), true);
        On(Exp2_Right.get(), false);
    } else if (card == 43) {
        On(Exp1.get(), false);
        On(Exp2.get(), false);
        On(Exp2_left.get(), true);
        On(Exp2_Right.get(), false);
    }
    ReadingsPanel* p = Panel();
    engine::Button* pour = p ? p->Pour5MLHcl.get() : nullptr;
    engine::Button* shake = p ? p->Shake.get() : nullptr;
    switch (card) {
        case 31:
            On(Effect_Temp_tab.get(), true);
            break;
        case 32:
            On(Effect_Temp_tab.get(), false);
            break;
        case 35:
            On(pour, false);
            On(shake, true);
            break;
        case 36:
            On(pour, true);
            On(shake, false);
            break;
        case 37:
            On(pour, false);
            On(shake, false);
            break;
        case 38:
            On(p ? p->showreading.get() : nullptr, true);
            break;
        case 39:
            On(p ? p->showreading.get() : nullptr, false);
            break;
        case 40:
            On(p ? p->plotgraph.get() : nullptr, true);
            break;
        case 41:
            On(p ? p->plotgraph.get() : nullptr, false);
            On(CameraButton5(), true);
            break;
        default:
            break;
    }
}

void TourTabLock::KeepTabsLocked() {
    // Outside the tour the tabs stay as the tab methods have just set them.
    if (!TourOn()) return;
    for (auto& b : tabs) On(b.get(), false);
}

}  // namespace CK
