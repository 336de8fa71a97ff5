/*
 * Simulates the converter bench from three choices to a running display. The dropdown handlers
 * store the choices, Start_ locks them and starts the car, and the panel's Update then turns the
 * odometer reading into an efficiency and a smoke size every frame. The bench and the panel hold
 * references to each other: the bench formats the odometer text and shows the objects for
 * StateVise, while the panel changes that state. Clicks by the student also move the tour on,
 * whereas Instruction_onExp4 calls variants of the same actions that leave the tour's card alone.
 */
#include "experiments/chemistry/ck/CatalyticConverter.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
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
using kit::ShowAll;

namespace {

// t is clamped, so the result stays at q once t passes 1 and at p while it is below 0.
float Lerp01(float p, float q, float t) { return p + (q - p) * engine::Mathf::Clamp01(t); }

// Rounds to the nearest whole number; in the default rounding mode a tie goes to the even one, so
// 50.5 gives 50 and 51.5 gives 52.
int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }

// A null object, or one without a Selectable, is skipped.
void Interactable(GameObject* g, bool on) {
    if (!g) return;
    if (auto* s = g->GetComponent<engine::Selectable>()) s->interactable = on;
}

}  // namespace

std::string findEfficientno(int temperature, int surface, int catalyst) {
    // Indexed by temperature, surface and catalyst, with the enum values of
    // Experiment1_4UIController. High, Cylinrical, Yes is [0][1][0], "50%"; Low, Honeycomb, No is
    // [1][0][1], "15%".
    static const char* table[2][2][2] = {{{"96%", "25%"}, {"50%", "20%"}}, {{"15%", "15%"}, {"25%", "10%"}}};
    // Must come before the lookup: an index outside 0 and 1 would read past the table.
    if (temperature < 0 || temperature > 1 || surface < 0 || surface > 1 || catalyst < 0 || catalyst > 1)
        return "";
    return table[temperature][surface][catalyst];
}

int EfficiencyShown(int temperature, int efficiency, float kilometer) {
    // Past its distance the display reaches the converter's own value, rather than staying at the
    // last frame's reading below the limit.
    float factor = temperature == Experiment1_4UIController::Low ? 0.25f : 0.125f;
    // With High and an efficiency of 96, a reading of 4 km gives 4 * 0.125 = 0.5, so 5 + 91 * 0.5
    // = 50.5, shown as 50. From 8 km on, the clamp holds it at 96.
    return Whole(Lerp01(5, static_cast<float>(efficiency), kilometer * factor));
}

// ---- the bench ----------------------------------------------------------------------------------

void Experiment1_4Controller::Awake() {
    Thin::Awake();
    blackboard = GameObject::Find("WorldCanvas/BackBoardText");
    if (blackboard) kit::SetText(kit::FindTextComponent(blackboard.get()), "");
}

void Experiment1_4Controller::Start() {
    // In the tour the colliders start switched off; ActOnCard turns them on when their card comes
    // up.
    if (TourOn())
        for (auto& c : all)
            if (c) c->set_enabled(false);
}

void Experiment1_4Controller::Update() {
    // One decimal of the odometer value. The panel copies this text to its display and reads the
    // distance back from it, so the format has to stay a plain number.
    tt = settext ? engine::FormatFixed(settext->i, 1) : std::string();
    if (!experiment1_4UIController) experiment1_4UIController = Experiment1_4UIController::instance.get();
    // Applied every frame from StateVise alone. Code that wants to change the view sets StateVise;
    // showing these objects directly would be undone at the next Update.
    ShowAll(second, StateVise == secon);
    ShowAll(first_, StateVise == first);
}

void Experiment1_4Controller::Left() {
    Show(left.get(), true);
    Show(right.get(), false);
}

void Experiment1_4Controller::Right() {
    Show(left.get(), false);
    Show(right.get(), true);
}

// ---- the panel ----------------------------------------------------------------------------------

void Experiment1_4UIController::Start() {
    experiment1_4Controller = Experiment1_4Controller::instance.get();
    if (TourOn())
        for (auto& g : alldefault) Interactable(g.get(), false);
}

void Experiment1_4UIController::TempatureChange(engine::Dropdown* d) {
    // The first entry of the dropdown, or no dropdown at all, means High; every other entry means
    // Low. The next two handlers treat their first entry in the same way.
    Tempeature = d && d->value() ? Low : High;
}
void Experiment1_4UIController::Surfaceareachange(engine::Dropdown* d) {
    Surfacearea = d && d->value() ? Cylinrical : Honeycomb;
}
void Experiment1_4UIController::Cataalyst(engine::Dropdown* d) { Catalyst = d && d->value() ? No : Yes; }

void Experiment1_4UIController::Smoke(float size) {
    if (experiment1_4Controller && experiment1_4Controller->particleSystemm)
        experiment1_4Controller->particleSystemm->main.startSize = size;
}

void Experiment1_4UIController::Update() {
    Experiment1_4Controller* c = experiment1_4Controller.get();
    if (c) kit::SetText(km.get(), c->tt);
    // atoi stops at the percent sign, so "96%" gives 96.
    int a = std::atoi(Efficiency().c_str());
    std::string shown = kit::GetText(km.get());
    // An empty display keeps the last distance instead of dropping it to 0.
    if (!shown.empty()) Kilometer = std::strtof(shown.c_str(), nullptr);
    if (carrun) {
        bool low = Tempeature == Low;
        // The same factors as in EfficiencyShown, so smoke and efficiency reach their final values
        // together: at 4 km for Low, at 8 km for High.
        float t = Kilometer * (low ? 0.25f : 0.125f);
        kit::SetText(efficientno.get(), std::to_string(EfficiencyShown(Tempeature, a, Kilometer)) + " %");
        // For High the size falls from 0.5 to 0, so at 4 km it is 0.25; for Low it ends at 0.2.
        Smoke(Lerp01(0.5f, low ? 0.2f : 0.f, t));
    }
    CameraController* cam = CameraController::instance.get();
    // While the surface close-up is open, a click anywhere off the UI closes it.
    if (cam && surfaceareaclick && engine::Input::GetMouseButtonDown(0) && !cam->IsPointerOverUIObject()) {
        // Cleared first, so one click plays the return animations once and the surface can be
        // opened again.
        surfaceareaclick = false;
        Interactiononsurfacearea* s = c ? c->interactiononsurfacearea.get() : nullptr;
        if (s && s->Camera) s->Camera->Play("cameraback");
        if (s && Surfacearea == Cylinrical && s->Small_plane) s->Small_plane->Play("planesmall 0");
        if (s && Surfacearea == Honeycomb && s->Big_Plane) s->Big_Plane->Play("plane_big 0");
    }
}

// Shared by the student's start and the tour's start. It locks the button and the dropdowns,
// because the car's animation, the materials and the covers below are chosen once from the current
// settings, while Update goes on reading those settings every frame.
void Experiment1_4UIController::Start_() {
    Experiment1_4Controller* c = experiment1_4Controller.get();
    carrun = true;
    if (submit) submit->interactable = false;
    for (auto& d : tMP_Dropdowns)
        if (d) d->interactable = false;
    if (!c) return;
    c->state = Tempeature == High ? "car" : "car_2";
    if (c->Car) c->Car->Play(c->state, 0, 0);
    c->carmove = true;
    bool cyl = Surfacearea == Cylinrical;
    std::shared_ptr<engine::Material> m = cyl ? c->cyli : c->honeycom;
    if (m && c->surfacearea) {
        auto list = c->surfacearea->sharedMaterials();
        if (list.empty()) list.push_back(m);
        // Only slot 0 changes and the other materials of the list are kept; an empty list has just
        // been given a slot to write to. The second renderer receives this same list, not an
        // edited copy of its own.
        list[0] = m;
        c->surfacearea->set_sharedMaterials(list);
        if (c->syrfaceareaa) c->syrfaceareaa->set_sharedMaterials(list);
    }
    ShowAll(c->Cir, cyl);
    ShowAll(c->honey, !cyl);
    kit::SetText(surfac.get(), cyl ? "Cylindrical structure" : "Honeycomb structure");
    ShowAll(c->H_cover, Catalyst == No);
}

// Start by the student: the tour is taken to the internal view card. StartcarInstruction does the
// same start without the jump.
void Experiment1_4UIController::Startcar() {
    Start_();
    JumpTourToCard(kConverterInternalView);
}

void Experiment1_4UIController::StartcarInstruction() { Start_(); }

void Experiment1_4UIController::View(bool tour) {
    Experiment1_4Controller* c = experiment1_4Controller.get();
    if (!c) return;
    // Read before StateVise is flipped; everything below depends on the view being entered, not
    // the one being left.
    bool toOutside = c->StateVise == Experiment1_4Controller::secon;
    c->StateVise = toOutside ? Experiment1_4Controller::first : Experiment1_4Controller::secon;
    Show(panel.get(), toOutside);
    // Both compartment explanations are closed on every change of view, in either direction.
    Show(h1.get(), false);
    Show(h2.get(), false);
    // The button names the view that the next press leads to, not the one now on screen.
    kit::SetText(nexttext.get(), toOutside ? "Internal View" : "External View");
    Show(label.get(), !toOutside);
    // The calls below move the tour and the camera, so nextInstruction, which passes false, stops
    // here.
    if (!tour) return;
    JumpTourToCard(toOutside ? kTourEnd : kConverterLabels);
    ShowAll(secondstageactiveob, !toOutside);
    if (c->othercameraMovement) c->othercameraMovement->FrontView();
}

void Experiment1_4UIController::next() { View(true); }
void Experiment1_4UIController::nextInstruction() {
    Log::Info("doitmf");
    View(false);
}

// Flips the labels and keeps the highlight in step with them. The tour moves on only when the
// labels are shown, so hiding them again does not jump to a card.
void Experiment1_4UIController::Labels(bool tour) {
    if (!labels) return;
    bool showing = labels->activeInHierarchy();
    labels->SetActive(!showing);
    Show(label_highlet.get(), !showing);
    if (!showing && tour) JumpTourToCard(kConverterFirstCompartment);
}

void Experiment1_4UIController::Setlabels() { Labels(true); }
void Experiment1_4UIController::SetlabelsInstruction() { Labels(false); }

void Experiment1_4UIController::Speedup() {
    if (experiment1_4Controller && experiment1_4Controller->Car) experiment1_4Controller->Car->speed = 3;
}

void Experiment1_4UIController::textchange(const std::string& a) {
    StartCoroutine(CountUp(std::atoi(a.c_str())));
}

// Counts from half the value to the value over five seconds of frame time. For "96%" it starts at
// 48 and shows 72 after 2.5 seconds, with the smoke size at 0.35. The half is an integer division,
// so 25 starts from 12.
engine::Routine Experiment1_4UIController::CountUp(int to) {
    int from = to / 2;
    for (float e = 0; e < 5; e += engine::Time::deltaTime) {
        kit::SetText(efficientno.get(), std::to_string(Whole(Lerp01(from, to, e / 5))) + " %");
        Smoke(Lerp01(0.5f, 0.2f, e / 5));
        co_await engine::NextFrame{};
    }
}

// ---- molecule displays, compartments, small helpers ---------------------------------------------

bool ChckCOBreaks::Breaks(const Experiment1_4UIController& u) const {
    // Needs both the high temperature and the catalyst. ParticulesController::Update uses the same
    // condition for its entry 3, so the two have to be changed together.
    return u.Tempeature == Experiment1_4UIController::High && u.Catalyst == Experiment1_4UIController::Yes;
}

bool ChckNoBreaks::Breaks(const Experiment1_4UIController& u) const {
    // The catalyst alone decides here, whatever the temperature; entry 5 in
    // ParticulesController::Update follows the same rule.
    return u.Catalyst == Experiment1_4UIController::Yes;
}

// Shared with ChckNoBreaks, which replaces only Breaks. The two lists are opposites, so exactly
// one of them is switched on in each frame.
void ChckCOBreaks::Update() {
    if (!experiment1_4UIController) experiment1_4UIController = Experiment1_4UIController::instance.get();
    if (!experiment1_4UIController) return;
    bool b = Breaks(*experiment1_4UIController);
    ShowAll(no, b);
    ShowAll(other, !b);
}

void InteractiononConverter::Start() {
    if (!experiment1_4UIController) experiment1_4UIController = Experiment1_4UIController::instance.get();
}

void InteractiononConverter::Update() {
    if (!experiment1_4UIController) experiment1_4UIController = Experiment1_4UIController::instance.get();
}

// A click by the student also moves the tour on, and the tour's own call does not. An i of 1
// selects h1 and every other value selects h2. Nothing happens until the panel has been found.
void InteractiononConverter::Explain(bool tour) {
    Experiment1_4UIController* u = experiment1_4UIController.get();
    if (!u) return;
    // One compartment's explanation at a time: they share a place on the screen.
    Show(u->h1.get(), i == 1);
    Show(u->h2.get(), i != 1);
    if (tour) JumpTourToCard(i == 1 ? kConverterSecondCompartment : kConverterExternalView);
}

void InteractiononConverter::OnMouseDown() { Explain(true); }
void InteractiononConverter::OnMouseDownn() { Explain(false); }

void Settext::Update() {
    if (engine::Component* t = kit::FindTextComponent(gameObject(), false))
        if (t->gameObject() == gameObject()) kit::SetText(t, engine::FormatFixed(std::nearbyint(i), 0));
}

// Each click swaps the first two materials of the body between the two sets. The outline and its
// box collider are switched on when the new set goes on, and the click that restores the old set
// leaves them as they are.
void Onmouseown::OnMouseDown() {
    clicked = !clicked;
    if (carbody) {
        auto list = carbody->sharedMaterials();
        while (list.size() < 2) list.push_back(nullptr);
        // The list has been padded to two entries above, so both writes are in range; any further
        // materials keep their place.
        list[0] = clicked ? material : materialold;
        list[1] = clicked ? material1 : materialold1;
        carbody->set_sharedMaterials(list);
    }
    if (clicked && outline) {
        outline->set_enabled(true);
        if (auto* b = outline->GetComponent<engine::BoxCollider>()) b->set_enabled(true);
    }
}

void OnclickonSlincer::OnMouseDown() {
    Experiment1_4Controller* c = experiment1_4Controller.get();
    Experiment1_4UIController* u = c ? c->experiment1_4UIController.get() : nullptr;
    // Does nothing until the car has been started.
    if (!u || !u->carrun) return;
    Show(u->panel.get(), false);
    u->next();
    // Comes after next(), which asks for the front view when it changes the view, so that the
    // right view is the last one requested.
    if (c->othercameraMovement) c->othercameraMovement->RightView();
}

void ParticulesController::Update() {
    if (!experiment1_4UIController) experiment1_4UIController = Experiment1_4UIController::instance.get();
    Experiment1_4UIController* u = experiment1_4UIController.get();
    if (!u) return;
    // Gives null for an index past the end, so a scene with fewer entries does not read outside
    // the list.
    auto at = [&](std::size_t k) { return k < Particuls.size() ? Particuls[k].get() : nullptr; };
    for (std::size_t k : {0u, 1u, 2u, 4u}) Show(at(k), true);
    bool high = u->Tempeature == Experiment1_4UIController::High;
    bool yes = u->Catalyst == Experiment1_4UIController::Yes;
    // Entry 3 and Addictional_CO are opposites, and so are entry 5 and Additional_NO. With Low and
    // Yes, entry 3 is hidden, Addictional_CO is shown, entry 5 is shown and Additional_NO is
    // hidden.
    Show(at(3), high && yes);
    Show(Addictional_CO.get(), !high || !yes);
    Show(at(5), yes);
    Show(Additional_NO.get(), !yes);
}

void Interactiononsurfacearea::OnMouseDown() {
    if (!experiment1_4UIController) experiment1_4UIController = Experiment1_4UIController::instance.get();
    Experiment1_4UIController* u = experiment1_4UIController.get();
    // Ignored while the close-up is already open; that click belongs to the panel's Update, which
    // closes it.
    if (!u || u->surfaceareaclick) return;
    if (u->Surfacearea == Experiment1_4UIController::Cylinrical && Small_plane)
        Small_plane->Play("planesmall");
    if (u->Surfacearea == Experiment1_4UIController::Honeycomb && Big_Plane) Big_Plane->Play("plane_big");
    if (Camera) {
        Camera->set_enabled(true);
        Camera->Play("camraup");
    }
    // The flag is raised only after a delay, so clicks during the opening animation cannot trigger
    // the return. The method is given as a string, so renaming it means changing this line too.
    Invoke("surfaceareaclicktrue", 4);
}

void Interactiononsurfacearea::surfaceareaclicktrue() {
    if (experiment1_4UIController) experiment1_4UIController->surfaceareaclick = true;
}

// The first click puts neww in slot 0, the next one puts old back, and so on; the other slots are
// kept.
void interactionwaterbath::OnMouseDown() {
    bool was = doonce;
    doonce = !doonce;
    if (!meshRenderer) return;
    auto list = meshRenderer->sharedMaterials();
    if (list.empty()) list.push_back(nullptr);
    list[0] = was ? old : neww;
    meshRenderer->set_sharedMaterials(list);
}

// ---- the tour's cards ---------------------------------------------------------------------------

void Instruction_onExp4::OnEnable() {
    Log::Info("On...........");
    StartCoroutine(Makedelayonenable());
}

// Hands over two functions: one fills in the missing references and returns how many were empty
// when it looked, the other acts on a card. The comma keeps the assignment and the count together
// under each if; with a semicolon, the count would rise every time.
engine::Routine Instruction_onExp4::Makedelayonenable() {
    return CardHookRoutine(
        [this] {
            int made = 0;
            if (!experiment1_4Controller)
                experiment1_4Controller = Experiment1_4Controller::instance.get(), ++made;
            if (!experiment1_4UIController)
                experiment1_4UIController = Experiment1_4UIController::instance.get(), ++made;
            return made;
        },
        [this](int card) { ActOnCard(card); });
}

// Sets which controls and colliders the student can use at a given card. Without the panel nothing
// happens; without the bench only the collider changes are skipped. An index past the end of
// either list is ignored, and a card not listed changes nothing.
void Instruction_onExp4::ActOnCard(int card) {
    Experiment1_4UIController* u = experiment1_4UIController.get();
    Experiment1_4Controller* c = experiment1_4Controller.get();
    if (!u) return;
    auto d = [&](std::size_t k, bool on) {
        if (k < u->alldefault.size()) Interactable(u->alldefault[k].get(), on);
    };
    auto collider = [&](std::size_t k, bool on) {
        if (c && k < c->all.size() && c->all[k]) c->all[k]->set_enabled(on);
    };
    switch (card) {
        case 228:
            // The first of these cards switches all six controls off before it enables one,
            // whatever state they were in.
            for (std::size_t k = 0; k < 6; ++k) d(k, false);
            d(0, true);
            break;
        case 229:
            d(0, false), d(1, true);
            break;
        case 230:
            d(1, false), d(2, true);
            break;
        case 231:
            d(2, false), d(3, true);
            break;
        case 232:
            d(3, false), d(4, true);
            break;
        case 233:
            // Switches off entry 3 as well as 4, so only entry 5 of these is left on even if the
            // tour came here without passing the card before.
            d(3, false), d(4, false), d(5, true);
            break;
        case 234:
            d(3, false), d(4, false), d(5, false), collider(0, true);
            break;
        case 235:
            // Moves the click from the first collider to the second, so only one of the two
            // answers at a time.
            d(3, false), d(4, false), d(5, false), collider(0, false), collider(1, true);
            break;
        case 236:
            d(4, true), collider(0, false), collider(1, false);
            break;
        case 237:
            d(4, false);
            SetDefaultButton5(true);
            Show(u->labels.get(), false);
            break;
        default:
            break;
    }
}

// This and the handlers down to Secondcomp use the variants that do not jump to a card; the
// ordinary ones would move the tour a second time from within its own step.
void Instruction_onExp4::Startcar() {
    if (experiment1_4UIController) experiment1_4UIController->StartcarInstruction();
}
void Instruction_onExp4::Next() {
    if (experiment1_4UIController) experiment1_4UIController->nextInstruction();
}
void Instruction_onExp4::Labels() {
    if (experiment1_4UIController) experiment1_4UIController->SetlabelsInstruction();
}
void Instruction_onExp4::firstcomp() {
    if (experiment1_4Controller && !experiment1_4Controller->comp.empty() && experiment1_4Controller->comp[0])
        experiment1_4Controller->comp[0]->OnMouseDownn();
}
void Instruction_onExp4::Secondcomp() {
    // The size is tested before the element, so a list with only one compartment is not read past
    // its end.
    if (experiment1_4Controller && experiment1_4Controller->comp.size() > 1 &&
        experiment1_4Controller->comp[1])
        experiment1_4Controller->comp[1]->OnMouseDownn();
}
void Instruction_onExp4::Resett() {
    if (auto* ui = UIManager::instance.get()) ui->resetexperiment_instruction();
}

}  // namespace CK
