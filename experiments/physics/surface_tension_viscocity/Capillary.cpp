/*
 * Runs the capillary bench, where a tube is dipped in a chosen liquid, the liquid rises or sinks
 * in it, and a bubble's pressure is then asked for. The controller redoes liquid, figures and
 * drawing each frame from the list's choice, the tube radius and the depth, so the controls mostly
 * just write those inputs. A click on a part starts an animation, and its end comes back to
 * OnEnded under an event name, which opens the next step. With the tour on, the controls start
 * locked and each step unlocks the next; without it, steps are reported instead. The slider, the
 * level marker and the answer check all reach the shared figures through the controller's static
 * instance.
 */
#include "experiments/physics/surface_tension_viscocity/Capillary.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/physics/surface_tension_viscocity/FilmBalance.h"
#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"

namespace Surface_Tension_Viscocity {

namespace {
constexpr float kWaterIndex = 0;

// An index past the end gives null, so a scene list filled with fewer parts than expected skips
// the missing ones instead of reading out of bounds.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
void Paint(const engine::Ref<engine::Renderer>& r, engine::Color c) {
    if (r)
        if (auto m = r->material()) m->set_color(c);
}
// Only the vertical scale changes, so a column keeps its width.
void SetHeight(engine::GameObject* go, float y) {
    if (!go) return;
    engine::Vector3 s = go->transform()->localScale;
    s.y = y;
    go->transform()->localScale = s;
}
// A body of unit height standing on its parent's origin, made `height` high.
void SetSpan(engine::Transform* body, float height) {
    // The body is scaled about its middle, so it is also lifted by half its height to keep its
    // foot at the parent's origin: a height of 0.6 puts the centre at 0.3 and the top at 0.6.
    engine::Vector3 s = body->localScale, p = body->localPosition;
    s.y = height;
    p.y = height / 2;
    body->localScale = s;
    body->localPosition = p;
}
engine::Button* ButtonOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Button>() : nullptr; }
// Takes the part's collider and outline away once it has been used, so that a second click does
// not start its animation again. lockclicked does the reverse for the pipe.
void SwitchPartOff(engine::GameObject* go) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    kit::SetOutline(go, false);
}
}  // namespace

// ---- the bench ----

void CapillaryController::Start() {
    // The depth in metres that counts until slidermoveM sets another one.
    howdip = 0.08f;
    ShowLiquid();
    if (!TourOn()) {
        SequenceOne();
        return;
    }
    // With the tour on, SequenceOne is not called here but from the radius button's slideroff,
    // after the liquid button has had its turn. The list itself is unlocked again when the
    // "Capilar" animation ends.
    for (auto* b : {&LiquidMaterial, &RadiusOfball, &BubbleBtn, &QuestionBtn}) Unlock(*b, false);
    LockChoice(_Dropdown.get(), false);
    StartCoroutine(TourStart());
}

engine::Routine CapillaryController::TourStart() {
    co_await engine::WaitForSeconds(1);
    Unlock(LiquidMaterial, true);
    kit::Show(instruction1, true);
}

// A liquid chosen from the list: the step its hint asks for ("choose another liquid"), not the
// press that opens the list.
void CapillaryController::deropdown() {
    ShowLiquid();
    if (!TourOn()) kit::ReportStep(kCapillaryLiquid);
}

// Runs each frame as well as on a choice, so whatever it writes here overrides changes made
// elsewhere. A missing list counts as entry 0, and an entry with no liquid leaves the last
// liquid's figures and looks in place.
void CapillaryController::ShowLiquid() {
    const int i = _Dropdown ? _Dropdown->value() : 0;
    const std::optional<CapillaryLiquid> liquid = CapillaryLiquidOf(i);
    if (!liquid) return;
    Angle = liquid->angle;
    Surfacetension = liquid->surfaceTension;
    Density = liquid->density;
    const bool mercury = i == static_cast<int>(Liquid::Mercury);
    kit::Show(At(beakerliquid, 0), !mercury);
    kit::Show(At(beakerliquid, 2), !mercury);
    kit::Show(At(beakerliquid, 1), mercury);
    if (static_cast<size_t>(i) < watermat.size()) {
        const engine::Color c = watermat[static_cast<size_t>(i)];
        Paint(Beakerwater, c);
        if (waterlevel)
            if (auto m = waterlevel->material()) m->set_color(c);
        if (riseBody)
            for (engine::Renderer* r : riseBody->GetComponentsInChildren<engine::Renderer>(true))
                if (auto m = r->material()) m->set_color(c);
        Paint(up, c);
        if (!bubbleon && waterleveltwo)
            for (engine::Renderer* r : waterleveltwo->GetComponentsInChildren<engine::Renderer>(true))
                if (auto m = r->material()) m->set_color(c);
    }
    // In the bubble view this column's height belongs to slidermoveM; without the check the next
    // frame would put the liquid's own height back over the depth the student set.
    if (!bubbleon) SetHeight(waterleveltwo.get(), liquid->secondColumn);
    if (waterlevel) {
        waterlevel->SetBlendShapeWeight(0, liquid->blend0);
        waterlevel->SetBlendShapeWeight(1, liquid->blend1);
        waterlevel->transform()->localPosition = {2.980232e-10f, liquid->levelY, -1.490116e-10f};
    }
    // Only water makes a bubble the zoomed view can show.
    if (Zoom && Zoom->activeInHierarchy() && !bubbleon) Unlock(ButtonOf(bubblebutton.get()), i == kWaterIndex);
}

// Turns the radius from millimetres to metres and derives all the figures from it. A radius of
// zero or less stops here, before the division by Radius below, and the earlier results stay.
void CapillaryController::Compute() {
    Radius = Radiusin_mm / 1000;
    const std::optional<CapillaryLiquid> liquid = CapillaryLiquidOf(_Dropdown ? _Dropdown->value() : 0);
    if (!liquid || Radius <= 0) return;
    if (textes.size() >= 3) {
        if (textes[0]) textes[0]->SetText(engine::ToString(Surfacetension));
        if (textes[1]) textes[1]->SetText(engine::ToString(Density));
        if (textes[2]) textes[2]->SetText(engine::ToString(Angle));
    }
    waterrise_m = CapillaryRise(*liquid, Radius);
    waterrise_cm = waterrise_m * 100;
    waterrise_mm = engine::Round(waterrise_cm * 10);
    rounded = RiseKey(waterrise_cm);
    // A rise with no entry in the scale table keeps the column's previous scale.
    if (const std::optional<float> scale = ColumnScale(rounded)) a = *scale;
    if (waterlevel) SetHeight(waterlevel->gameObject(), a);
    // Pressure outside the bubble: the liquid's weight at the depth, with g taken as 10, on top of
    // 101000 Pa of air. A density of 1000 at 0.08 m gives 800 + 101000 = 101800 Pa.
    po = howdip * Density * 10 + 101000;
    // The pressure inside is higher by 2S/r, the excess for a single surface: 0.07 N/m at a radius
    // of 0.001 m adds 140 Pa.
    pi = po + 2 * Surfacetension / Radius;
    answer = static_cast<float>(BubbleExcessPressure(*liquid, Radius, howdip));
}

// The order matters: ShowLiquid sets the tension, density and angle that Compute uses, and Compute
// sets the rise that DrawTubeLiquid draws.
void CapillaryController::Update() {
    ShowLiquid();
    Compute();
    DrawTubeLiquid();
}

// Draws the liquid as two bodies: riseBody for the part above the surface, and lowerBody for the
// part from the tube's foot up to the surface.
void CapillaryController::DrawTubeLiquid() {
    const float rise = waterrise_cm * unitsPerCm;
    // Outside the bubble view, with the tube in the liquid (the column's holder shown at the surface).
    engine::Transform* holder = riseBody ? riseBody->transform()->parent() : nullptr;
    const bool dipped = holder && holder->gameObject()->activeInHierarchy();
    const bool inLiquid = dipped && !bubbleon;
    if (engine::GameObject* body = riseBody.get()) {
        // The body's height is in its holder's local units, so the rise is divided by the holder's
        // scale: a rise of 0.3 under a scale of 0.5 needs a local height of 0.6. A zero scale
        // hides the body rather than dividing by it.
        const float units = holder ? holder->localScale.y : 0;
        const bool shown = inLiquid && rise > 0 && units > 0;
        if (body->activeSelf() != shown) body->SetActive(shown);
        if (shown) SetSpan(body->transform(), rise / units);
    }
    if (engine::GameObject* body = lowerBody.get()) {
        // The body spans the column's own height, the foot of the tube up; in the liquid it ends at the
        // surface, or below it by the depression.
        engine::Transform* column = body->transform()->parent();
        engine::Transform* columnHolder = column ? column->parent() : nullptr;
        // Two parents scale this body, so both factors are needed to turn a bench height into its
        // local height.
        const float units = (column ? column->localScale.y : 0) * (columnHolder ? columnHolder->localScale.y : 1);
        // A tube not yet put into the liquid is empty.
        if (body->activeSelf() != dipped) body->SetActive(dipped);
        // 1 fills the column's whole height, which is what the bubble view shows.
        float top = 1;
        // A positive rise counts as 0 here because riseBody draws it. With the surface at 0.4, a
        // rise of -0.1 and units of 0.5, the top is 0.3 / 0.5 = 0.6. A depression deeper than the
        // tube's foot is held at 0, an empty tube.
        if (inLiquid && units > 0) top = std::max(0.f, holder->localPosition.y + std::min(rise, 0.f)) / units;
        if (dipped) SetSpan(body->transform(), top);
    }
}

// During the tour the press does not open the list; it only moves the guide on from the liquid
// button to the radius button.
void CapillaryController::dropdownonoff() {
    if (TourOn()) {
        kit::Show(instruction1, false);
        kit::Show(instruction2, true);
        Unlock(LiquidMaterial, false);
        Unlock(RadiusOfball, true);
        return;
    }
    // The list and the radius slider share the panel's place: the press opens the list unless it
    // is shown, and puts the slider away.
    drop = !(_Dropdown && _Dropdown->gameObject()->activeSelf());
    if (drop) kit::Show(sliderimage, false);
    if (_Dropdown) kit::Show(_Dropdown->gameObject(), drop);
}

void CapillaryController::slidermoveM() {
    if (!slider) return;
    // One depth step moves the tube, the column and howdip together, so the picture and the
    // pressures agree from the next Compute on. A slider value with no step changes none of them.
    if (const std::optional<DepthStep> step = DepthStepOf(slider->value())) {
        if (engine::GameObject* tube = At(Sequence, 0)) tube->transform()->localPosition = {tubeX, step->tubeY, tubeZ};
        SetHeight(waterleveltwo.get(), step->columnHeight);
        howdip = step->depth;
    }
    if (!TourOn()) ClearGuidanceStep();
}

void CapillaryController::producebubble() {
    kit::Show(Bubbleslider, true);
    kit::Show(FirstQuestion, false);
    kit::Show(radiusslider, false);
    drop = false;
    if (_Dropdown) kit::Show(_Dropdown->gameObject(), false);
    // From here on ShowLiquid leaves the second column alone, and DrawTubeLiquid hides the risen
    // body and fills the lower one.
    bubbleon = true;
    for (const auto& o : unchild)
        if (o && parent) o->transform()->SetParent(parent->transform(), true);
    kit::Show(At(scale, 0), false);
    kit::Show(At(scale, 1), true);
    if (cameraRe) {
        cameraRe->transform()->localPosition = bubbleCameraAt;
        if (auto* cam = cameraRe->GetComponent<engine::Camera>()) {
            cam->orthographicSize = bubbleCameraSize;
            cam->nearClipPlane = bubbleCameraNear;
            cam->fieldOfView = bubbleCameraFov;
        }
    }
    // The controls in slideroff are locked so that the liquid and the radius stay as they are
    // while the bubble's pressure is worked out.
    Unlock(ButtonOf(At(slideroff, 0)), false);
    Unlock(ButtonOf(At(slideroff, 1)), false);
    if (engine::GameObject* list = At(slideroff, 2)) LockChoice(list->GetComponent<engine::Dropdown>(), false);
    if (!TourOn()) {
        kit::ReportStep(kBubbleMade);
        return;
    }
    kit::Show(instruction3, false);
    kit::Show(instruction4, true);
    Unlock(BubbleBtn, false);
    Unlock(QuestionBtn, true);
}

void CapillaryController::lockclicked() {
    if (pipe) {
        kit::SetOutline(pipe.get(), true);
        if (auto* c = pipe->GetComponent<engine::CapsuleCollider>()) c->set_enabled(true);
    }
    kit::ReportStep(kBubbleRisen);
}

void CapillaryController::Submitpress() {
    if (!inputField) return;
    const std::optional<float> typed = engine::ParseFloat(inputField->text());
    // Text that is not a number leaves the field and the marks as they were.
    if (!typed) return;
    const bool right = WithinBand(answer, *typed, 5);
    // A right answer freezes the field; a wrong one leaves it open for another try.
    if (right) inputField->interactable = false;
    PaintField(inputField.get(), right ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    kit::Show(tick, right);
    kit::Show(correct, right);
    kit::Show(untick, !right);
    kit::Show(wrong, !right);
}

void CapillaryController::hint() {
    if (inputField) inputField->set_text(engine::ToString(answer));
}

// The bubble's click is not reported here: its step counts only once its animation has ended, in
// OnEnded.
void CapillaryController::OnClicked(engine::GameObject*, const std::string& eventname) {
    if (TourOn()) return;
    if (eventname == "Capilar") kit::ReportStep(kTubePlaced);
    if (eventname == "Caoncave") kit::ReportStep(kMeniscusZoomed);
}

void CapillaryController::OnEnded(engine::GameObject* part, const std::string& eventname) {
    const bool tour = TourOn();
    if (eventname == "Bubble") {
        engine::GameObject* tube = At(Sequence, 0);
        const engine::Vector3 to = tube ? tube->transform()->localPosition : engine::Vector3{};
        // The animator is stopped before BubbleRises takes over, since both would otherwise be
        // moving the same bubble.
        if (Bubble)
            if (auto* anim = Bubble->GetComponent<engine::Animator>()) anim->set_enabled(false);
        if (Allbuttons.size() > 3) Unlock(Allbuttons[3], true);
        if (!tour) kit::ReportStep(kBubbleRisen);
        // The current run number goes along so that the coroutine can tell when the bench has
        // moved on to another run.
        StartCoroutine(BubbleRises(to, run()));
    } else if (eventname == "Caoncave") {
        kit::Show(FirstQuestion, true);
        if (tour) kit::Show(instruction3, true);
        Unlock(BubbleBtn, true);
        kit::Show(Zoom, true);
    } else if (eventname == "Capilar") {
        if (auto* anim = part->GetComponent<engine::Animator>()) anim->set_enabled(false);
        kit::Show(bubblebutton, true);
        if (tour) {
            ExperimentObject* experiment = ExperimentObject::Above(gameObject());
            engine::GameObject* zoomPart = At(Sequence, 1);
            if (experiment && zoomPart) {
                engine::Ref<engine::GameObject> z(zoomPart);
                experiment->StepBubble("Click here to get zoomed in view.",
                                       zoomPart->transform()->position() + engine::Vector3{0, bubbleHeight, 0}, [z] {
                                           if (z)
                                               if (auto* p = z->GetComponent<interactionCapillary>()) p->Interact(z->name);
                                       });
            }
        }
        if (engine::GameObject* list = At(slideroff, 2)) LockChoice(list->GetComponent<engine::Dropdown>(), true);
        for (size_t i : {0u, 1u})
            if (i < Allbuttons.size()) Unlock(Allbuttons[i], true);
    }
}

engine::Routine CapillaryController::BubbleRises(engine::Vector3 to, int runAtStart) {
    engine::Ref<engine::GameObject> bubble = Bubble;
    // The bubble drifts to the tube's place, a millimetre of the bench's space a frame.
    auto arrived = [bubble, to] { return !bubble || (bubble->transform()->localPosition - to).magnitude() < 1e-6f; };
    // A bubble that no longer exists counts as arrived, so the body of the loop can use it without
    // a check. A distance of 0.5 takes about 500 frames, and a change of run on the way ends the
    // routine before fgfg.
    while (!arrived()) {
        if (run() != runAtStart) co_return;
        engine::Vector3 at = bubble->transform()->localPosition;
        bubble->transform()->localPosition = engine::Vector3::MoveTowards(at, to, 0.001f);
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(3);
    fgfg();
}

// ---- the radius slider ----

void SlideronoffCapillary::Update() {
    if (!silderre) return;
    // The radius is rounded to two decimals before it is shown and stored, so the student
    // calculates with the same number as the bench: 0.456 becomes 0.46.
    const float value = static_cast<float>(engine::Round(static_cast<double>(silderre->value()), 2));
    if (proUGUI) proUGUI->SetText(engine::ToString(value));
    if (CapillaryController* c = CapillaryController::instance.get()) c->Radiusin_mm = value;
}

void SlideronoffCapillary::slidervaluechange() {
    CapillaryController* c = CapillaryController::instance.get();
    engine::GameObject* tube = c && !c->Sequence.empty() ? c->Sequence[0].get() : nullptr;
    if (!tube || !silderre) return;
    engine::Vector3 s = tube->transform()->localScale;
    // Only the tube's width follows the radius; widthOffset is added to the slider's value to give
    // the scale.
    s.x = silderre->value() + widthOffset;
    tube->transform()->localScale = s;
    // The radius the student changed is the step its hint asks for, not the press that opens the
    // slider (nor the value the bench sets as it opens, with the slider hidden).
    if (!TourOn() && slider && slider->activeInHierarchy()) kit::ReportStep(kCapillaryRadius);
}

void SlideronoffCapillary::slideroff() {
    CapillaryController* c = CapillaryController::instance.get();
    if (!TourOn()) {
        // Opens the slider unless it is shown (the liquid list may have put it away), and puts the
        // list away: both stand in the same place on the panel.
        on = !(slider && slider->activeSelf());
        kit::Show(slider, on);
        if (on && c && c->_Dropdown) {
            // The flag is cleared along with the list, so that it matches what is shown.
            c->drop = false;
            kit::Show(c->_Dropdown->gameObject(), false);
        }
        return;
    }
    // On the tour the press does not open the slider: it puts up a bubble that dips the tube when
    // pressed, and then starts the sequence.
    if (!c) return;
    kit::Show(c->instruction2, false);
    Unlock(c->RadiusOfball, false);
    engine::GameObject* tube = c->Sequence.empty() ? nullptr : c->Sequence[0].get();
    ExperimentObject* experiment = ExperimentObject::Above(c->gameObject());
    if (experiment && tube) {
        engine::Ref<engine::GameObject> t(tube);
        // Right of and above the tube, at the bench's scale (0.5 and 0.4 at a bubble height of 0.5).
        const float k = c->bubbleHeight / 0.5f;
        experiment->StepBubble("Click here to place inside the liquid",
                               tube->transform()->position() + engine::Vector3{0.5f * k, 0.4f * k, 0}, [t] {
                                   if (t)
                                       if (auto* p = t->GetComponent<interactionCapillary>()) p->Interact(t->name);
                               });
    }
    c->SequenceOne();
}

// ---- the parts ----

void interactionCapillary::OnMouseDown() { Interact(gameObject()->name); }

void interactionCapillary::Interact(std::string name) {
    // Clicks and guide bubbles both come through here with a name, and a part answers only to its
    // own.
    if (name != gameObject()->name) return;
    ClearGuidanceStep();
    if (CapillaryController* c = CapillaryController::instance.get()) c->TriggerAnimation(gameObject(), eventname);
    SwitchPartOff(gameObject());
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
}

void InteractioninBuble::OnMouseDown() { Interact(gameObject()->name); }

void InteractioninBuble::Interact(std::string name) {
    if (name != gameObject()->name) return;
    // The animation plays on the controller's bubble, while the part that was clicked is the one
    // switched off.
    if (CapillaryController* c = CapillaryController::instance.get()) c->TriggerAnimation(c->Bubble.get(), eventname);
    SwitchPartOff(gameObject());
}

void LevelMarker::FixedUpdate() {
    const CapillaryController* c = CapillaryController::instance.get();
    if (!c) return;
    // The same key as in Compute picks the marker, so the level and the column's scale follow the
    // same rounded rise. Only the height is copied, and with no point of that name the marker
    // stays where it was.
    rounded = RiseKey(c->waterrise_cm);
    const std::string name = MarkerName(rounded);
    for (const auto& p : allpoints) {
        if (!p || p->name != name) continue;
        engine::Vector3 at = transform()->localPosition;
        at.y = p->transform()->localPosition.y;
        transform()->localPosition = at;
    }
}

void CheckAnswer::Update() {
    if (!_InputField) return;
    const std::string& t = _InputField->text();
    if (t.empty()) {
        PaintField(_InputField.get(), engine::Color::white());
        return;
    }
    const std::optional<float> typed = engine::ParseFloat(t);
    const CapillaryController* c = CapillaryController::instance.get();
    // A half-typed entry that is not yet a number, such as a lone minus sign, keeps the colour it
    // had.
    if (!typed || !c) return;
    // A light red, so that the typed number stays readable on it.
    PaintField(_InputField.get(), WithinBand(c->waterrise_mm, *typed, 0.5f) ? engine::Color{0, 1, 0, 1}
                                                                           : engine::Color{1, 0.55f, 0.55f, 1});
}

}  // namespace Surface_Tension_Viscocity
