/*
 * Handles the one press of the plug key. In the tour the press only moves the chain and cards on;
 * otherwise the pieces are sorted into roles by their stands, their terminal flags are checked,
 * and a message is shown. The roles found by that check stay in the public fields, and the
 * per-frame diagram update waits until they are filled. A correct circuit also starts a delayed
 * routine that switches the needles on.
 */
#include "experiments/physics/current_electricity/InsetKeyCheckCircut.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/NeedleDeflection.h"
#include "experiments/physics/current_electricity/OnClickMove.h"
#include "experiments/physics/current_electricity/SwitchTerminals.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "framework/instructions/InstructionsManager.h"

namespace CurrentElectricity {

using engine::GameObject;

namespace {
// An empty name stands for a piece that is unset, has no OnClickMove or is on no stand, so it
// matches neither "A" nor "C".
std::string StandOf(const engine::Ref<GameObject>& piece) {
    auto* m = piece ? piece->GetComponent<OnClickMove>() : nullptr;
    return m && m->CurrentPlacementHolder ? m->CurrentPlacementHolder->gameObject()->name : std::string();
}
bool PlusRight(const engine::Ref<GameObject>& canvas) {
    auto* s = canvas ? canvas->GetComponent<SwitchTerminals>() : nullptr;
    return s && s->isPlusRight;
}
}  // namespace

void InsetKeyCheckCircut::Start() {
}

void InsetKeyCheckCircut::Press() {
    // The key's grip (its collider) takes one press.
    if (auto* c = gameObject()->GetComponent<engine::Collider>()) c->set_enabled(false);
    // The tour branch returns before the check, so neither the roles nor the verdict panels are
    // touched by a press there.
    Tab_Instruction* tab = Tab_Instruction::instance.get();
    if (tab && tab->isInstruction) {
        tab->KeyIn();
        if (auto* cards = kit::SceneTour()) cards->ShowNextInstruction();
        return;
    }
    ValidateCircut();
}

// Sorts the pieces so that the flags reach CheckPolarity in the order it expects. With the battery
// on "C", for example, the ammeter becomes Object1 and the voltmeter Object2. Each canvas is
// assigned along with its piece, because the plus-on-the-right flag is read from the canvas and
// not from the piece.
bool InsetKeyCheckCircut::TakeRoles() {
    if (StandOf(Ammeter) == "C") {
        ObjOnC = Ammeter, ObjOnCCanvas = AmmeterCanvas;
        Object1 = Voltmeter, Object1Canvas = VoltmeterCanvas;
        Object2 = Battery, Object2Canvas = BatteryCanvas;
    } else if (StandOf(Voltmeter) == "C") {
        ObjOnC = Voltmeter, ObjOnCCanvas = VoltmeterCanvas;
        Object1 = Ammeter, Object1Canvas = AmmeterCanvas;
        Object2 = Battery, Object2Canvas = BatteryCanvas;
    } else if (StandOf(Battery) == "C") {
        ObjOnC = Battery, ObjOnCCanvas = BatteryCanvas;
        Object1 = Ammeter, Object1Canvas = AmmeterCanvas;
        Object2 = Voltmeter, Object2Canvas = VoltmeterCanvas;
    }
    return ObjOnC && Object1 && Object2;
}

void InsetKeyCheckCircut::PlayKey(const std::string& state) {
    if (Key)
        if (auto* a = Key->GetComponent<engine::Animator>()) a->Play(state);
}

void InsetKeyCheckCircut::ValidateCircut() {
    // Without all three roles there is no verdict: no message appears and the set-up rows stay
    // open.
    if (!TakeRoles()) return;
    KeyVerdict v = CheckPolarity(PieceNamed(ObjOnC->name), PlusRight(ObjOnCCanvas), PlusRight(Object1Canvas),
                                 PlusRight(Object2Canvas));
    if (v.correct) {
        PlayKey(v.keyState);
        kit::Show(CorrectPanel, true);
        StartNeedles();
    } else {
        kit::Show(InCorrectPanel, true);
    }
    // Reached on either verdict, so an incorrect circuit closes the set-up rows too.
    kit::Show(AmmeterCanvas, false);
    kit::Show(VoltmeterCanvas, false);
    kit::Show(BatteryCanvas, false);
    kit::Show(WireCanvas, false);
    kit::Show(SetUpPanel, false);
}

// Plays the same "plug key 1_R" state whatever the terminals are, and shows no message and hides
// no rows.
void InsetKeyCheckCircut::ValidateCircutInstruction_Mode() {
    PlayKey("plug key 1_R");
    StartNeedles();
}

void InsetKeyCheckCircut::StartNeedles() { StartCoroutine(NeedleStart()); }

engine::Routine InsetKeyCheckCircut::NeedleStart() {
    co_await engine::WaitForSeconds(2.2f);
    // The needles are woken by enabling their NeedleDeflection component; empty entries and
    // objects without one are passed over.
    for (auto& n : Needle)
        if (n)
            if (auto* d = n->GetComponent<NeedleDeflection>()) d->set_enabled(true);
}

int InsetKeyCheckCircut::ChooseDiagram() const {
    GameObject* onA = nullptr;
    for (const auto* p : {&Ammeter, &Voltmeter, &Battery})
        if (StandOf(*p) == "A") onA = p->get();
    // The namespace is spelled out because this method hides the free function of the same name;
    // an unqualified call would find only the member, which takes no arguments.
    return CurrentElectricity::ChooseDiagram(PieceNamed(ObjOnC ? ObjOnC->name : ""),
                                             PieceNamed(onA ? onA->name : ""));
}

void InsetKeyCheckCircut::Update() {
    if (!ObjOnC || !Object1 || !Object2 || !DiagramImage) return;
    int i = ChooseDiagram();
    // An index with no picture in the list leaves the diagram as it was.
    if (i >= 0 && i < static_cast<int>(images.size())) DiagramImage->sprite = images[i];
}

}  // namespace CurrentElectricity
