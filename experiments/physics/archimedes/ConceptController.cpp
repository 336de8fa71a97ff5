/*
 * Runs the spring balance experiment, from choosing a liquid and hanging an object to lowering it
 * step by step while the displaced liquid is weighed. HandleinputfromDropdown and Pick both go
 * through ExperimentSetup, which returns the whole bench to rest. Hookreset then hangs the object,
 * and slidermove takes the numbers from Immerse or FloatingShare and starts the movements. The
 * animations are coroutines carrying a run number, and one whose number is out of date stops.
 * `restoring_` marks slider changes made by the code itself, so that slidermove ignores them.
 */
#include "experiments/physics/archimedes/ConceptController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/archimedes/TourCards.h"

namespace Archimedes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr char kConclusion[] =
    "When an object is wholly (or partially) immersed in a liquid, it experiences a buoyant force (or "
    "upthrust) "
    "which is equal to the weight of liquid displaced by the object. That is why there is an apparent loss "
    "in the "
    "weight of the object when its immersed in a liquid.";
constexpr char kConclusion1[] =
    "Relative density is the density of a substance divided by the density of the liquid. An object whose "
    "relative density is more than 1 sinks in that liquid; one whose relative density is less than 1 floats, "
    "with "
    "that share of its volume under the surface.";

// Reaches the colliders on the object itself; those on its children keep their state.
void SetCollidersOn(GameObject* go, bool on) {
    if (!go) return;
    for (auto& c : go->components())
        if (auto* col = dynamic_cast<engine::Collider*>(c.get())) col->set_enabled(on);
}
}  // namespace

void ConceptController::Awake() {
    Thin::Awake();
    rest_.clear();
    // A missing object still gets an entry, so that `rest_` and `Objects` share their indices. The
    // positions are local, and PutObjectsBack applies them under this controller's transform, so
    // they fit objects that start as its direct children.
    for (auto& o : Objects) rest_.push_back(o ? o->transform()->localPosition : Vector3{});
    if (Carrier) carrierRest_ = Carrier->localPosition;
    if (PointHook) pointerRest_ = PointHook->localPosition;
}

void ConceptController::Start() {
    const bool tour = TourOn();
    for (auto& o : Objects) SetCollidersOn(o.get(), !tour);
    if (Dropdown) Dropdown->interactable = !tour;
    if (slider) slider->interactable = !tour;
    // The resting surface is measured once, before any overflow, because Overflow stretches the
    // can's liquid and a later measurement could be too high for LowerTo.
    surfaceY_ = SurfaceY();
    HandleinputfromDropdown(0);
    Invoke("onguidaance", 3);
}

void ConceptController::onguidaance() { kit::Show(guidencetext, true); }

// A value outside the table keeps the current liquid but still resets the bench. A new choice of
// liquid therefore also takes down whatever hangs on the hook.
void ConceptController::HandleinputfromDropdown(int val) {
    if (val >= 0 && val < kLiquidCount) {
        liquids = static_cast<Liquids>(val);
        ShowLiquid();
        // The drop-down's own caption follows a choice made by the liquid buttons.
        if (Dropdown && Dropdown->value() != val) Dropdown->SetValueWithoutNotify(val);
    }
    ExperimentSetup();
}

void ConceptController::ShowLiquid() {
    const int m = LiquidMaterial(liquids);
    // The colour list is filled separately from the liquid table, so a list too short for this
    // index leaves the old colour showing.
    if (m < 0 || m >= static_cast<int>(liquidColors.size())) return;
    for (auto* r : {canLiquid.get(), collectLiquid.get()})
        if (r) r->material()->set_color(liquidColors[m]);
}

void ConceptController::ExperimentSetup() {
    // The three counters retire what is under way: `run_` for Hookreset and Overflow,
    // `pointerRun_` for the hook and spring, `lowerRun_` for the carrier.
    ++run_;
    ++pointerRun_;
    ++lowerRun_;
    StopAllCoroutines();
    overflowing_ = false;
    kit::Show(stream, false);
    // Counts as a finished count-up, so Update leaves the "100" written below alone.
    timeElapsed = lerpDuration;
    balls = Balls::Null;
    PutObjectsBack();
    if (Carrier) {
        engine::DOKill(Carrier.get());
        Carrier->localPosition = carrierRest_;
    }
    MovePointerTo(0, 0);
    displaced = 0;
    if (collectLevel) collectLevel->localScale.y = collectStart;
    if (canLevel) canLevel->localScale.y = 1;
    if (slider) {
        // Setting the slider may call slidermove, which must not take this return to 0 as a step
        // by the student.
        restoring_ = true;
        slider->set_value(0);
        restoring_ = false;
        slider->interactable = !TourOn() || tourAllowsSlider;
    }
    perevalue = 0;
    kit::Show(imagee, false);
    kit::Show(conclusions, false);
    readingweight = 100;
    mainoutput = 0;
    if (weighingScaleDisplay) weighingScaleDisplay->text = "100";
    SetReadouts();
}

void ConceptController::PutObjectsBack() {
    for (size_t i = 0; i < Objects.size(); ++i) {
        GameObject* o = Objects[i].get();
        if (!o) continue;
        // A tween still carrying the object to the hook would otherwise go on moving it after it
        // is put back.
        engine::DOKill(o->transform());
        o->transform()->SetParent(transform(), false);
        o->transform()->localPosition = i < rest_.size() ? rest_[i] : Vector3{};
    }
}

// Looks for the chosen object among the hook's children, so it gives null while Hookreset is still
// carrying it. A child whose name is not in the ball table yields nullopt and never matches.
GameObject* ConceptController::HangingObject() const {
    if (!PointHook || balls == Balls::Null) return nullptr;
    for (Transform* c : PointHook->children())
        if (BallNamed(c->gameObject()->name) == balls) return c->gameObject();
    return nullptr;
}

void ConceptController::Interact1(const std::string& name) { Pick(name, TourOn()); }
void ConceptController::Interact(const std::string& name) { Pick(name, false); }

void ConceptController::Pick(const std::string& name, bool tour) {
    GameObject* object = nullptr;
    for (auto& o : Objects)
        if (o && o->name == name) object = o.get();
    // An unknown name leaves the running experiment untouched.
    if (!object) return;
    if (tour) SetCollidersOn(object, false);
    kit::Show(guidencetext, false);  // done: the slider's own caption leads on
    CancelInvoke("onguidaance");
    // Has to come before `balls` is set and the coroutine starts, since it clears `balls`, stops
    // all coroutines and raises `run_`, whose new value Hookreset is given below.
    ExperimentSetup();
    if (auto b = BallNamed(name)) balls = *b;
    if (tour && balls == Balls::Iron) {
        // The ball's bubble goes, and the cards move on once it hangs.
        if (GameObject* bubble = kit::ChildIfAny(GameObject::Find("ExperimentInstructions"), 0))
            engine::Destroy(bubble);
        if (auto* cards = Instructioncontroller1::instance.get()) {
            cards->Countplies();
            cards->Callwithdelay(4);
        }
    }
    engine::Log::Info(LiquidName(liquids));
    StartCoroutine(Hookreset(object, run_));
}

engine::Routine ConceptController::Hookreset(engine::Ref<GameObject> object, int run) {
    // Carried up to the hook in a second, then it hangs from it.
    Vector3 hook = PointHook->position();
    Transform* t = object->transform();
    // The offset from the object's top down to its pivot, 0 without a renderer. With the pivot at
    // 1.0 and the top at 1.25 it is -0.25; a hook at 2.0 then sends the pivot to 1.74, leaving the
    // top 0.01 under the hook.
    const float below = t->position().y - (object->GetComponent<engine::Renderer>()
                                               ? object->GetComponent<engine::Renderer>()->bounds().max().y
                                               : t->position().y);
    engine::DOMove(t, {hook.x, hook.y + below - 0.01f, hook.z}, 1);
    // Slightly longer than the one-second tween, so the object has arrived before it changes
    // parent.
    co_await engine::WaitForSeconds(1.05f);
    // The wait may outlast a reset or the object itself, so both are checked before anything is
    // touched.
    if (run != run_ || !object) co_return;
    t->SetParent(PointHook.get(), true);
    if (slider) {
        restoring_ = true;
        slider->set_value(0);
        restoring_ = false;
    }
    kit::Show(imagee, true);
    Hookandbollmove();
}

void ConceptController::Hookandbollmove() {
    // Weighed in air: the spring stretches to the object's weight in two seconds.
    mainoutput = static_cast<float>(BallMass(balls));
    initalReading = mainoutput;
    SetReadouts();
    // The three weights, 100, 200 and 40, are multiples of 4, so the pointer stands at the exact
    // weight whether or not a mark carries it.
    MovePointerTo(static_cast<float>(PointerMark(mainoutput, Marks())), 2);
}

// Reads the scale's values from the names of the mark objects. A name that is not wholly a number
// is reported and left out, and PointerMark then falls back to the multiple of 4 below for that
// value.
std::vector<int> ConceptController::Marks() const {
    std::vector<int> marks;
    if (!AllPoints) return marks;
    for (Transform* c : AllPoints->transform()->children()) {
        const std::string& n = c->gameObject()->name;
        char* end = nullptr;
        long v = std::strtol(n.c_str(), &end, 10);
        if (n.empty() || *end != '\0') {
            kit::ReportMissing("the balance's mark '" + n + "' is not named by its grams", this);
            continue;
        }
        marks.push_back(static_cast<int>(v));
    }
    return marks;
}

void ConceptController::MovePointerTo(float grams, float seconds) {
    pointerMark = grams;
    // Raised even for an instant move, so that an older animation cannot overwrite the position
    // set here.
    ++pointerRun_;
    if (!PointHook) return;
    const float stretch = grams * stretchPerGram;
    stretchTarget_ = stretch;
    const Vector3 to{pointerRest_.x, pointerRest_.y - stretch, pointerRest_.z};
    if (seconds <= 0) {
        PointHook->localPosition = to;
        // One stretch value serves twice: the hook drops by it and the spring's y scale grows by
        // it, so `stretchPerGram` has to suit both.
        if (Spring) Spring->localScale.y = springRestScale + stretch;
        return;
    }
    StartCoroutine(Lerp(PointHook, PointHook->localPosition, to, seconds, false, pointerRun_));
    if (Spring) {
        Vector3 s = Spring->localScale;
        StartCoroutine(Lerp(Spring, s, {s.x, springRestScale + stretch, s.z}, seconds, true, pointerRun_));
    }
}

engine::Routine ConceptController::Lerp(engine::Ref<Transform> t, Vector3 from, Vector3 to, float seconds,
                                        bool scale, int run) {
    // Two routines of one kind never write the same part: a newer move (a higher run) takes over.
    const bool pointer = t.get() == PointHook.get() || t.get() == Spring.get();
    for (float e = 0; e < seconds; e += engine::Time::deltaTime) {
        if (!t || run != (pointer ? pointerRun_ : lowerRun_)) co_return;
        const Vector3 v = Vector3::Lerp(from, to, e / seconds);
        if (scale)
            t->localScale = v;
        else
            t->localPosition = v;
        co_await engine::NextFrame{};
    }
    // The loop ends before writing the last value, so the exact end is set here, unless a newer
    // move began during the final frame.
    if (!t || run != (pointer ? pointerRun_ : lowerRun_)) co_return;
    if (scale)
        t->localScale = to;
    else
        t->localPosition = to;
}

float ConceptController::SurfaceY() const { return canLiquid ? canLiquid->bounds().max().y : 0.f; }

float ConceptController::ObjectBottomY() const {
    GameObject* o = HangingObject();
    auto* r = o ? o->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->bounds().min().y : 0.f;
}

// Moves the carrier so that the object ends at the right depth although the spring changes length
// meanwhile. It relies on the hook moving with the carrier, and on MovePointerTo being given the
// same reading and duration.
void ConceptController::LowerTo(float share, float reading, float seconds) {
    GameObject* o = HangingObject();
    auto* r = o ? o->GetComponent<engine::Renderer>() : nullptr;
    if (!r || !Carrier) return;
    const engine::Bounds b = r->bounds();
    const float stretchNow = pointerRest_.y - PointHook->localPosition.y;
    const float stretchNew = PointerMark(reading, Marks()) * stretchPerGram;
    // Where the object's bottom must end: `share` of its height under the can's (resting) surface.
    const float target = surfaceY_ - share * b.size().y;
    const float carrierNow = Carrier->localPosition.y;
    // The inner bracket is where the bottom would end through the spring alone. With the surface
    // at 1.0, height 0.5 and share 0.4 the target is 0.8; if the bottom is at 1.0 and the spring
    // shortens by 0.02, it would end at 1.02, so the carrier goes down 0.22. World lengths are
    // added to a local y here, so the carrier's parent must not be scaled.
    const float carrierTo = carrierNow + (target - (b.min().y - (stretchNew - stretchNow)));
    ++lowerRun_;
    Vector3 to = Carrier->localPosition;
    // The carrier is never sent above its resting height.
    to.y = std::min(carrierTo, carrierRest_.y);
    StartCoroutine(Lerp(Carrier, Carrier->localPosition, to, seconds, false, lowerRun_));
}

void ConceptController::slidermove(float value) {
    if (restoring_) return;
    const int v = static_cast<int>(std::lround(value));
    if (v != 0 && balls != Balls::Null && !HangingObject()) {
        // Still being carried to the hook: nothing hangs to lower yet.
        restoring_ = true;
        if (slider) slider->set_value(0);
        restoring_ = false;
        return;
    }
    // Nothing has been lowered yet, so 0 is no step back and needs no work.
    if (v == 0 && perevalue == 0) return;
    if (balls != Balls::Null && Sinks(balls, liquids)) {
        // One step forward at a time, never back: any other value goes back to the last step.
        if (v != perevalue + 1) {
            restoring_ = true;
            if (slider) slider->set_value(static_cast<float>(perevalue));
            restoring_ = false;
            return;
        }
        perevalue = v;
        const Immersion step = Immerse(balls, liquids, v);
        massofball = BallMass(balls);
        psolid = BallDensity(balls);
        pliquid = LiquidDensity(liquids);
        initalReading = static_cast<float>(massofball);
        slidervalue = ImmersedPercent(v);
        // Must be read before `readingweight` is overwritten, as it holds the grams displaced up
        // to the previous step.
        const double before = readingweight - 100;
        mainoutput = static_cast<float>(step.springReading);
        readingweight = static_cast<float>(step.scaleReading);
        if (mainoutput > 0) MovePointerTo(static_cast<float>(PointerMark(mainoutput, Marks())), 2);
        LowerTo(slidervalue / 100.f, mainoutput, 2);
        // Stays locked until Overflow ends, so two spills cannot write the same levels and scale
        // reading.
        if (slider) slider->interactable = false;
        engine::Log::Info("slidermove");
        // The liquid the newly immersed fifth pushes aside runs over.
        StartCoroutine(Overflow((step.buoyantForce - before) / pliquid, run_));
        kit::Show(conclusions, true);
    } else if (balls != Balls::Null) {
        // It floats: the balance reads 0 and the object rides at the surface, whatever the step.
        mainoutput = 0;
        MovePointerTo(0, 1);
        // Ends a lowering still under way before either branch starts its own. Here the slider may
        // move both ways, and no liquid is spilled or weighed.
        ++lowerRun_;
        if (v != 0)
            LowerTo(FloatingShare(balls, liquids), 0, 1);
        else if (Carrier)
            StartCoroutine(Lerp(Carrier, Carrier->localPosition, carrierRest_, 1, false, lowerRun_));
        perevalue = v;
        kit::Show(conclusions, true);
    }
    SetReadouts();
}

// `volume` is this step's share alone; `displaced` adds the shares up. Each wait is followed by a
// check of `run`, so a reset in between leaves the restored bench untouched.
engine::Routine ConceptController::Overflow(double volume, int run) {
    overflowing_ = true;
    // The can's liquid rises to its spout, then runs over into the collecting beaker.
    if (canLevel) {
        Vector3 s = canLevel->localScale;
        for (float e = 0; e < 0.8f; e += engine::Time::deltaTime) {
            if (run != run_) co_return;
            canLevel->localScale.y = s.y + (1.04f - s.y) * (e / 0.8f);
            co_await engine::NextFrame{};
        }
        canLevel->localScale.y = 1.04f;
    }
    kit::Show(stream, true);
    co_await engine::WaitForSeconds(3);
    if (run != run_) co_return;
    const float from = collectLevel ? collectLevel->localScale.y : 0;
    // Added only after the pouring wait, so a spill cut short by a reset does not count.
    displaced += static_cast<float>(volume);
    const float to = collectStart + displaced * collectPerCm3;
    for (float e = 0; collectLevel && e < 2; e += engine::Time::deltaTime) {
        if (run != run_) co_return;
        collectLevel->localScale.y = from + (to - from) * (e / 2);
        co_await engine::NextFrame{};
    }
    if (collectLevel) collectLevel->localScale.y = to;
    // The scale counts up to the new weight; the slider is free again once it shows it.
    timeElapsed = 0;
    co_await engine::WaitUntil([this, run] { return run != run_ || timeElapsed >= lerpDuration; });
    if (run != run_) co_return;
    // The count stops short of its last fraction, so the final weight is written outright.
    if (weighingScaleDisplay) weighingScaleDisplay->text = std::to_string(RoundHalfEven(readingweight));
    kit::Show(stream, false);
    for (float e = 0; canLevel && e < 1; e += engine::Time::deltaTime) {
        if (run != run_) co_return;
        canLevel->localScale.y = 1.04f + (1.f - 1.04f) * e;
        co_await engine::NextFrame{};
    }
    if (canLevel) canLevel->localScale.y = 1;
    overflowing_ = false;
    if (slider) slider->interactable = !TourOn() || tourAllowsSlider;
    if (auto* cards = Instructioncontroller1::instance.get(); cards && TourOn()) {
        // A card index past the end of the list passes null instead of reading beyond it.
        const int at = cards->sliderCard;
        cards->OnclickinSlider(
            at < static_cast<int>(cards->instructions.size()) ? cards->instructions[at].get() : nullptr);
    }
}

void ConceptController::Update() {
    if (timeElapsed < lerpDuration && weighingScaleDisplay) {
        const char* shown = weighingScaleDisplay->text.c_str();
        char* end = nullptr;
        double n = std::strtod(shown, &end);
        if (end == shown) n = 100;  // a display that shows no number starts the count from the empty beaker
        // Each frame starts from the number now shown, not from the first one, so the count is not
        // linear. From 100 towards 112.8, a frame at half time shows 106 and one at 0.6 then shows
        // 110.
        weighingScaleDisplay->text =
            std::to_string(RoundHalfEven(n + (readingweight - n) * timeElapsed / lerpDuration));
        timeElapsed += engine::Time::deltaTime;
    }
    SetReadouts();
}

// Shows the rounded reading, not the pointer's mark: 87.18 reads 87 here while the pointer may
// stand at 84.
void ConceptController::SetReadouts() {
    if (Mainoutputtext)
        Mainoutputtext->text = "Reading on the spring balance: " + std::to_string(RoundHalfEven(mainoutput));
    if (Readingweighttext)
        Readingweighttext->text =
            "Reading on the weighing scale : " + std::to_string(RoundHalfEven(readingweight));
}

// Each conclusion carries its heading: with none the panel's heading bar stood over it empty.
void ConceptController::Conclution() {
    if (InferencePanelSetText::instance)
        InferencePanelSetText::instance->ShowInference("Archimedes' principle", kConclusion, 0);
}
void ConceptController::Conclution1() {
    if (InferencePanelSetText::instance)
        InferencePanelSetText::instance->ShowInference("Why things float", kConclusion1, 0);
}

// The object's own name is the key, so it must equal the name of an entry in the controller's
// `Objects`; otherwise the press does nothing.
void InteractionOnobjects::OnMouseDown() {
    if (ConceptController::instance) ConceptController::instance->Interact1(gameObject()->name);
}

}  // namespace Archimedes
