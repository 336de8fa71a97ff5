/*
 * Runs one skid experiment from car choice to standstill. Update keeps recomputing S and FK from
 * U, mue, g and Mass, and Submit judges the typed text against S, then freezes the answer and the
 * run's series. From then on FixedUpdate measures the distance to the stop line and, once it falls
 * into a narrow window above the answer, starts one of three coroutines that bring the car to
 * rest; the same moment raises graphStart, which lets the next Update draw the graphs. The latches
 * doonce1 and doOnce keep both to one start per run, and HideandShowCar clears them for a new car.
 */
#include "experiments/physics/work_energy/HighwayController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/FieldAccess.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/work_energy/ArrowMove.h"
#include "experiments/physics/work_energy/CarController.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabHelpers.h"
#include "experiments/physics/work_energy/LabRandom.h"
#include "experiments/physics/work_energy/LiveGraph.h"
#include "experiments/physics/work_energy/instructionControllerHighway.h"

namespace Work_Power_And_Energy {

using kit::Show;

using engine::Log;

namespace {
void Clickable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
// The tour's order of calls: lock, move the count, show the card, hide the finished card.
void TourStep(int setCount, bool add, int hideCard) {
    auto* t = instructionControllerHighway::instance.get();
    if (!t) return;
    t->AllbutonandSlideroff();
    // With add set, setCount is ignored, so callers that step forward pass 0 for it.
    if (add)
        t->Countplus();
    else
        t->count = setCount;
    t->Eventoccurs();
    t->InstructionoffNO(hideCard);
}
}  // namespace

bool HighwayController::TourOn() const { return kit::GuidedTour::IsOn(EventManager::kChannel); }

// The order matters. The toggles are switched on before the four ToggleOn calls, which read them
// to lay out the panels; both dropdowns are set to 0 before HideandshowGraph and HideandShowCar,
// which take their choice from them. The last call also sets object1 and target, without which
// FixedUpdate has no car to measure.
void HighwayController::Start() {
    if (!Mycars.empty()) targettt = Mycars[0];
    for (auto& o : WrongeWriteTextsandImages) Show(o, false);
    for (auto& t : Toggles)
        if (t) {
            t->gameObject()->SetActive(true);
            t->set_isOn(true);
        }
    VsToggleOn();
    WfsToggleOn();
    KEsToggleOn();
    frictionToggleOn();
    // Graphs uses both lists twice: as the heights of the labels it creates and as the y values of
    // the plotted lines. A changed entry therefore moves a label and its point together. KEList
    // falls by 27 a step, except for the last step from 36 to 0.
    WorkDoneList = {360, 330, 300, 270, 240, 210, 180, 150, 120, 90, 60, 30, 0, -30};
    KEList = {360, 333, 306, 279, 252, 225, 198, 171, 144, 117, 90, 63, 36, 0};
    for (auto& c : colliders)
        if (c) c->set_enabled(false);
    Randomspeed();
    Mass = 0;
    for (size_t i = 0; i < FbdCarArrows.size(); ++i) Show(FbdCarArrows[i], i == 0);
    if (carDropDown) carDropDown->set_value(0);
    // No graph shows until the student picks one: the combined view's overlays left on without their
    // card drew the run's points and lines unframed over the road.
    if (GraphDropDown) GraphDropDown->set_value(0);
    HideandshowGraph();
    HideandShowCar();
}

void HighwayController::OnDisable() {
    // Fast forward ends with the experiment.
    engine::Time::timeScale = 1;
}

// The default index of -1, like any index outside the list, leads to a random draw. An empty list
// leaves U as it was. The drawn speed also goes to the current CarController, so the car and the
// stopping distance work from the same number.
void HighwayController::Randomspeed() {
    if (Speed.empty()) return;
    int i = speedIndex;
    if (i < 0 || i >= static_cast<int>(Speed.size())) {
        i = LabRandom::Index(static_cast<int>(Speed.size()));
    }
    U = Speed[i];
    if (CarController::instance) CarController::instance->TopSpeed = U;
}

void HighwayController::Update() {
    if (DropDown) {
        // Mass follows DropDown, while HideandShowCar picks the car by carDropDown. A value
        // outside 0 to 2 keeps the last mass.
        static const float masses[3] = {1600, 1400, 1200};
        int v = DropDown->value();
        if (v >= 0 && v <= 2) Mass = masses[v];
    }
    if (TopSpeed) kit::SetText(TopSpeed.get(), engine::ShortestFloat(U) + " m/s");
    // Computed every frame, so a new road surface or mass shows in S and FK on the next Update
    // without any event. By the formula S = U²/(2μg), U = 20 with mue = 0.7 and g = 10 gives 400 /
    // 14, about 28.6 m.
    S = SkidArithmetic::StoppingDistance(U, mue, g);
    FK = SkidArithmetic::FrictionForce(Mass, mue, g);
    // FixedUpdate raises graphStart when the brakes lock. Without the doOnce latch Graphs would
    // run every frame and add a new set of text labels each time.
    if (graphStart && !doOnce) {
        Graphs();
        doOnce = true;
    }
}

void HighwayController::FixedUpdate() {
    if (ActiveCamera && ActiveCamera->transform()->childCount() > 0) {
        // The first child's camera takes over the main camera's field of view at every physics
        // step, so the two stay equal when the main one zooms. If either camera or the field isn't
        // found, nothing is written.
        auto* cam = ActiveCamera->transform()->GetChild(0)->gameObject()->GetComponent("Camera");
        auto* mainCam = engine::GameObject::FindWithTag("MainCamera");
        if (cam && mainCam)
            if (auto fov = kit::GetFloatField(mainCam->GetComponent("Camera"), "fieldOfView"))
                kit::SetFloatField(cam, "fieldOfView", *fov);
    }
    if (!object1) return;
    engine::Vector3 p = object1->transform()->localPosition;
    // The car drives towards smaller z, so dis is positive before the line and negative past it,
    // while DisBetCarAndlag has no sign. With the line at -36 and 3 m to a unit, z = -16 gives 60
    // for both; z = -46 gives a distance of 30 and dis = -30.
    DisBetCarAndlag = metresPerUnit * std::fabs(p.z - stopLineZ);
    dis = p.z < stopLineZ ? -DisBetCarAndlag : DisBetCarAndlag;
    if (distanceReadout) kit::SetText(distanceReadout.get(), engine::FormatFixed(dis, 0) + " m");
    // U is copied from Speed, so the exact float comparison holds. Until a speed has been drawn
    // diff can stay 0, which makes the brake window below empty.
    for (float s : Speed)
        if (U == s) diff = 2;
    // The brake point is the submitted answer: a text edited after the submission does not move it.
    if (!EnterCorrectAns || EnterCorrectAns->text().empty() ||
        !(CarController::instance && CarController::instance->Submit))
        return;
    float A = static_cast<float>(submittedAnswer);
    // Both bounds are strict: an answer of 40 locks the brakes somewhere between 40 and 42 m from
    // the line. The window has to be wider than the distance the car covers in one physics step,
    // or a step could jump over it.
    if (A < DisBetCarAndlag && DisBetCarAndlag < A + diff) {
        startcar = false;
        if (CarController::instance) CarController::instance->braked = true;
        graphStart = true;
        // The car can stay inside the window for several steps, so the latch lets only the first
        // one start a routine. A right answer ends on the line, one above S stops short of it and
        // one below S runs past it.
        if (!doonce1) {
            if (isRightAns)
                stopping_ = StartCoroutine(Carmove());
            else if (A > S)
                stopping_ = StartCoroutine(Carmovewrong());
            else if (A < S)
                stopping_ = StartCoroutine(Carmovewrongless());
            doonce1 = true;
        }
    }
}

// Changes mue and the look of the road together. S follows on the next Update, but a series
// already taken by Submit keeps the friction it was computed with.
void HighwayController::WeitherChange() {
    if (!WeitherChangeSlider) return;
    int v = static_cast<int>(WeitherChangeSlider->value());
    struct Row {
        float mu, cement, concrete, gravel, snow, rain, g12, g23;
        bool bushes, mountains;
    };
    // One row for each slider position, in the field order of Row. Each row gives a value for
    // every shader weight, zeros included, so the previous surface is cleared without a separate
    // reset.
    static const Row rows[6] = {
        {0.7f, 0.5f, 0.5f, 0, 0, 0, 0, 0, false, false}, {0.3f, 0, 0, 0, 0, 1, 0, 0, false, false},
        {0.15f, 0, 0, 0, 1, 0, 0, 1, true, false},       {0.6f, 0, 0, 1, 0, 0, 1, 0, false, true},
        {0.4f, 1, 0, 0, 0, 0, 0, 0, false, false},       {0.5f, 0, 0, 0, 0, 0, 0, 0, false, false},
    };
    // Only whole positions from 0 to 5 count. A slider at 2.5 is cut to 2, differs from its own
    // value and changes nothing.
    if (v < 0 || v > 5 || static_cast<float>(v) != WeitherChangeSlider->value()) return;
    const Row& r = rows[v];
    mue = r.mu;
    for (auto& road : Roads)
        if (road)
            if (auto m = road->material()) {
                m->SetFloat("_NormalCement", r.cement);
                m->SetFloat("_Concrete", r.concrete);
                m->SetFloat("_gravel", r.gravel);
                m->SetFloat("_Snow", r.snow);
                m->SetFloat("_Rain", r.rain);
            }
    for (auto& ground : groundSessionchange)
        if (ground)
            if (auto m = ground->material()) {
                m->SetFloat("_1to2", r.g12);
                m->SetFloat("_2to3", r.g23);
            }
    Show(Snowy_Bushes, r.bushes);
    Show(Mounten, r.mountains);
    // The arrow's length grows with friction: mue = 0.7 gives a scale of 1.7, mue = 0.15 gives
    // 1.15.
    if (Arrow) Arrow->transform()->localScale.x = mue + 1;
}

void HighwayController::CarhideShow(int i) {
    if (!TourOn())
        kit::ReportStep(kCarChosen);
    else
        TourStep(0, true, 1);
    if (i < 0 || i > 2) return;
    static const char* masses[3] = {"1600kg", "1400kg", "1200kg"};
    for (auto& b : carsbutton) Clickable(b, true);
    // The chosen car's button is locked after all of them were opened, so only a different car can
    // be picked next.
    if (i < static_cast<int>(carsbutton.size())) Clickable(carsbutton[i], false);
    // Must come before HideandShowCar, which reads the choice back from this dropdown and takes no
    // argument.
    if (carDropDown) carDropDown->set_value(i);
    if (i == 0 && textmass) kit::SetText(textmass.get(), masses[i]);
    HideandShowCar();
    if (i != 0 && textmass) kit::SetText(textmass.get(), masses[i]);
}

// Values 0 to 2 with a matching entry in Mycars start a fresh run with that car. Value 3 hides the
// car's side objects and label and shows Cartext instead. For any value the cars are hidden first
// and the start and graph flags are cleared at the end.
void HighwayController::HideandShowCar() {
    for (auto& c : Mycars) Show(c, false);
    int c = carDropDown ? carDropDown->value() : 0;
    if (c >= 0 && c <= 2 && c < static_cast<int>(Mycars.size())) {
        if (ArrowMove::instance) {
            ArrowMove::instance->donce = false;
            ArrowMove::instance->rr();
        }
        if (CarController::instance) {
            // The instance can still be the controller that the last Submit put there. Clearing
            // its Submit flag keeps FixedUpdate from braking the new car at the old answer.
            CarController::instance->braked = false;
            CarController::instance->Submit = false;
            if (auto& brakes = CarController::instance->breakappliedindication) brakes->SetActive(false);
        }
        OpenTheAnswerAgain();
        // The stopping routines read object1 and target afresh on every turn and never end by
        // themselves once the car is held. One left running would take hold of the new car, so it
        // is stopped further down.
        targettt = Mycars[c];
        object1 = Mycars[c];
        Show(Mycars[c], true);
        target = Mycars[c]->GetComponent<engine::Rigidbody>();
        if (FBDimage && c < static_cast<int>(FBDSprite.size())) FBDimage->sprite = FBDSprite[c];
        for (size_t k = 0; k < FbdCarArrows.size(); ++k) Show(FbdCarArrows[k], static_cast<int>(k) == c);
        for (auto& o : offCar) Show(o, true);
        Show(Carlabel, true);
        // A new car is a new run: its brake point starts a stopping routine again.
        if (stopping_.IsRunning()) StopCoroutine(stopping_);
        doonce1 = false;
        norm = 0;
    } else if (c == 3) {
        for (auto& o : offCar) Show(o, false);
        Show(Carlabel, false);
        Show(Cartext, true);
    }
    startcar = false;
    graphStart = false;
    doOnce = false;
}

// A refused text leaves the run untouched and only starts the on() reminder. An accepted one is
// judged against the S of this moment, and everything the run needs later is stored here.
void HighwayController::Submit() {
    std::string text = EnterCorrectAns ? EnterCorrectAns->text() : std::string();
    AnswerCheck check = SkidArithmetic::Judge(text, S);
    if (check == AnswerCheck::Refused) {
        StartCoroutine(on());
        return;
    }
    if (TourOn())
        TourStep(0, true, 2);
    else
        kit::ReportStep(kSkidAnswer);
    // The dereference relies on Judge having refused any text that ReadAnswer can't turn into a
    // number.
    submittedAnswer = *SkidArithmetic::ReadAnswer(text);
    series = SkidArithmetic::Series(U, mue, g, Mass, S);
    // A new submission starts a fresh run of the stopping routine and the graphs.
    if (stopping_.IsRunning()) StopCoroutine(stopping_);
    doonce1 = false;
    norm = 0;
    LiveGraph::ResetAll();
    // FixedUpdate looks at the Submit flag through CarController::instance, so the instance must
    // point at the driven car, or the brake test would never see this submission.
    if (object1)
        if (auto* car = object1->GetComponent<CarController>()) {
            car->Submit = true;
            car->isOnce = true;
            CarController::instance = car;
        }
    for (auto& b : submitandHint) Clickable(b, false);
    isRightAns = check == AnswerCheck::Right;
    const engine::Color colour = isRightAns ? kRightAnswerTint : kWrongAnswerTint;
    // The field's own colours are saved only while it is uncoloured. Saving them again on a second
    // submission would store the verdict's tint as the normal colour.
    if (EnterCorrectAns && !fieldColoured_) {
        fieldNormal_ = EnterCorrectAns->colors.normalColor;
        fieldHighlighted_ = EnterCorrectAns->colors.highlightedColor;
        fieldDisabled_ = EnterCorrectAns->colors.disabledColor;
        fieldColoured_ = true;
    }
    if (EnterCorrectAns) {
        EnterCorrectAns->colors.normalColor = colour;
        EnterCorrectAns->colors.highlightedColor = colour;
        EnterCorrectAns->colors.disabledColor = colour;
    }
    // Entries 0 and 1 belong to a wrong answer, those from 2 on to a right one. With four entries
    // a right answer shows 2 and 3 and hides 0 and 1.
    for (size_t k = 0; k < WrongeWriteTextsandImages.size(); ++k)
        Show(WrongeWriteTextsandImages[k], isRightAns ? k >= 2 : k < 2);
}

// A car chosen after a submission is a fresh run, which the student must be able to answer: the
// verdict, its colour and the locked Submit of the last run once stayed, and only Reset freed them.
void HighwayController::OpenTheAnswerAgain() {
    if (TourOn()) return;  // the tour's own card leads on from the car to the answer
    for (auto& b : submitandHint) Clickable(b, true);
    for (auto& o : WrongeWriteTextsandImages) Show(o, false);
    // Without this guard a field that was never tinted would be painted with the white defaults of
    // the saved colours.
    if (EnterCorrectAns && fieldColoured_) {
        EnterCorrectAns->colors.normalColor = fieldNormal_;
        EnterCorrectAns->colors.highlightedColor = fieldHighlighted_;
        EnterCorrectAns->colors.disabledColor = fieldDisabled_;
        fieldColoured_ = false;
    }
}

// Shows the background and looks again half a second later. If it was hidden meanwhile and Goal is
// still clickable, it is shown once more; if it is still up, the routine ends. Without a Goal
// there is a single pass.
engine::Routine HighwayController::on() {
    Log::Info("aa1");
    do {
        if (Goal && !Goal->interactable) Goal->interactable = true;
        Show(background, true);
        co_await engine::WaitForSeconds(0.5f);
        Log::Info("aa");
    } while (Goal && Goal->interactable && background && !background->activeSelf());
}

void HighwayController::Hint() {
    // Writes S unrounded into Answer, a separate field; the text to be submitted is not touched.
    if (Answer) Answer->set_text(engine::ShortestFloat(S));
}

void HighwayController::formula() {
    if (!TourOn()) kit::ReportStep(kSkidFormula);
    FarmulaOn = !FarmulaOn;
    if (farmulaToggle) farmulaToggle->SetActive(!farmulaToggle->activeSelf());
}

void HighwayController::Slidertoggle() {
    Log::Info("pupu");
    if (!TourOn())
        kit::ReportStep(kRoadSurface);
    else {
        Log::Info("pupu1");
        // Sets the count outright, so opening and closing the slider several times in the tour
        // always lands on step 1, where a counted step would run ahead.
        TourStep(1, false, 0);
    }
    if (FrictionSlider) FrictionSlider->SetActive(!FrictionSlider->activeSelf());
}

void HighwayController::hideobservation() {
    if (!TourOn()) kit::ReportStep(kObservationHidden);
}

void HighwayController::ShowHideFBD() {
    if (!TourOn())
        kit::ReportStep(kSkidFreeBody);
    else
        TourStep(5, false, 4);
    if (FBDPopUp) FBDPopUp->SetActive(!FBDPopUp->activeSelf());
}

void HighwayController::goalbuttonpress() {
    if (TourOn()) return;
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            // The component is found and called by name through reflection, so its type need not
            // be known here.
            if (auto* c = go->GetComponent("ContextualHelpSystem"))
                engine::CallMethod(c, "ResetPreviousThings", {}, false);
        },
        false);
}

void HighwayController::motonoff() {
    soundon = !soundon;
    if (soundimage && mutes.size() >= 2) soundimage->sprite = soundon ? mutes[0] : mutes[1];
    for (auto& a : audioSources) kit::SetFloatField(a.get(), "volume", soundon ? 1.f : 0.f);
}

// The time scale is global to the engine. In this class only OnDisable puts it back to 1, so a new
// car or submission keeps running at four times the speed.
void HighwayController::fastforward() { engine::Time::timeScale = 4; }

void HighwayController::SetBoolOn() { startcar = true; }

void HighwayController::SetLabel(const std::string& text) {
    if (secondlabel) kit::SetText(secondlabel.get(), text);
}

// Brings a rightly answered car to the line. The speed is halved once, then the label counts up
// with the share of the way covered. From z0 = -16 to the line at -36, z = -26 gives norm = 0.5,
// so S = 40 reads "20 m".
engine::Routine HighwayController::Carmove() {
    if (target) target->SetVelocity(target->velocity() * 0.5f);
    float z0 = object1 ? object1->transform()->localPosition.z : 0.f;
    const float line = stopLineZ;
    while (object1 && object1->transform()->localPosition.z > line + 0.5f) {
        engine::Transform* t = object1->transform();
        engine::Vector3 p = t->localPosition;
        engine::Vector3 goal(p.x, p.y, line);
        // A step is at most 0.3 units and never longer than the way left, so the car can't
        // overshoot the line.
        engine::Vector3 next = p + (goal - p).normalized() * std::min(0.3f, (goal - p).magnitude());
        if (fast) {
            t->localPosition = next;
            // The body is moved along with the transform; otherwise the physics engine would go on
            // from the old position.
            if (target) target->SetPosition(t->position());
        }
        float z = t->localPosition.z;
        norm = (line - z0) != 0 ? (z - z0) / (line - z0) : 1.f;
        float shown = engine::Mathf::Clamp(engine::Round(S * engine::Mathf::Clamp01(norm)), 0.f, S);
        SetLabel(engine::FormatFixed(shown, 0) + " m");
        co_await engine::NextFrame();
    }
    // Holds the car until StopCoroutine ends the routine. The first turn closes the last half unit
    // to the line, and the repeated writes undo any push from physics.
    for (;;) {
        if (object1) {
            engine::Transform* t = object1->transform();
            t->localPosition.z = line;
            if (target) {
                target->SetPosition(t->position());
                target->SetVelocity({});
            }
        }
        norm = 1;
        if (CarController::instance) CarController::instance->isStop = true;
        SetLabel(engine::ShortestFloat(S) + " m");
        co_await engine::NextFrame();
    }
}

// Lets the car slide S metres from where the brakes locked. With S = 40 and a start at 61 m, maxWR
// is 21; at 41 m norm is -20 / -40 = 0.5. The start lies above the answer, which is above S, so
// maxWR is positive and the car rests before the line.
engine::Routine HighwayController::Carmovewrong() {
    Log::Info("wrong");
    if (target) target->SetVelocity(target->velocity() * 0.5f);
    minWR = DisBetCarAndlag;
    maxWR = minWR - S;
    while (DisBetCarAndlag > maxWR) {
        norm = (maxWR - minWR) != 0 ? (DisBetCarAndlag - minWR) / (maxWR - minWR) : 1.f;
        SetLabel(engine::FormatFixed(norm * S, 0) + " m");
        co_await engine::NextFrame();
    }
    // Held where it stopped from now on.
    for (;;) {
        if (CarController::instance) CarController::instance->isStop = true;
        if (target) target->SetVelocity({});
        co_await engine::NextFrame();
    }
}

// Here the slide of S metres crosses the line. With S = 60 and a start at 41 m, maxWR = 19 is the
// distance past the line and stopdiss = -19 the same point in signed form. The first wait is
// needed because the unsigned distance, 41, already exceeds 19 before the line, so the second
// would end at once.
engine::Routine HighwayController::Carmovewrongless() {
    Log::Info("wrongless");
    if (target) target->SetVelocity(target->velocity() * 0.5f);
    minWR = dis;
    maxWR = S - dis;
    stopdiss = dis - S;
    // Started only after minWR and stopdiss are set, since textvalue computes its share from them.
    StartCoroutine(textvalue());
    while (object1 && object1->transform()->localPosition.z > stopLineZ) co_await engine::NextFrame();
    while (DisBetCarAndlag < maxWR) co_await engine::NextFrame();
    for (;;) {
        if (CarController::instance) CarController::instance->isStop = true;
        if (target) target->SetVelocity({});
        co_await engine::NextFrame();
    }
}

// Counts the label on signed dis, which keeps falling across the line where the unsigned distance
// would turn and grow. With minWR = 41 and stopdiss = -19, dis = 11 gives -30 / -60 = 0.5, half of
// S.
engine::Routine HighwayController::textvalue() {
    while (dis > stopdiss) {
        float a = engine::Round(dis - minWR);
        norm = (stopdiss - minWR) != 0 ? a / (stopdiss - minWR) : 1.f;
        float shown = engine::Mathf::Clamp(engine::Round(S * engine::Mathf::Clamp01(norm)), 0.f, S);
        SetLabel(engine::ShortestFloat(shown) + " m");
        co_await engine::NextFrame();
    }
    norm = 1;
    SetLabel(engine::ShortestFloat(S) + " m");
}

}  // namespace Work_Power_And_Energy
