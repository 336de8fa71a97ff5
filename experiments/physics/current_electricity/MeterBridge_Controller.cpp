/*
 * Update runs the bridge each frame: it reads the box's total back from its label's text, takes
 * the resistance in the coil's gap and leaves the result in DeflectionNeedle, where the
 * galvanometer's needle picks it up. Control hangs on keyIn: EnableKey starts the KeyIn coroutine,
 * which sets it after its wait, and EnableJockey does nothing before that. shiftR_X undoes both
 * and raises run_, so a coroutine still waiting from before the swap changes nothing.
 */
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/current_electricity/AddWireinCiircut.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/Tab2_Instriction.h"

namespace CurrentElectricity {

void MeterBridge_Controller::OnEnable() {
    if (engine::GameObject* board = kit::FindAnyIfAny("BackBoardText"))
        kit::SetText(
            kit::FindTextComponent(board),
            "Objective:\nTo find resistance of a given wire using metre bridge and hence determine the "
            "resistivity(specific resistance) of its material.");
    HintTheBenchOpened(kBridgeKey);
}

void MeterBridge_Controller::TakePanel() {
    // The jockey's slider and the panel's buttons are in the panel's copy, made with this one.
    if (JockeySlider) JockeySlider->onValueChanged.AddListener([this](float) { ChangeShapeJockeyone(); });
    // Both start locked: EnableJockey frees the jockey's button, and KeyIn frees the supply's.
    if (jockeyPosition) jockeyPosition->interactable = false;
    if (VoltageChange) VoltageChange->interactable = false;
    if (SwitchR_X) SwitchR_X->onClick.AddListener([this] { shiftR_X(); });
}

// Each call moves draw_ on, so a fixed seed repeats the whole sequence of coils over the swaps,
// not just the first one.
void MeterBridge_Controller::Draw() {
    ResistanceInwire = std::uniform_real_distribution<float>(2.f, 10.f)(draw_);
}

void MeterBridge_Controller::Start() {
    // The generator has to be seeded before Draw takes the first coil from it.
    draw_.seed(seed != 0 ? static_cast<unsigned>(seed) : std::random_device{}());
    Draw();
    PlaceInGaps();
    PaintWires(false);
    TakePanel();
}

void MeterBridge_Controller::PaintWires(bool on) {
    for (auto& w : wires)
        if (w)
            for (auto* r : w->GetComponentsInChildren<engine::MeshRenderer>(true))
                if (auto m = r->material()) m->SetColor("_Color", on ? WireOn : Wireoff);
}

// Only the local x changes, so each piece keeps its own height and depth. With the default gaps
// the box stands at -0.22 and the coil at 0.22, and the other way round once boxInLeftGap is
// false.
void MeterBridge_Controller::PlaceInGaps() {
    for (auto [piece, x] : {std::pair{ResistanceBox.get(), boxInLeftGap ? leftGapX : rightGapX},
                            std::pair{UnknownWire.get(), boxInLeftGap ? rightGapX : leftGapX}})
        if (piece) {
            engine::Vector3 p = piece->transform()->localPosition;
            p.x = x;
            piece->transform()->localPosition = p;
        }
}

// Scaling by 10 around the rounding keeps one decimal: 43.27 becomes 432.7, then 433, then 43.3.
// If Resistivity has no value for coilMaterial, 0 is passed on in its place.
float MeterBridge_Controller::WireLength() const {
    return std::round(WireLengthCm(ResistanceInwire, wireDiameterMm, Resistivity(coilMaterial).value_or(0.f)) * 10.f) /
           10.f;
}

// A bench without the wire choice has the single drawn coil in the gap.
float MeterBridge_Controller::GapResistance() const {
    const AddWireinCiircut* w = Wirecount.get();
    return w ? Combined(ResistanceInwire, w->Joined(), w->JoinedInSeries()) : ResistanceInwire;
}

// The last argument says whether the unknown is in the left gap, the reverse of boxInLeftGap. R1
// is the value the last Update read.
std::optional<float> MeterBridge_Controller::MeasuredGap() const {
    return BridgeResistance(R1, JockeyAt(), !boxInLeftGap);
}

void MeterBridge_Controller::shiftR_X() {
    // In the tour the swap only moves the chain on (the panel's handler does that).
    if (Tab2_Instriction::On()) return;
    // KeyIn compares this number after its wait; without the change, a key pressed just before the
    // swap would still go in afterwards.
    ++run_;
    Draw();
    // Flipped before PlaceInGaps and the slider's reset below, as both choose their side by it.
    boxInLeftGap = !boxInLeftGap;
    PlaceInGaps();
    // Back to the key out and the jockey at rest, the jockey's slider at the end it starts from.
    keyIn = false;
    PaintWires(false);
    kit::Show(Jockey1, false);
    kit::Show(Jockey, true);
    if (engine::GameObject* grip = Jockey ? kit::ChildIfAny(Jockey.get(), 0) : nullptr)
        if (auto* c = grip->GetComponent<engine::Collider>()) c->set_enabled(false);
    if (BridgeKey)
        if (auto* a = BridgeKey->GetComponent<engine::Animator>()) a->Play("Default");
    if (jockeyPosition) jockeyPosition->interactable = false;
    if (VoltageChange) VoltageChange->interactable = false;
    // The jockey starts from 0's end with the box on the left and from the other end with it on
    // the right. The call after it places the jockey without relying on the slider's listener.
    if (JockeySlider) JockeySlider->set_value(boxInLeftGap ? JockeySlider->minValue : JockeySlider->maxValue);
    ChangeShapeJockeyone();
}

float MeterBridge_Controller::JockeyAt() const { return JockeySlider ? JockeySlider->value() : 0.f; }

void MeterBridge_Controller::Update() {
    // A missing label or text that is not a number counts as 0 ohm.
    R1 = engine::ParseFloat(ResistanceText ? kit::GetText(ResistanceText.get()) : "").value_or(0.f);
    Divisions = R1 + ResistanceInwire;
    // With R1 = 4 and a coil of 6, Divisions is 10 and constant 10; a sum of 0 gives 0 instead of
    // a division by zero.
    constant = Divisions != 0 ? 100.f / Divisions : 0.f;
    // The galvanometer reads only with the jockey on the wire.
    bool onWire = keyIn && Jockey1 && Jockey1->activeSelf();
    if (LengthText) kit::SetText(LengthText.get(), "The coil's wire: " + engine::FormatFixed(WireLength(), 1) + " cm long");
    const float X = GapResistance();
    // At 3 V with restingSupply 2 the swing is 1.5 times as large. Without a slider, or with a
    // resting value that is not positive, the factor is 1.
    const float supply = VoltageSlider && restingSupply > 0 ? VoltageSlider->value() / restingSupply : 1.f;
    // BridgeDeflection takes the left gap first, so the arguments trade places with the box. With
    // 4 ohm left, 6 right and the jockey at 30 cm it gives 4 - 30 * 10 / 100 = 1, and at 40 cm 0.
    DeflectionNeedle =
        onWire ? supply * (boxInLeftGap ? BridgeDeflection(R1, X, JockeyAt()) : BridgeDeflection(X, R1, JockeyAt()))
               : 0.f;
}

void MeterBridge_Controller::EnableJockey() {
    if (!keyIn) return;
    kit::Show(Jockey, false);
    kit::Show(Jockey1, true);
    if (jockeyPosition) jockeyPosition->interactable = true;
    // The slider may not have moved yet, in which case its listener has not placed the jockey.
    ChangeShapeJockeyone();
}

void MeterBridge_Controller::EnableKey(engine::GameObject* key) {
    if (keyIn || !key) return;
    // The run's number is passed by value, so the coroutine keeps the one it started in.
    StartCoroutine(KeyIn(key, run_));
}

engine::Routine MeterBridge_Controller::KeyIn(engine::Ref<engine::GameObject> key, int run) {
    if (auto* a = key->GetComponent<engine::Animator>()) a->Play("plug_key");
    co_await engine::WaitForSeconds(2.f);
    if (run != run_) co_return;  // the gaps were swapped meanwhile: the key is out again
    keyIn = true;
    PaintWires(true);
    // In the tour the supply waits for the diagram (the chain frees it).
    if (VoltageChange && !Tab2_Instriction::On()) VoltageChange->interactable = true;
    if (engine::GameObject* grip = Jockey ? kit::ChildIfAny(Jockey.get(), 0) : nullptr)
        if (auto* c = grip->GetComponent<engine::Collider>()) c->set_enabled(true);
}

void MeterBridge_Controller::ChangeShapeJockeyone() {
    if (!Jockey1 || !JockeySlider) return;
    engine::Vector3 p = Jockey1->transform()->localPosition;
    // Linear between the wire's ends: with the defaults, 25 cm gives -0.5 + 1 * 25 / 100 = -0.25.
    p.x = wireStartX + (wireEndX - wireStartX) * JockeySlider->value() / 100.f;
    Jockey1->transform()->localPosition = p;
}

}  // namespace CurrentElectricity
