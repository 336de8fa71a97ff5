/*
 * Runs the bench on which a strider or a paper clip's pin floats, is looked at and measured, and
 * then sinks. The panel's choice, `objec`, is the shared state: the bench reads it through
 * PaperClip() to pick the sequence and index it works on. A click on a part, or on its tour
 * bubble, goes through Interact to the bench's TriggerAnimation; OnEntered and OnEnded then show
 * or hide the pictures by event name. Outside the tour the bench reports guidance steps, while in
 * the tour the strider's ended steps open the next bubble. The choice has to be stored before
 * resett, which offers a part by it.
 */
#include "experiments/physics/surface_tension_viscocity/Floating.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Dropdown.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/physics/surface_tension_viscocity/FilmBalance.h"

namespace Surface_Tension_Viscocity {

namespace {
engine::CapsuleCollider* Capsule(engine::GameObject* go) {
    return go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
}
// An index outside the list gives null, which Capsule and PlayDefault accept: with 3 parts, index
// 3 is null.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
void PlayDefault(engine::GameObject* go) {
    if (go) kit::PlayState(go, "Default", 0);
}
// A tour bubble over `target` (raised by `height`) whose button interacts with it, then runs `then`.
void BubbleOver(engine::GameObject* from, const engine::Ref<engine::GameObject>& target, const std::string& text,
                float height, std::function<void()> then = {}) {
    // The experiment is looked for at `from` and then up its parents. Without one, or without a
    // target, no bubble opens and `then` is not run.
    ExperimentObject* experiment = ExperimentObject::Above(from);
    if (!experiment || !target) return;
    engine::Ref<engine::GameObject> t = target;
    experiment->StepBubble(text, target->transform()->position() + engine::Vector3{0, height, 0}, [t, then] {
        if (!t) return;
        // The target's own name is passed so that the name check in Interact lets the call
        // through.
        if (auto* part = t->GetComponent<interactionon_two>()) part->Interact(t->name);
        if (then) then();
    });
}
}  // namespace

// ---- the panel ----

void One_twoCanvasController::OnEnable() {
    if (!TourOn()) {
        ObjectDropdown();
        return;
    }
    // In the tour no choice is applied yet: while CheckInstDropDown is false, the reset shows
    // instruction7 instead of offering a part.
    LockChoice(_Dropdown.get(), false);
    if (one_twoController* bench = one_twoController::instance.get()) bench->resett();
}

void One_twoCanvasController::ObjectDropdown() {
    const bool tour = TourOn();
    // The tour runs the strider case whatever was picked. The value is set without notice so that
    // a change handler bound to this method does not call it again.
    if (tour && _Dropdown) _Dropdown->SetValueWithoutNotify(0);
    // A missing dropdown counts as 0, the strider; a value other than 0 or 1 leaves the current
    // object as it is.
    const int value = _Dropdown ? _Dropdown->value() : 0;
    if (value == 1) {
        objec = FloatingObject::Paper_clip;
        kit::Show(Insect, false);
        if (!tour) kit::ReportStep(kClipChosen);
    } else if (value == 0) {
        objec = FloatingObject::Water_strider;
        kit::Show(Insect, true);
    }
    one_twoController* bench = one_twoController::instance.get();
    if (bench) {
        ShowAll(bench->twoDSphereandwaterPin, false);
        ShowAll(bench->twoDSphereandwaterStider, false);
        kit::Show(bench->potoractor, false);
        kit::Show(bench->potoractorstrider, false);
    }
    if (tour) {
        kit::Show(instruction7, false);
        LockChoice(_Dropdown.get(), false);
        // Set before the reset below, which would otherwise show instruction7 again and offer
        // nothing.
        CheckInstDropDown = true;
        BubbleOver(gameObject(), MagnifingGlass, "Click here to get the zoomed in view", bubbleHeight);
    }
    if (bench) bench->resett();
}

void One_twoCanvasController::Droponoff() {
    drop = !drop;
    if (!_Dropdown) return;
    if (drop)
        _Dropdown->Show();
    else
        _Dropdown->Hide();
}

void One_twoCanvasController::Angleofcontact() {
    isangleofcontact = !isangleofcontact;
    kit::Show(angleOfContact, isangleofcontact);
}

// ---- the bench ----

bool one_twoController::PaperClip() const {
    // Without a panel the answer is false, so the bench falls back to the strider's sequence and
    // index.
    const One_twoCanvasController* panel = One_twoCanvasController::instance.get();
    return panel && panel->objec == FloatingObject::Paper_clip;
}

// The two cases keep separate indexes, so the part to withdraw is found with the other case's own:
// for the clip that is Sequence_two at count_two. Its outline and its capsule go together, leaving
// one case open to clicks.
void one_twoController::Offer() {
    engine::GameObject* other = PaperClip() ? At(Sequence_two, count_two) : At(Sequence, count);
    if (engine::CapsuleCollider* c = Capsule(other)) {
        StopBlinking(other);
        c->set_enabled(false);
    }
    SequenceOne();
}

void one_twoController::resett() {
    ShowAll(extradiagram, false);
    // The old run's pending outline and end-of-step routines end with it.
    NewRun();
    // Both indexes return to 0 before Offer reads them, so that each case starts from its first
    // part.
    count = 0;
    count_two = 0;
    for (const auto& o : ResetOB) {
        if (!o) continue;
        // Objects with an Animator of their own stay visible and return to their Default state; an
        // object without one is hidden.
        if (kit::AnimatorOf(o.get()) && o->GetComponent<engine::Animator>()) {
            PlayDefault(o.get());
            if (kit::HasOutline(o.get())) {
                kit::SetOutline(o.get(), false);
                if (engine::CapsuleCollider* c = Capsule(o.get())) c->set_enabled(false);
            }
        } else {
            o->SetActive(false);
        }
    }
    One_twoCanvasController* panel = One_twoCanvasController::instance.get();
    // Three outcomes: free mode hides the hint and offers a part, the tour before the choice shows
    // only the hint, and the tour after it offers a part.
    if (!TourOn()) {
        if (panel) kit::Show(panel->instruction7, false);
        Offer();
    } else if (panel && !panel->CheckInstDropDown) {
        kit::Show(panel->instruction7, true);
    } else {
        Offer();
    }
}

void one_twoController::OnEntered(engine::GameObject*, const std::string& eventname) {
    if (eventname != "Splinter") return;
    ShowAll(extradiagram, false);
    if (PaperClip()) {
        // The cases differ in position: part 1 of the clip's sequence goes back to Default, but
        // part 0 of the strider's.
        PlayDefault(At(Sequence, 1));
        ShowAll(twoDSphereandwaterPin, false);
        kit::Show(potoractor, false);
    } else {
        PlayDefault(At(Sequence_two, 0));
        ShowAll(twoDSphereandwaterStider, false);
        kit::Show(potoractorstrider, false);
    }
}

void one_twoController::OnEnded(engine::GameObject* part, const std::string& eventname) {
    const bool tour = TourOn(), clip = PaperClip();
    // The bounds check lets a scene list fewer than two diagrams.
    auto extra = [this](size_t i, bool on) {
        if (i < extradiagram.size()) kit::Show(extradiagram[i], on);
    };
    One_twoCanvasController* panel = One_twoCanvasController::instance.get();
    if (eventname == "Pin") {
        kit::Show(PinonWater, true);
        if (!tour) kit::ReportStep(kPinLaid);
    } else if (eventname == "Magnifying glass" && clip) {
        ShowAll(twoDSphereandwaterPin, true);
        extra(1, false);
        extra(0, true);
        if (!tour) kit::ReportStep(kClipZoomed);
    } else if (eventname == "Magnifying glass") {
        extra(0, false);
        extra(1, true);
        ShowAll(twoDSphereandwaterStider, true);
        // Only the strider branches open tour bubbles, because ObjectDropdown holds the tour to
        // the strider.
        if (!tour) kit::ReportStep(kStriderZoomed);
        else if (panel) BubbleOver(gameObject(), panel->Protractor, "Click here to measure the angle of contact",
                                    bubbleHeight);
    } else if (eventname == "ProtractorIdel" && clip) {
        kit::Show(potoractor, true);
        if (!tour) kit::ReportStep(kClipMeasured);
    } else if (eventname == "ProtractorIdel") {
        kit::Show(potoractorstrider, true);
        if (!tour) {
            kit::ReportStep(kStriderMeasured);
        } else if (panel) {
            engine::Ref<engine::GameObject> stirrer = panel->Stirrer;
            // The last argument runs at the click, straight after the splinter's Interact, so in
            // the tour the sinking does not wait for the "Splinter" end event. The `!tour` test on
            // that event's branch keeps PinDown from running twice.
            BubbleOver(gameObject(), stirrer, "Click here and observe the changes in liquid", stirrerBubbleHeight, [stirrer] {
                if (stirrer)
                    if (auto* s = stirrer->GetComponent<SplinterController>()) s->PinDown();
            });
        }
    } else if (eventname == "Splinter" && !tour) {
        // Outside the tour the stirring done lets the pin or the strider sink.
        if (auto* s = part->GetComponent<SplinterController>()) s->PinDown();
    }
}

// ---- parts ----

void interactionon_two::OnMouseDown() { Interact(gameObject()->name); }

void interactionon_two::Interact(std::string name) {
    if (name != gameObject()->name) return;
    ClearGuidanceStep();
    if (one_twoController* bench = one_twoController::instance.get()) bench->TriggerAnimation(gameObject(), eventname);
    // With its capsule off, the part cannot be clicked a second time while its state plays.
    if (engine::CapsuleCollider* c = Capsule(gameObject())) c->set_enabled(false);
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
}

void SplinterController::PinDown() {
    const bool tour = TourOn();
    const one_twoController* bench = one_twoController::instance.get();
    if (bench && bench->PaperClip()) {
        if (pin) kit::PlayState(pin.get(), "Pin_Spine", 0);
        kit::Show(pinOnWater, false);
        // The clip's sinking ends the guidance, whereas the strider's below is reported as one
        // more step.
        if (!tour) FinishGuidance();
    } else {
        if (insect) kit::PlayState(insect.get(), "Water_strider", 0);
        if (!tour) kit::ReportStep(kStriderSank);
    }
    if (tour) StartCoroutine(EndTourPart());
}

engine::Routine SplinterController::EndTourPart() {
    // Leaves 5 seconds to watch the sinking before the tour's part for this activity is ended.
    co_await engine::WaitForSeconds(5);
    Fire("instructionEnd", kConcept);
}

void SurfacetensionController::Update() {
    // With fewer than two objects there is nothing to switch between, and `pref[1]` would be out
    // of range.
    if (pref.size() < 2) return;
    kit::Show(pref[0], g_o == 0);
    kit::Show(pref[1], g_o != 0);
}

void SurfacetensionController::Changeto() {
    kit::ReportStep(kFloatingOpened);
    // A bubble the film balance left open would point at a bench no longer shown.
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
    // Only the number changes here; the next Update swaps the two objects.
    if (SurfacetensionController* view = instance.get()) view->g_o = 1;
}

}  // namespace Surface_Tension_Viscocity
