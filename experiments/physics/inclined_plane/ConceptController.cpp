/*
 * Moves a box along a plank and shows the forces on it. PlacePlank turns the height and length
 * readouts into the plank's pose and the box's two end points, source_ and target_. The slider
 * callbacks do not place the plank themselves: they set dirty_, and the next Update places it,
 * moves the box and then lets CanculateMinimumForce redraw bars, labels and arrow. Move is the
 * shared switch: StartMoving sets it, while ResetBox, LoadToggle and arrival at target_ clear it.
 * During the guided tour the same methods also lock controls and pass the student on.
 */
#include "experiments/physics/inclined_plane/ConceptController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Arrows.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/inclined_plane/BenchHelpers.h"

namespace InclinedPlane {

namespace {
std::string OneDecimal(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}
void Set(const engine::Ref<engine::Component>& t, const std::string& s) {
    if (t) kit::SetText(t.get(), s);
}
constexpr char kFirstHintMode[] = "Press Load or Unload, at the right";
constexpr char kFirstHintForce[] = "Now drag the applied force, let go";
// A hi below lo is raised to lo, so the range can shrink to a point but not turn inside out. The
// value is put back without notifying, because this runs every frame and must not look like a drag
// by the student.
void Range(engine::Slider* s, float lo, float hi) {
    if (!s) return;
    s->minValue = lo;
    s->maxValue = std::max(hi, lo);
    s->SetValueWithoutNotify(s->value());
}
}  // namespace

bool ConceptController::TourOn() const { return kit::GuidedTour::IsOn(kModule); }

// Takes the number at the start of the text and ignores what follows, so "3 m" gives 3. A null
// component, or text that does not begin with a number, gives the fallback.
float ConceptController::ReadNumber(const engine::Ref<engine::Component>& t, float fallback) const {
    if (!t) return fallback;
    const std::string s = kit::GetText(t.get());
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    return end == s.c_str() ? fallback : v;
}

// Counts from 1, as the heights do. The inner max keeps the upper bound at 1 when Planks is empty,
// since std::clamp needs a low bound no greater than the high one.
int ConceptController::HeightIndex() const {
    return std::clamp(height_, 1, std::max(1, static_cast<int>(Planks.size())));
}

// The lab's own views, back from the playground's; the camera stays where the student left it.
void ConceptController::OnEnable() {
    HandBenchCamera({CamTarget.get(), FrontPos.get(), LeftPos.get(), RightPos.get(), TopPos.get()});
}

// The event goes out just on the change from rest to motion, so calling this again during a run
// does not start the clock twice.
void ConceptController::StartMoving() {
    if (!Move) EventManager::TriggerEvent("StartClock", std::string());
    Move = true;
}

void ConceptController::Start() {
    if (HeightSlider) HeightSlider->onValueChanged.AddListener([this](float v) { ChangeHeight(v); });
    if (LengthSlider) LengthSlider->onValueChanged.AddListener([this](float v) { ChangeLength(v); });
    if (MassSlider) MassSlider->onValueChanged.AddListener([this](float v) { ChangeMass(v); });
    Gravity = 9.8f;
    height_ = HeightSlider ? static_cast<int>(HeightSlider->value()) : 1;
    if (FirstHint) {
        kit::Show(FirstHint->gameObject(), !TourOn());
        kit::SetText(FirstHint.get(), kFirstHintMode);
    }
    // The plank has to be placed first, because that is what fills source_ for the next line.
    PlacePlank();
    if (BoxHolder) BoxHolder->transform()->localPosition = source_;
}

// Height and length become scene units through metre. With h = 1, l = 3 and metre = 0.12, rise is
// 0.12, run is 0.36, theta is about 18.4 degrees and the board is about 0.38 long. Sets source_
// and target_ but leaves the box's position alone; callers move it to source_ afterwards.
void ConceptController::PlacePlank() {
    const float h = ReadNumber(HeightText, static_cast<float>(height_));
    const float l = ReadNumber(LengthText, 3);
    const float rise = h * metre, run = l * metre;
    const float theta = std::atan2(rise, run);
    for (size_t i = 0; i < Planks.size(); ++i) {
        if (!Planks[i]) continue;
        const bool shown = static_cast<int>(i) + 1 == HeightIndex();
        kit::Show(Planks[i], shown);
        engine::Transform* t = Planks[i]->transform();
        // The dock's face stays put and the foot moves away from it: with dockFront = 0.4 and run
        // = 0.36 the pivot stands at x = 0.04.
        t->localPosition = {dockFront - run, 0, t->localPosition.z};
        t->localRotation = engine::Quaternion::Euler(0, 0, theta * 57.29578f);
        // The plank's board (child 0) spans the pivot's local x from the foot to the dock.
        if (engine::GameObject* board = kit::ChildIfAny(Planks[i].get(), 0)) {
            const float length = std::sqrt(rise * rise + run * run);
            // The board is stretched about its middle, so the middle goes half a length up from
            // the pivot; otherwise the board would stick out below the foot.
            board->transform()->localPosition.x = length / 2;
            board->transform()->localScale.x = length;
            if (auto* c = board->GetComponent<ApplyColliderToMesh>()) c->UpdateCollider();
        }
    }
    if (Dock) {
        engine::Transform* d = Dock->transform();
        // Height and centre change together, which keeps the dock's base on the ground: a rise of
        // 0.24 puts the centre at 0.12.
        d->localScale.y = rise;
        d->localPosition.y = rise / 2;
    }
    // The box rides on the plank: from its foot to its top (load) or back (unload), lifted by half
    // its height off the board.
    const float lift = BoxHolder ? BoxHolder->transform()->localScale.y * 0.06f : 0.03f;
    // Points at right angles to the plank, so the box keeps the same gap to the board at any
    // slope. The lift follows the box's scale, which ChangeMass alters.
    const engine::Vector3 normal{-std::sin(theta) * lift, std::cos(theta) * lift, 0};
    // Both ends are drawn in by 0.06 along the plank, so the box travels the board's length less
    // 0.12.
    const engine::Vector3 foot{dockFront - run + 0.06f * std::cos(theta), 0.06f * std::sin(theta), 0};
    const engine::Vector3 top{dockFront - 0.06f * std::cos(theta), rise - 0.06f * std::sin(theta), 0};
    source_ = (Unload ? top : foot) + normal;
    target_ = (Unload ? foot : top) + normal;
    if (BoxHolder) BoxHolder->transform()->localRotation = engine::Quaternion::Euler(0, 0, theta * 57.29578f);
    if (AngleText) {
        kit::SetText(AngleText.get(), std::to_string(PlankAngle(h, l)) + "\u00b0");
        // The angle's label stands on the ground before the plank's foot.
        AngleText->transform()->localPosition.x = dockFront - run - 0.1f;
    }
}

void ConceptController::Update() {
    // PlacePlank runs before ResetBox because ResetBox sends the box to source_; in the other
    // order the box would land on the end of the plank as it was before the change.
    if (dirty_) {
        dirty_ = false;
        PlacePlank();
        ResetBox();
    }
    bool moving = false;
    if (Move && BoxHolder) {
        // The step is scaled by the frame time, so the pace does not depend on the frame rate. At
        // speed 0.5, the 0.26 or so of travel on a plank 1 high and 3 long takes about half a
        // second.
        moving = StepTowards(BoxHolder->transform(), target_, speed * engine::Time::deltaTime);
        Move = moving;                             // at its end it stops, as the end trigger also says
        if (!moving && Clock) Clock->StopClock();  // the clock keeps the box's time along the plank
    }
    kit::Show(Hand, moving);
    CanculateMinimumForce();
}

// Works out the forces from the sliders as they stand now, then updates the controls that show
// them. Missing sliders fall back to a mass of 1 and coefficients of 0.1. AddForce compares the
// released force with the thresholdForce stored here.
void ConceptController::CanculateMinimumForce() {
    const float m = MassSlider ? MassSlider->value() : 1;
    const float muS = MsSlider ? MsSlider->value() : 0.1f, muK = MkSlider ? MkSlider->value() : 0.1f;
    const PlankForces p = PlankFor(m, Gravity, static_cast<float>(angle), muS, muK, Unload);
    N = p.N;
    fs = p.fs;
    fk = p.fk;
    mgsint = p.mgsint;
    force = p.force;
    thresholdForce = p.force;
    engine::Slider* fsl = ForceSlider.get();
    Set(FvalText, OneDecimal(F_Slider ? F_Slider->value() : 0));
    Set(WvalText, OneDecimal(mgsint));
    // A threshold below nothing (the box slides by itself) still leaves the slider a range.
    const float top = std::max(p.sliderMax, 0.5f);
    if (Unload) {
        selfSlide_ = force < 0;
        // Left alone during a run, so the lock that AddForce puts on the slider holds until the
        // box stops. Load mode has no such line: there the slider stays locked after arrival until
        // ResetBox or LoadToggle opens it.
        if (fsl && !Move) fsl->interactable = !selfSlide_ && !TourOn();
        // The distance test keeps a box that already lies at target_ from being started again, and
        // its clock with it.
        if (selfSlide_ && !Move && BoxHolder &&
            (BoxHolder->transform()->localPosition - target_).magnitude() > 1e-3f)
            StartMoving();  // too steep for its friction: down it goes
        Range(fsl, 0, top);
        // The four bars share one range, so their lengths can be compared with each other.
        for (auto* bar : {F_Slider.get(), mg_Slider.get(), fs_Slider.get(), fk_Slider.get()})
            Range(bar, 0, mgsint + fs);
    } else {
        selfSlide_ = false;
        Range(fsl, 0, top);
        for (auto* bar : {F_Slider.get(), mg_Slider.get(), fs_Slider.get(), fk_Slider.get()})
            Range(bar, 0, fsl ? fsl->maxValue : top);
    }
    // Static friction acts on a box at rest and kinetic friction on a moving one, so one of the
    // two bars is set to zero.
    if (Move) {
        if (fs_Slider) fs_Slider->SetValueWithoutNotify(0);
        if (fk_Slider) fk_Slider->SetValueWithoutNotify(fk);
        Set(fsvalText, "0.0");
        Set(fkvalText, OneDecimal(fk));
    } else {
        if (fs_Slider) fs_Slider->SetValueWithoutNotify(fs);
        if (fk_Slider) fk_Slider->SetValueWithoutNotify(0);
        Set(fsvalText, OneDecimal(fs));
        Set(fkvalText, "0.0");
    }
    const float v = fsl ? fsl->value() : 0;
    if (F_Slider) F_Slider->SetValueWithoutNotify(v);
    if (mg_Slider) mg_Slider->SetValueWithoutNotify(mgsint);
    // One hundredth of the slider's range. With a range of 50 it is 0.5; a force of 25 is then 50
    // hundredths, and the arrow gets half of arrowFull, 0.2.
    strechConstant = fsl ? (fsl->maxValue - fsl->minValue) / 100 : 1;
    if (Arrow && strechConstant > 0) kit::SetArrowLength(Arrow.get(), arrowFull * (v / strechConstant) / 100);
    // A smoother plank (lower mu_s) shines more.
    if (const float g = PlankGloss(muS); g != gloss_) {
        gloss_ = g;
        for (auto& plank : Planks)
            if (plank)
                for (auto* r : plank->GetComponentsInChildren<engine::Renderer>(true))
                    if (auto m = r->material()) m->SetFloat(kGloss, g);
    }
    // PlankFor above used the angle left by the previous call; the one stored here serves the next
    // call and FactorController, which reads it for its readout.
    angle = PlankAngle(ReadNumber(HeightText, static_cast<float>(height_)), ReadNumber(LengthText, 3));
    if (AngleText) kit::SetText(AngleText.get(), std::to_string(angle) + "\u00b0");
    if (Arrow && Arrow->activeInHierarchy())
        if (auto* a = Arrow->GetComponent<engine::Animator>())
            a->Play(v > thresholdForce ? "Arrow_Green" : "Arrow_Red");
}

// Rounds to the nearest height, so 2.6 picks plank 3; a result outside the planks keeps the old
// height_. The box is stopped at once, and reset again in Update after the plank has its new
// place.
void ConceptController::ChangeHeight(float h) {
    const int k = static_cast<int>(std::lround(h));
    if (k >= 1 && k <= static_cast<int>(std::max<size_t>(Planks.size(), 1))) height_ = k;
    dirty_ = true;
    ResetBox();
}

void ConceptController::ChangeLength(float) {
    dirty_ = true;
    ResetBox();
}

void ConceptController::ChangeMass(float m) {
    if (BoxHolder) {
        if (auto* rb = BoxHolder->GetComponent<engine::Rigidbody>()) rb->mass = m;
        // The box grows by one percent for each unit of mass above 1: a mass of 11 gives a scale
        // of 1.1. PlacePlank must run again afterwards, as the lift off the board depends on this
        // scale.
        const float s = 1 + (m - 1) * 0.01f;
        BoxHolder->transform()->localScale = {s, s, s};
    }
    // Holds until the next CanculateMinimumForce, which sets the slider's range from the forces.
    if (ForceSlider) ForceSlider->maxValue = 1000 * m;
    dirty_ = true;
    ResetBox();
}

void ConceptController::ResetBox() {
    Move = false;
    if (Clock) Clock->StopClock();
    if (BoxHolder) BoxHolder->transform()->localPosition = source_;
    if (ForceSlider) ForceSlider->SetValueWithoutNotify(ForceSlider->minValue);
    if (F_Slider) F_Slider->SetValueWithoutNotify(F_Slider->minValue);
    Set(FsTextLoad, "f<sub>s</sub>");
    Set(FsTextUnload, "f<sub>s</sub>");
    if (!TourOn()) {
        if (ComponentButton) ComponentButton->interactable = true;
        if (ForceSlider) ForceSlider->interactable = true;
        return;
    }
    // The button's open state doubles as a note that the tour's force step is done, since AddForce
    // opens it. Slider changes and Update also call this method; closing the button here makes the
    // tour advance once for one press of force.
    if (ResetBtn && ResetBtn->interactable) {
        kit::Show(kit::ChildIfAny(ResetBtn->gameObject(), 0), false);
        ResetBtn->interactable = false;
        if (auto* e = GetComponentInParent<ExperimentObject>()) e->Advance();
    }
}

void ConceptController::AddForce(float value) {
    if (FirstHint) kit::Show(FirstHint->gameObject(), false);
    // A force below the threshold leaves the box at rest, and outside the tour the slider stays
    // open for another try. In the tour the student moves on to the reset button either way.
    if (ForceSlider && value >= thresholdForce) {
        StartMoving();
        ForceSlider->interactable = false;
        Set(FsTextLoad, "f<sub>k</sub>");
        Set(FsTextUnload, "f<sub>k</sub>");
    }
    if (!TourOn()) return;
    if (ForceSlider) ForceSlider->interactable = false;
    kit::Show(ForceHint, false);
    if (ResetBtn) {
        kit::Show(kit::ChildIfAny(ResetBtn->gameObject(), 0), true);
        ResetBtn->interactable = true;
    }
}

void ConceptController::SetCaption(engine::Button* b, const char* text) {
    if (b) kit::SetText(kit::FindTextComponent(b->gameObject()), text);
}

// Mode 0 is unload, and any other value is load.
void ConceptController::LoadToggle(int mode) {
    Move = false;
    if (!TourOn() && ForceSlider) ForceSlider->interactable = true;
    kit::ShowAll(Components, false);
    kit::Show(FreeBodyLoadPanel, false);
    kit::Show(FreeBodyUnloadPanel, false);
    kit::Show(ComponentLoad, false);
    kit::Show(ComponentUnLoad, false);
    if (ForceSlider) ForceSlider->SetValueWithoutNotify(ForceSlider->minValue);
    Unload = mode == 0;
    // At a coefficient of 1, static friction outweighs the pull down the slope on planks flatter
    // than 45 degrees.
    if (MsSlider) MsSlider->SetValueWithoutNotify(Unload ? 1.f : 0.1f);
    if (MkSlider) MkSlider->SetValueWithoutNotify(Unload ? 1.f : 0.1f);
    kit::Show(Unload ? FreeBodyUnloadPanel : FreeBodyLoadPanel, true);
    kit::Show(Unload ? ComponentUnLoad : ComponentLoad, true);
    // Has to follow the change of Unload, which decides which end of the plank is source_ and
    // which is target_.
    PlacePlank();
    if (BoxHolder) BoxHolder->transform()->localPosition = source_;
    SetCaption(ComponentButton.get(), "Show Components");
    if (FirstHint && FirstHint->gameObject()->activeSelf()) kit::SetText(FirstHint.get(), kFirstHintForce);
    if (!TourOn()) kit::ReportStep(kModeChosen);
}

// Looks at the objects themselves instead of keeping a flag, so it stays right after LoadToggle
// has hidden them.
void ConceptController::ToggleComponents() {
    const int mine = Unload ? 1 : 0;
    const bool anyShown =
        std::any_of(Components.begin(), Components.end(), [](auto& c) { return kit::Shown(c); });
    kit::ShowAll(Components, false);
    if (anyShown) {
        SetCaption(ComponentButton.get(), "Show Components");
    } else {
        if (mine < static_cast<int>(Components.size())) kit::Show(Components[mine], true);
        SetCaption(ComponentButton.get(), "Hide Components");
    }
}

void ConceptController::ResetBoxHighlight() {
    if (!TourOn()) kit::ReportStep(kBoxReset);
}

// The box's pace is tied to gravity, so the two are set together.
void ConceptController::SetGravity(float g) {
    Gravity = g;
    speed = SpeedForGravity(g);
}

}  // namespace InclinedPlane
