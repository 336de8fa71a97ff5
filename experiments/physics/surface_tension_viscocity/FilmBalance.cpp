/*
 * Turns the chosen liquid and frame length into the weight slider's range, and the slider's
 * position into the pose of the balance and the film. The panel keeps the slider position as the
 * fraction `norm`, set in Slidermove and read every frame in Update; any change of liquid or
 * length goes through ResetSettings. The bench unlocks the controls once the clicked weight's
 * animation has ended, and showing its `Weight` is what lets the panel start moving things. Panel
 * and bench find each other through their static `instance`, and TourOn() decides at each step
 * whether controls open one by one or together.
 */
#include "experiments/physics/surface_tension_viscocity/FilmBalance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/physics/surface_tension_viscocity/Airplane.h"
#include "experiments/physics/surface_tension_viscocity/Capillary.h"
#include "experiments/physics/surface_tension_viscocity/Viscosity.h"

namespace Surface_Tension_Viscocity {

namespace {
// A missing index or an empty entry is skipped, so a panel with fewer texts still works.
void Write(const std::vector<engine::Ref<engine::Text>>& texts, size_t i, const std::string& s) {
    if (i < texts.size() && texts[i]) texts[i]->SetText(s);
}
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
// A step of the slider is an eighth of its range and a drag lands anywhere, so the reading is
// rounded to the milligram ("715", not "715.125").
std::string WholeMilligrams(float mg) { return std::to_string(std::lround(mg)); }
}  // namespace

// `on` true makes the list usable, false locks it.
void LockChoice(engine::Dropdown* dropdown, bool on) {
    if (!dropdown) return;
    dropdown->interactable = on;
    for (engine::Button* b : dropdown->gameObject()->GetComponentsInChildren<engine::Button>(true)) b->interactable = on;
}

// ---- the panel ----

void One_OneCanvasController::Start() {
    contextualQuestion = false;
    // This has to come before the tour set-up below: during the tour it also shows Instruction5
    // and unlocks the question, which the later lines hide and lock again.
    Dropdownliquid(0);
    if (!TourOn()) return;
    one_oneController* bench = one_oneController::instance.get();
    if (bench) {
        Unlock(bench->W_Up, false);
        Unlock(bench->W_Down, false);
        Unlock(bench->L_Up, false);
        Unlock(bench->L_Down, false);
    }
    Unlock(question, false);
    Unlock(NextExp, false);
    LockChoice(dropdown1.get(), false);
    ShowAll({Instruction2, Instruction3, Instruction4, Instruction5, Instruction6}, false);
    StartCoroutine(TourStart());
}

engine::Routine One_OneCanvasController::TourStart() {
    co_await engine::WaitForSeconds(1);
    ExperimentObject* experiment = ExperimentObject::Above(gameObject());
    if (!experiment || !WeightObj) co_return;
    engine::Ref<engine::GameObject> weightObj = WeightObj;
    experiment->StepBubble("Click here to select the weight and place it on pan",
                           WeightObj->transform()->position() + engine::Vector3{0, bubbleHeight, 0}, [weightObj] {
                               // The callback runs later, when the weight may be gone. Passing the
                               // weight's own name satisfies the name test in Interact, so the
                               // bubble does the same as a click.
                               if (!weightObj) return;
                               if (auto* s = weightObj->GetComponent<InteractionScript>()) s->Interact(weightObj->name);
                           });
}

void One_OneCanvasController::LiquidDropdown() {
    if (dropdown1) Dropdownliquid(dropdown1->value());
    kit::ReportStep(kLiquidChosen);
}

void One_OneCanvasController::Dropdownliquid(int i) {
    const std::optional<float> tension = FilmSurfaceTension(i);
    // An unknown index leaves the former liquid, its colours and its range as they were.
    if (!tension) {
        engine::Log::Warning("Surface_Tension_Viscocity: no liquid " + std::to_string(i) + " on the film balance");
        return;
    }
    liquid = static_cast<Liquid>(i);
    surfacetension = *tension;
    if (static_cast<size_t>(i) < liqmats.size()) {
        if (Beakerliquid)
            if (auto m = Beakerliquid->material()) m->set_color(liqmats[static_cast<size_t>(i)]);
        if (Boxwater)
            if (auto m = Boxwater->material()) m->set_color(liqmats[static_cast<size_t>(i)]);
    }
    ShowAll(Liquidimages, false);
    // Stays null if the liquid has no picture; Update tests for that before it plays the film's
    // state.
    Waterimage = nullptr;
    if (static_cast<size_t>(i) < Liquidimages.size() && Liquidimages[static_cast<size_t>(i)]) {
        Liquidimages[static_cast<size_t>(i)]->SetActive(true);
        Waterimage = Liquidimages[static_cast<size_t>(i)];
    }
    // The tour allows one choice of liquid: the list is locked and the question opened.
    if (TourOn()) {
        kit::Show(Instruction4, false);
        kit::Show(Instruction5, true);
        Unlock(question, true);
        LockChoice(dropdown1.get(), false);
    }
    ResetSettings();
}

// Works out the range again from the current surface tension and frame length, then puts the
// weight back to its minimum. Callers must therefore set `surfacetension` and `lenght` first, and
// a weight the student had already raised is given up.
void One_OneCanvasController::ResetSettings() {
    const FilmRange r = FilmBalanceRange(surfacetension, lenght);
    massofsurfacetension = r.mass;
    weightmin = r.min;
    weightmax = r.max;
    weight = weightmin;
    ConstantVal = r.step;
    if (slider) {
        // The limits go in before the value, so that the value is set against the new range.
        slider->minValue = static_cast<float>(weightmin);
        slider->maxValue = static_cast<float>(weightmax);
        slider->set_value(static_cast<float>(weightmin));
        Write(text, 0, WholeMilligrams(slider->value()));
    }
}

void One_OneCanvasController::Slidermove() {
    // Equal limits, as before the first ResetSettings, would divide by zero below.
    if (!slider || weightmax == weightmin) return;
    // With limits 600 and 1000, a slider at 800 gives norm 0.5, and the weight is then drawn at
    // 1.5 times unit scale.
    norm = (slider->value() - static_cast<float>(weightmin)) / static_cast<float>(weightmax - weightmin);
    one_oneController* bench = one_oneController::instance.get();
    if (bench && Shown(bench->Weight)) bench->Weight->transform()->localScale = engine::Vector3::one() * (norm + 1);
}

void One_OneCanvasController::StretchFilm() {
    if (!Boxwater || !Beakerliquid || !frameFoot) return;
    const engine::Bounds foot = frameFoot->bounds();
    const float surface = Beakerliquid->bounds().max().y;
    // A frame at or below the surface leaves a sliver of film, never a film upside down.
    const float height = std::max(foot.center.y - surface, 0.002f);
    // The film's mesh is treated as one unit high and wide with its origin in the middle. With the
    // surface at 1.0 and the wire at 1.3 the film is 0.3 high; under a parent scaled by 2 its
    // local scale is 0.15, and its centre goes to 1.15. Depth is left alone.
    engine::Transform* film = Boxwater->transform();
    const engine::Vector3 parentScale = film->parent() ? film->parent()->lossyScale() : engine::Vector3::one();
    engine::Vector3 s = film->localScale;
    // Local scale is multiplied by the parent's, hence the division; a parent scale of zero or
    // less leaves that axis unchanged.
    if (parentScale.y > 0) s.y = height / parentScale.y;
    if (parentScale.x > 0) s.x = foot.size().x / parentScale.x;
    film->localScale = s;
    engine::Vector3 at = film->position();
    at.x = foot.center.x;
    at.y = surface + height / 2;
    film->SetPosition(at);
}

void One_OneCanvasController::Update() {
    StretchFilm();
    if (slider) Write(text, 0, WholeMilligrams(slider->value()));
    one_oneController* bench = one_oneController::instance.get();
    // Nothing moves until the weight is shown on the bench, which one_oneController::OnEnded does.
    if (bench && Shown(bench->Weight)) {
        // The state is played anew each frame with `norm` as its time, so the pose follows the
        // slider both ways instead of running on by itself.
        if (bench->weightStand)
            if (auto* a = bench->weightStand->GetComponent<engine::Animator>()) a->Play("Weighing_balance", 0, norm);
        if (Waterimage)
            if (auto* a = kit::AnimatorOf(Waterimage.get())) a->Play(eventt, 0, norm);
    }
    // In the tour its own steps lock and unlock the question, and the lines below would overrule
    // them every frame.
    if (TourOn()) return;
    // With limits 600 and 1000 the question opens above 760. Falling back locks it again, but
    // `contextualQuestion` stays true, and Weightsliderup uses it to choose which step to report.
    if (norm > 0.4f) {
        Unlock(question, true);
        contextualQuestion = true;
    } else {
        Unlock(question, false);
    }
}

void One_OneCanvasController::Lenghtup(std::string direction) {
    if (direction == "Up") {
        // The length stays within 5 to 10. `addLenght` moves with it: from the defaults 5 and 1, a
        // length of 10 gives a Y scale of 6.
        if (lenght <= 9) {
            ++lenght;
            addLenght += 1;
        }
    } else if (lenght > 5) {
        --lenght;
        addLenght -= 1;
    }
    Write(text, 1, std::to_string(lenght));
    if (increaseObjectLenght) {
        engine::Vector3 s = increaseObjectLenght->transform()->localScale;
        s.y = addLenght;
        increaseObjectLenght->transform()->localScale = s;
    }
    // A length without a look keeps the former state name and blend. `eventt` is the state that
    // Update plays on the liquid's picture.
    if (const std::optional<FilmLook> look = FilmLookFor(lenght)) {
        eventt = look->state;
        if (Boxwater) Boxwater->SetBlendShapeWeight(0, look->blend);
    }
    if (TourOn()) {
        kit::Show(Instruction3, false);
        kit::Show(Instruction4, true);
        if (one_oneController* bench = one_oneController::instance.get()) {
            Unlock(bench->L_Up, false);
            Unlock(bench->L_Down, false);
        }
        LockChoice(dropdown1.get(), true);
    } else {
        kit::ReportStep(kLengthStepped);
    }
    // Comes last because the range depends on the new length. It runs even when the length was
    // already at its limit, so the slider returns to its minimum then too.
    ResetSettings();
}

// In the tour a single weight step is enough: the weight buttons lock and the length buttons take
// over.
void One_OneCanvasController::HintsAfterWeightStep() {
    one_oneController* bench = one_oneController::instance.get();
    if (bench) {
        Unlock(bench->W_Up, false);
        Unlock(bench->W_Down, false);
    }
    kit::Show(Instruction2, false);
    kit::Show(Instruction3, true);
    if (bench) {
        Unlock(bench->L_Up, true);
        Unlock(bench->L_Down, true);
    }
}

void One_OneCanvasController::Weightsliderup() {
    if (slider) slider->set_value(slider->value() + ConstantVal);
    if (TourOn()) {
        HintsAfterWeightStep();
    } else if (contextualQuestion) {
        // The flag is set in Update, so the press that first passes the threshold still takes the
        // branch below; a later one reports the raised weight.
        kit::ReportStep(kWeightRaised);
    } else {
        ClearGuidanceStep();
    }
}

void One_OneCanvasController::Weightsliderdown() {
    if (slider) slider->set_value(slider->value() - ConstantVal);
}

void One_OneCanvasController::Weightup(std::string direction) {
    if (direction == "Up") {
        if (weight < weightmax) ++weight;
    } else if (weight > weightmin) {
        --weight;
    }
    Write(text, 0, std::to_string(weight));
    if (TourOn()) HintsAfterWeightStep();
}

void One_OneCanvasController::Angleofcontact() {
    isangleofcontact = !isangleofcontact;
    kit::Show(angleOfContact, isangleofcontact);
}

// ---- the bench ----

void one_oneController::Start() { SequenceOne(); }

void one_oneController::OnClicked(engine::GameObject*, const std::string& eventname) {
    // Reported at the click, before the animation has run.
    if (eventname == "Weight (2)" && !TourOn()) kit::ReportStep(kWeightPlaced);
}

// Called by AwaitEnd with a part that still exists, before the next part is offered. In the tour
// only the weight buttons open here; the length buttons wait for HintsAfterWeightStep.
void one_oneController::OnEnded(engine::GameObject* part, const std::string& eventname) {
    Unlock(W_Up, true);
    Unlock(W_Down, true);
    if (TourOn()) {
        if (One_OneCanvasController* panel = One_OneCanvasController::instance.get())
            kit::Show(panel->Instruction2, true);
    } else {
        Unlock(L_Up, true);
        Unlock(L_Down, true);
    }
    if (eventname == "Weight (2)") {
        // Only the drawing of the clicked weight is switched off, its object stays active. Showing
        // `Weight` then lets Slidermove scale it and Update play the balance.
        for (engine::Renderer* r : part->GetComponentsInChildren<engine::Renderer>(true)) r->set_enabled(false);
        kit::Show(Weight, true);
    }
}

void one_oneController::ActivateAllButtons() {
    // The tour unlocks its controls step by step, so opening them all would let the student skip
    // ahead.
    if (TourOn()) return;
    for (auto* b : {&W_Up, &W_Down, &L_Up, &L_Down}) Unlock(*b, true);
    LockChoice(SelectLiquid.get(), true);
}

void one_oneController::DeactivateAllButtons() {
    One_OneCanvasController* panel = One_OneCanvasController::instance.get();
    // In the tour this is the step from the question to the next experiment, and it needs the
    // panel. Otherwise the controls are locked, with or without one.
    if (TourOn()) {
        if (!panel) return;
        kit::Show(panel->Instruction5, false);
        kit::Show(panel->Instruction6, true);
        Unlock(panel->question, false);
        Unlock(panel->NextExp, true);
        return;
    }
    for (auto* b : {&W_Up, &W_Down, &L_Up, &L_Down}) Unlock(*b, false);
    LockChoice(SelectLiquid.get(), false);
    ClearGuidanceStep();
}

// ---- the clickable weight ----

void InteractionScript::OnMouseDown() { Interact(gameObject()->name); }

void InteractionScript::Interact(std::string name) {
    // `name` is the object's name, while `eventname` is the animation state to play; a call meant
    // for another object is ignored.
    if (name != gameObject()->name) return;
    if (one_oneController* bench = one_oneController::instance.get()) bench->TriggerAnimation(gameObject(), eventname);
    // With the collider off, a second click can't start the step again while the animation plays.
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    kit::SetOutline(gameObject(), false);
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
}

// ---- the questions ----

void QuestionSurfacetension::Submitpress() {
    const float tension = One_OneCanvasController::instance ? One_OneCanvasController::instance->surfacetension : 0;
    // Tension is kept in N/m and asked for in mN/m: 0.072 becomes 72, and 2 % of that is 1.44. The
    // verdict itself comes from FilmAnswerRight, which takes the unscaled tension.
    a = tension * 1000 * 0.02f;
    if (!_InputField || _InputField->text().empty()) return;
    const std::optional<float> typed = engine::ParseFloat(_InputField->text());
    // Empty or unreadable text gives no verdict and leaves the colours and marks as they are.
    if (!typed) return;
    const bool right = FilmAnswerRight(tension, *typed);
    // A right answer locks the field; a wrong one leaves it open for another try.
    if (right) _InputField->interactable = false;
    PaintField(_InputField.get(), right ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    // All four marks are set each time, so those of an earlier try disappear.
    kit::Show(green, right);
    kit::Show(tick, right);
    kit::Show(red, !right);
    kit::Show(untick, !right);
}

// Replaces whatever was typed with the answer in mN/m, the unit Submitpress expects.
void QuestionSurfacetension::Hint() {
    if (_InputField && One_OneCanvasController::instance)
        _InputField->set_text(engine::ToString(One_OneCanvasController::instance->surfacetension * 1000));
}

void Questionenable::OnEnable() {
    if (_InputField) {
        PaintField(_InputField.get(), engine::Color::white());
        _InputField->set_text("");
        // Needed because a right answer locked the field when the panel was last open.
        _InputField->interactable = true;
    }
    ShowAll({red, green, tick, untick}, false);
    // What the experiment the panel belongs to does when its question opens.
    const ExperimentObject* experiment = ExperimentObject::Above(gameObject());
    // A panel outside any experiment is only cleared. The name of the experiment above it picks
    // the branch below.
    if (!experiment) return;
    if (experiment->gameObject()->name == kViscosity) {
        ViscocityCanvasController* panel = ViscocityCanvasController::instance.get();
        if (!TourOn()) {
            kit::ReportStep(kViscosityQuestion);
        } else if (panel) {
            kit::Show(panel->instruction8, false);
            kit::Show(panel->instruction9, true);
            Unlock(panel->Question, false);
            Unlock(panel->Submitbutton, true);
        }
        return;
    }
    if (experiment->gameObject()->name == kAirplane) {
        if (!TourOn())
            ClearGuidanceStep();
        else if (HangerController* h = HangerController::instance.get())
            kit::Show(h->instruction4, false);
        return;
    }
    // Experiments not named in this method, the film balance among them, need no more than the
    // cleared field.
    if (experiment->gameObject()->name != kCapillary) return;
    if (!TourOn()) {
        FinishGuidance();
        return;
    }
    if (CapillaryController* c = CapillaryController::instance.get()) {
        kit::Show(c->instruction4, false);
        Unlock(c->QuestionBtn, false);
    }
    // The tour's end is announced even if the capillary controller is absent.
    Fire("instructionEnd", kCapillary);
}

}  // namespace Surface_Tension_Viscocity
