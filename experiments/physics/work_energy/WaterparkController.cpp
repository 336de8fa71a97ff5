/*
 * Runs two linked experiments, a tube sliding down a slope and a motor-driven climb, and checks
 * the student's answers on energy, friction work and motor power. Each frame the sliders are read
 * into shared fields, from which the expected motor answers are recomputed. Button and slider
 * handlers compare answers, show or hide objects and report steps to the guidance or to the tour.
 * LastSliders[2] picks the experiment: 1 for the slide down, 0 for the climb. Point results build
 * on one another from A to E, and a right power answer starts the climb and its graphs.
 */
#include "experiments/physics/work_energy/WaterparkController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/FactorController.h"
#include "experiments/physics/work_energy/InstructionControllerWaterpark.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabHelpers.h"
#include "experiments/physics/work_energy/LabRandom.h"
#include "experiments/physics/work_energy/TimedGraph.h"

namespace Work_Power_And_Energy {

using engine::Log;
using engine::Round;

namespace {
constexpr float kPi = 3.14159265358979f;
// Labels, hints and answer checks share this text form. Answers are compared as text, so a number
// must be typed exactly as this writes it.
std::string Txt(float v) { return engine::ShortestFloat(v); }
float Rad(float degrees) { return degrees / 180.f * kPi; }

// Splits at commas and keeps positions: a piece that is no number becomes 0, so "40,x,30" gives
// 40, 0, 30. Even an empty text yields one entry.
std::vector<float> Numbers(const std::string& text) {
    std::vector<float> out;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        auto v = engine::ParseFloat(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        out.push_back(v ? *v : 0.f);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void SetAll(const std::vector<engine::Ref<engine::Button>>& list, bool on) {
    for (auto& b : list) Clickable(b, on);
}
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (auto& o : list) Show(o, on);
}
void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i, bool on) {
    if (i < list.size()) Show(list[i], on);
}
void Flip(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(!go->activeSelf());
}
// Accepts null, which SelectedSlide returns while no height has been chosen.
void ChildShown(engine::GameObject* go, int child, bool on) {
    if (go && child < go->transform()->childCount())
        go->transform()->GetChild(child)->gameObject()->SetActive(on);
}
void SetBlend(engine::SkinnedMeshRenderer* r, float w) {
    if (r) r->SetBlendShapeWeight(0, w);
}
}  // namespace

// A missing slider reads as 0, which for LastSliders[2] is the same as the climb mode.
float WaterparkController::SliderAt(const std::vector<engine::Ref<engine::Slider>>& list, size_t i) const {
    return i < list.size() && list[i] ? list[i]->value() : 0.f;
}

void WaterparkController::SetSliderAt(const std::vector<engine::Ref<engine::Slider>>& list, size_t i,
                                      float v) {
    if (i < list.size() && list[i]) list[i]->set_value(v);
}

void WaterparkController::TourReport(int k, bool add, int hideCard) {
    Log::Info("nmnm");
    InstructionControllerWaterpark::Report(k, add, hideCard);
}

void WaterparkController::Awake() {
    Thin::Awake();
    abcde.resize(5);  // one text per point A to E, whatever the scene gave
    if (CameraSwitch::instance) CameraSwitch::instance->LeftView();
    // Contact friction starts at zero. PlasticSlider and RubberSlider later set the dynamic part
    // only, so the static part stays zero through both.
    for (auto& m : physicMaterials)
        if (m) {
            m->staticFriction = 0;
            m->dynamicFriction = 0;
        }
}

void WaterparkController::Start() {
    if (auto* cs = CameraSwitch::instance.get())
        if (cs->frontButton) ChildShown(cs->frontButton->gameObject(), 1, false);
    ShowAll(correctWrongimage, false);
    Clickable(goalButton, false);
    wmList = PEList = {0, 40, 80, 120, 160, 200, 240, 280, 320, 360};
    ShowAll(quizes, false);
    SetAll(Sliderbuttons, true);
    // Buttons 4 and 5 belong to the climb and the others to the slide down; AssetOnOff swaps the
    // two groups when the mode changes.
    for (size_t i : {4u, 5u})
        if (i < Sliderbuttons.size()) Clickable(Sliderbuttons[i], false);
    ShowAt(AllSliders, 0, false);
    // A speed above zero that is already set is kept. A drawn 3.27 would become 3.3.
    if (vofMoter <= 0) {
        // Drawn to a tenth: the student works the power out from the speed the panel shows.
        vofMoter = std::round(LabRandom::Range(1, 5) * 10) / 10;
    }
    Invoke("firstguideoff", 6);
}

// Power is speed times the pull along the slope, m g (sin + mue cos). With speed 2, total mass 90,
// g 10, 30 degrees and mue 0.1 that is 2 * 900 * 0.5866, about 1056. Friction work is mue m g cos
// times the slope length, height / sin: for 20 m that is 77.9 * 40, about 3118. The angle must not
// be 0, since its sine divides; SlideUP sets 30, 40 or 60.
void WaterparkController::Recompute() {
    PowerOfMoter = Round(vofMoter * (M + M_dash) * g *
                         (std::sin(Rad(thetaofpowerOfMoter)) + mue * std::cos(Rad(thetaofpowerOfMoter))));
    wrokedonebyfrictioninmotor = Round(mue * (M + M_dash) * g * std::cos(Rad(hightofangle)) *
                                       hightOfpowerofmoter / std::sin(Rad(hightofangle)));
}

void WaterparkController::Update() {
    float mu = SliderAt(Sliders, 2);
    // Less friction makes the water run faster: 0.5 on the slider gives 0.5, and 0.1 gives 1.5.
    waternorm = (mu - 0.5f) / -0.4f + 0.5f;
    if (watermat) {
        watermat->SetVector("_Wave2Speed", {0, waternorm, 0, 0});
        watermat->SetVector("_wave1Speed", {0, waternorm, 0, 0});
    }
    n = SliderAt(Sliders, 0);
    SetLabel(NoOfPeopletextchange.get(), Txt(n));
    SetLabel(noofpeople.get(), Txt(n));
    M = n * personWaight;
    SetLabel(ShowpersonMass.get(), Txt(M) + " Kg");
    SetLabel(totalmass.get(), Txt(M + M_dash) + " Kg");
    M_dash = 30;
    SetLabel(Massofboattext.get(), Txt(M_dash) + " Kg");
    g = 10;
    mue = mu;
    SetLabel(plasticTextchange.get(), engine::FormatFixed(SliderAt(Sliders, 2), 1));
    SetLabel(rubbertextChange.get(), engine::FormatFixed(SliderAt(Sliders, 3), 1));
    SetLabel(againHeight.get(), Txt(SliderAt(LastSliders, 0) * 10));
    // The slider counts in tens of metres, so its values 2, 3 and 4 mean 20, 30 and 40.
    hightOfpowerofmoter = SliderAt(Sliders, 1) * 10;
    SetLabel(HightTextChange.get(), Txt(hightOfpowerofmoter));
    SetLabel(motorSpeedText.get(), Txt(vofMoter));
    // Must follow the slider reads above, because it works from the fields they have just set.
    Recompute();
    int persons = static_cast<int>(n);
    // Only a whole count from 1 to 3 has a material set. With anything else, or with an empty set,
    // the figures keep the materials they have.
    if (static_cast<float>(persons) == n && persons >= 1 && persons <= 3) {
        const std::vector<std::shared_ptr<engine::Material>>* tube[] = {&firstMan, &secondMan, &thirdMan};
        const std::vector<std::shared_ptr<engine::Material>>* up[] = {&firstmanup, &secondmanup, &thirdmanup};
        if (Tube_Man && !tube[persons - 1]->empty())
            if (auto* r = Tube_Man->GetComponent<engine::Renderer>()) r->set_materials(*tube[persons - 1]);
        if (!up[persons - 1]->empty())
            for (auto& p : PNos)
                if (p) p->set_materials(*up[persons - 1]);
    }
}

// Only 1 and 0 are handled; any other slider value leaves the scene as it is.
void WaterparkController::AssetOnOff() {
    if (TourOn()) TourReport(9, false, 8);
    float mode = SliderAt(LastSliders, 2);
    if (mode == 1) {
        ShowAt(slidegoal, 0, false);
        ShowAt(slidegoal, 1, true);
        Show(Tube_Man, true);
        if (SlideUPPRefab) SlideUPPRefab->gameObject()->SetActive(false);
        // Applies the current height again, so the tube, the visible slide and the selection flags
        // agree when this mode opens.
        Slidderhight(Sliders.size() > 1 ? Sliders[1].get() : nullptr);
        SetAll(Sliderbuttons, true);
        for (size_t i : {4u, 5u})
            if (i < Sliderbuttons.size()) Clickable(Sliderbuttons[i], false);
        ShowAll(AllSliders, false);
        ShowAt(SliderUpandDown, 1, false);
        ShowAt(SliderUpandDown, 0, true);
    } else if (mode == 0) {
        Show(freebody, true);
        Show(bargraph, false);
        Show(BarGrapPopUp, false);
        ShowAt(slidegoal, 0, true);
        ShowAt(slidegoal, 1, false);
        if (!TourOn()) kit::ReportStep(kClimbSetUp);
        ShowAll(secomdon, true);
        Show(Tube_Man, false);
        // Sets the climb's angle and visible slide from the climb's own height slider; the power
        // answer depends on that angle.
        SlideUP(LastSliders.empty() ? nullptr : LastSliders[0].get());
        if (SlideUPPRefab) SlideUPPRefab->gameObject()->SetActive(true);
        ShowAt(P20, 0, true);
        for (auto& s : hightOfSlider) {
            ChildShown(s.get(), 1, false);
            ChildShown(s.get(), 2, false);
        }
        SetAll(Sliderbuttons, false);
        for (size_t i : {4u, 5u})
            if (i < Sliderbuttons.size()) Clickable(Sliderbuttons[i], true);
        ShowAll(AllSliders, false);
        SetAll(Slideruponobject, true);
        SetAll(Sliderupoffobject, false);
        for (auto& s : Sliderupoffsliders) Clickable(s, false);
        ShowAt(SliderUpandDown, 1, true);
        ShowAt(SliderUpandDown, 0, false);
    }
}

void WaterparkController::Slidderhight(engine::Slider* s) {
    struct Row {
        float value, x, y, blend;
    };
    static const Row rows[] = {{2, 88.256f, -1.06f, 100}, {3, 88.5f, 2.798f, 50}, {4, 88.33f, 6.69f, 0}};
    float v = s ? s->value() : -1;
    for (int k = 0; k < 3; ++k) {
        if (rows[k].value != v) continue;
        if (Tube_Man) {
            engine::Vector3 p = Tube_Man->transform()->position();
            Tube_Man->transform()->SetPosition({rows[k].x, rows[k].y, p.z});
        }
        SetBlend(SlideUPPRefab.get(), rows[k].blend);
        for (int m = 0; m < static_cast<int>(hightOfSlider.size()) && m < 3; ++m)
            Show(hightOfSlider[m], m == k);
        first = k == 0;
        second = k == 1;
        third = k == 2;
    }
    // Must come after the flags are set, since it finds the slide to change through SelectedSlide.
    hideSlide(Sliders.size() > 4 ? Sliders[4].get() : nullptr);
}

// The climb's counterpart of Slidderhight: 2, 3 and 4 give 30, 40 and 60 degrees. A missing slider
// counts as -1 and changes nothing.
void WaterparkController::SlideUP(engine::Slider* s) {
    float v = s ? s->value() : -1;
    static const float angles[3] = {30, 40, 60};
    static const float blends[3] = {100, 50, 0};
    for (int k = 0; k < 3; ++k) {
        if (v != static_cast<float>(k + 2)) continue;
        SetBlend(SlideUPPRefab.get(), blends[k]);
        SetLabel(againAngle.get(), Txt(angles[k]));
        for (int m = 0; m < static_cast<int>(hightOfSlider.size()) && m < 3; ++m)
            Show(hightOfSlider[m], m == k);
        // Both angles are kept in degrees and always set together here; the formulas convert them
        // to radians on use.
        thetaofpowerOfMoter = hightofangle = angles[k];
        for (auto& t : twoslider)
            if (t) t->set_value(v);
        for (int m = 0; m < static_cast<int>(P20.size()) && m < 3; ++m) Show(P20[m], m == k);
    }
}

engine::GameObject* WaterparkController::SelectedSlide() const {
    int k = first ? 0 : second ? 1 : third ? 2 : -1;
    return k >= 0 && k < static_cast<int>(hightOfSlider.size()) ? hightOfSlider[k].get() : nullptr;
}

// Swaps the two surfaces of the selected slide: 0 shows its child 2 and 1 shows its child 1. The
// tour gets its report on the first call only, while the guidance gets one on each call.
void WaterparkController::hideSlide(engine::Slider* s) {
    if (!TourOn()) {
        kit::ReportStep(kSlideChosen);
    } else if (!doonceee) {
        doonceee = true;
        TourReport(2, false, 1);
    }
    float v = s ? s->value() : -1;
    if (v == 0) {
        ChildShown(SelectedSlide(), 2, true);
        ChildShown(SelectedSlide(), 1, false);
    } else if (v == 1) {
        ChildShown(SelectedSlide(), 1, true);
        ChildShown(SelectedSlide(), 2, false);
    }
}

void WaterparkController::SliderStart() {
    // Tested before anything is reported, so a press in the climb mode neither counts as a release
    // nor frees the tube.
    if (SliderAt(LastSliders, 2) != 1) return;
    if (!TourOn())
        kit::ReportStep(kTubeReleased);
    else
        TourReport(0, true, 5);
    if (auto* f = FactorController::instance.get()) {
        f->ClosePopUps();
        for (size_t i = 0; i < 2 && i < f->FactorSliders1.size(); ++i)
            if (f->FactorSliders1[i] && f->FactorSliders1[i]->transform()->parent())
                f->FactorSliders1[i]->transform()->parent()->gameObject()->SetActive(false);
    }
    if (Tube_Man)
        if (auto* rb = Tube_Man->GetComponent<engine::Rigidbody>()) {
            // A kinematic body ignores forces, so gravity can pull the tube down only once this is
            // cleared.
            rb->isKinematic = false;
            rb->useGravity = true;
        }
    // The controls are locked once the tube is free, and nothing in this method unlocks them.
    SetAll(Sliderpressbuttonsoff, false);
    Clickable(mP_Dropdown, false);
}

void WaterparkController::PlasticSlider(engine::Slider* s) {
    // The physics body gets a third of the slider's value, 0.3 becoming 0.1, while the formulas
    // use `mue`, which Update takes undivided from Sliders[2].
    if (s && !physicMaterials.empty() && physicMaterials[0])
        physicMaterials[0]->dynamicFriction = s->value() / 3;
}

void WaterparkController::RubberSlider(engine::Slider* s) {
    if (s && physicMaterials.size() > 1 && physicMaterials[1])
        physicMaterials[1]->dynamicFriction = s->value();
}

// Old marks and answers are cleared because they belong to the previous point. The index must be 0
// to 4, as it picks the letter unchecked.
void WaterparkController::ShowPointQuiz(int index) {
    for (auto& m : correctWrongimage)
        if (m) {
            m->SetActive(false);
            if (auto* img = m->GetComponent<engine::Image>()) img->sprite.reset();
        }
    for (auto& f : abcdInputField)
        if (f) f->set_text("");
    Show(AbcdQuize, true);
    static const char* letters[] = {"A", "B", "C", "D", "E"};
    SetLabel(AbcdTextChange.get(), letters[index]);
}

// The text holds height, drop since the last point, slope angle in degrees and, for E, the slope's
// own height. With mass 90, g 10 and mue 0.1, "30,10,45" at B gives potential energy 27000,
// gravity work 9000, friction work -900 and kinetic energy 8100. From B onwards the angle must not
// be 0, because its sine divides.
void WaterparkController::Point(int index, const std::string& text) {
    ShowPointQuiz(index);
    std::vector<float> v = Numbers(text);
    v.resize(4, 0.f);
    float a = v[0], b = v[1], c = v[2], d = v[3];
    float mass = M + M_dash;
    if (index == 0) {
        thetafor = c;
        PEon = Round(g * mass * a);
        Wfk = 0;
        Wgr = Round(g * mass * b);
        KA = 0;
        KEfinal = 0;
    } else {
        // The slope angle in radians, converted with π itself.
        thetafor = Rad(c);
        // At E the friction path comes from the fourth number while gravity still uses the drop;
        // at B, C and D one number serves both.
        float slope = index == 4 ? d : b;
        if (index == 4) hfore = d;
        PEon = Round(g * mass * a);
        // Friction work adds up from point to point and is negative, so the expected answer
        // carries a minus sign; the bar shows its size only.
        Wfk = Round(Wfk - Round(g * mue * mass * std::cos(thetafor) * slope / std::sin(thetafor)));
        Wgr = Round(g * mass * b);
        // Each point's kinetic energy starts from the one before, so the earlier points must have
        // been worked out first. Index 0 never gets here, which keeps index - 1 in range.
        float* K[] = {&KA, &KB, &KC, &KD, &KE};
        *K[index] =
            Round(*K[index - 1] + mass * g * (b - mue * (slope / std::sin(thetafor)) * std::cos(thetafor)));
        KEfinal = *K[index];
    }
    const float bars[4] = {PEon, KEfinal, std::fabs(Wfk), Wgr};
    for (size_t i = 0; i < 4 && i < bargraphSliders.size(); ++i)
        if (bargraphSliders[i]) bargraphSliders[i]->set_value(bars[i]);
}

// One row of point buttons serves the three slides, and a button's text is one slide's: the
// point's data comes from the slide shown (its `ChangeABCDE`), the button's text only without it.
std::string WaterparkController::PointText(int index, const std::string& text) const {
    const auto i = static_cast<size_t>(index);
    return i < abcde.size() && !abcde[i].empty() ? abcde[i] : text;
}

void WaterparkController::AOn(const std::string& text) { Point(0, PointText(0, text)); }
// Works through the earlier points first, as the later ones do too. A sets the friction sum and
// its kinetic energy back to zero, so clicking the same point twice does not add its friction
// twice. The clicked button's text reaches its own point only; the earlier ones need the data in
// `abcde`.
void WaterparkController::BOn(const std::string& text) {
    AOn(abcde[0]);
    Point(1, PointText(1, text));
}
void WaterparkController::COn(const std::string& text) {
    AOn(abcde[0]);
    BOn(abcde[1]);
    Point(2, PointText(2, text));
}
// The replays nest, since B and C run their own earlier points again, but each restarts at A and
// the sums come out the same. The clicked point runs last, so its letter and bars are the ones
// left showing.
void WaterparkController::DOn(const std::string& text) {
    AOn(abcde[0]);
    BOn(abcde[1]);
    COn(abcde[2]);
    Point(3, PointText(3, text));
}
void WaterparkController::EOn(const std::string& text) {
    AOn(abcde[0]);
    BOn(abcde[1]);
    COn(abcde[2]);
    DOn(abcde[3]);
    Point(4, PointText(4, text));
}

std::string WaterparkController::KineticAnswer() const { return Txt(KEfinal); }
std::string WaterparkController::PotentialAnswer() const { return Txt(PEon); }
std::string WaterparkController::FrictionAnswer() const { return Txt(Wfk); }

void WaterparkController::KePESubmit() {
    if (TourOn()) TourReport(7, false, 6);
    // The order must match the input fields and the marks: kinetic, potential, friction.
    const std::string expected[3] = {KineticAnswer(), PotentialAnswer(), FrictionAnswer()};
    for (size_t i = 0; i < 3; ++i) {
        // A missing field counts as a wrong answer.
        bool match =
            i < abcdInputField.size() && abcdInputField[i] && abcdInputField[i]->text() == expected[i];
        if (i >= correctWrongimage.size() || !correctWrongimage[i]) continue;
        correctWrongimage[i]->SetActive(true);
        // Sprite 0 marks a right answer and sprite 1 a wrong one, whatever the order in the list's
        // name suggests.
        if (auto* img = correctWrongimage[i]->GetComponent<engine::Image>())
            if (WrongRightSprite.size() > 1) img->sprite = WrongRightSprite[match ? 0 : 1];
    }
}

void WaterparkController::AbcdHint() {
    const std::string expected[3] = {KineticAnswer(), PotentialAnswer(), FrictionAnswer()};
    for (size_t i = 0; i < 3 && i < abcdInputField.size(); ++i)
        if (abcdInputField[i]) abcdInputField[i]->set_text(expected[i]);
}

void WaterparkController::SubMit() {
    // A missing field is treated like a wrong answer: the question stays up, and neither the climb
    // nor the tables start.
    if (!CorrectAns || CorrectAns->text() != Txt(PowerOfMoter)) {
        ShowAt(lastQuiz, 0, true);
        SetFieldColours(CorrectAns.get(), kWrongAnswerTint);
        return;
    }
    if (!TourOn())
        kit::ReportStep(kPowerAnswer);
    else
        TourReport(0, true, 11);
    ShowAt(lastQuiz, 0, false);
    SetFieldColours(CorrectAns.get(), kRightAnswerTint);
    float second = SliderAt(LastSliders, 1);
    // The climb runs as a routine beside the rest of this method, so the tables below are filled
    // at once and do not wait for it.
    if (second == 2 || second == 3 || second == 4) StartCoroutine(slidingUP());

    if (!workdoneyvalues.empty()) SetLabel(workdoneyvalues[0].get(), "0");
    // Nine steps of a tenth of the height, so the last label stays below the top (40 m: 4 to 36).
    int s = static_cast<int>(hightOfpowerofmoter) / 10;
    for (size_t k = 1; k < 10 && k < workdonexvalues.size(); ++k)
        SetLabel(workdonexvalues[k].get(), std::to_string(static_cast<int>(k) * s));
    float a = Rad(hightofangle);
    // The heights are read back from the labels, so those must be written first. Work is slope
    // length times pull: with mass 90, g 10, 30 degrees and mue 0.1, a height of 4 gives 8 * 900 *
    // 0.5866, about 4224.
    for (size_t i = 0; i < 10 && i < workdonexvalues.size(); ++i) {
        auto x = engine::ParseFloat(kit::GetText(workdonexvalues[i].get()));
        float xv = x ? *x : 0.f;
        mmig = (M + M_dash) * g;
        sinplcos = std::sin(a) + mue * std::cos(a);
        l2sin = xv / std::sin(a);
        ytext = l2sin * mmig * sinplcos;
        if (i < workdoneyvalues.size()) SetLabel(workdoneyvalues[i].get(), Txt(Round(ytext)));
    }
    for (size_t k = 1; k < 10; ++k) {
        float xk = static_cast<float>(static_cast<int>(k) * s);
        // Potential energy leaves friction out: the same height of 4 with mass 90 gives 3600, and
        // the rest of the work done went into friction.
        if (k < peyvalues.size()) SetLabel(peyvalues[k].get(), Txt((M + M_dash) * g * xk));
        if (k < pexvalues.size()) SetLabel(pexvalues[k].get(), std::to_string(static_cast<int>(k) * s));
    }
    // The curves come from the lists filled in Start, ten points rising by 40; the numbers worked
    // out above go into the labels only.
    if (auto* w = WmGraph::instance.get()) w->Showgraph(wmList, wmList);
    if (auto* p = PEGraph::instance.get()) p->Showgraph(PEList, PEList);
    Clickable(Goal, false);
    SetAll(allquesionbutton, false);
    ShowAll(sliders, false);
}

engine::Routine WaterparkController::slidingUP() {
    Log::Info("jjjjj");
    co_await engine::WaitForSeconds(1);
    engine::Ref<engine::SkinnedMeshRenderer> model;
    // Chosen after the wait, so it is the model active at that moment; if several are, the last
    // one wins.
    for (auto& m : uperBlenshep)
        if (m && m->gameObject()->activeInHierarchy()) model = m;
    float t = 0;
    // The blend grows evenly with time, reaching 50 after five seconds of a ten-second climb, and
    // ClimbRider moves its object by the same weight.
    while (t < 10) {
        SetBlend(model.get(), 100 * t / 10);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime;
    }
    // The loop ends without writing the full weight, so the last step to the top is set here.
    SetBlend(model.get(), 100);
    if (!TourOn()) ShowAt(lastQuiz, 1, true);
}

void WaterparkController::WorkDoneSubmit() {
    Log::Info("sbbbbs");
    bool match = WorkDoneCorrectAns && WorkDoneCorrectAns->text() == Txt(wrokedonebyfrictioninmotor);
    SetFieldColours(WorkDoneCorrectAns.get(), match ? kRightAnswerTint : kWrongAnswerTint);
    if (match) ShowAt(lastQuiz, 1, false);
}

void WaterparkController::powerOfMoter(engine::InputField* field) {
    if (!field) return;
    bool match = field->text() == Txt(PowerOfMoter);
    SetFieldColours(field, match ? kRightAnswerTint : kWrongAnswerTint, true);
}

void WaterparkController::Hint() {
    if (!CorrectAns) return;
    // Writes the very text that SubMit compares with, so submitting it unchanged is accepted.
    CorrectAns->set_text(Txt(PowerOfMoter));
    SetFieldColours(CorrectAns.get(), engine::Color::white(), true);
}

void WaterparkController::Hint1() {
    if (!WorkDoneCorrectAns) return;
    WorkDoneCorrectAns->set_text(Txt(wrokedonebyfrictioninmotor));
    SetFieldColours(WorkDoneCorrectAns.get(), engine::Color::white(), true);
}

// Notes and graphs are never left open together by these buttons: opening a note closes the
// graphs, and opening the graphs closes the notes. Closing a note leaves the graphs alone.
void WaterparkController::formula() {
    if (!TourOn()) kit::ReportStep(kParkFormula);
    Flip(farmulaToggle);
    if (farmulaToggle && farmulaToggle->activeSelf()) CloseGraphs();
}

void WaterparkController::ShowHideFBD() {
    if (!TourOn())
        kit::ReportStep(kParkFreeBody);
    else
        TourReport(0, true, 13);
    isFBDOn = !isFBDOn;
    Flip(FBDPopUp);
    if (FBDPopUp && FBDPopUp->activeSelf()) CloseGraphs();
}

void WaterparkController::ShowHideBarGraph() {
    if (!TourOn())
        kit::ReportStep(kBarGraph);
    else
        TourReport(8, false, 7);
    isFBDOn1 = !isFBDOn1;
    Flip(BarGrapPopUp);
    if (BarGrapPopUp && BarGrapPopUp->activeSelf()) CloseGraphs();
}

// The graphs are hidden by shrinking them to nothing, not by switching them off.
void WaterparkController::graphOn() {
    graphOnn = !graphOnn;
    if (graphOnn) CloseNotes();
    engine::Vector2 size = graphOnn ? engine::Vector2{545, 500} : engine::Vector2{0, 0};
    if (graph1) graph1->sizeDelta = size;
    if (graph2) graph2->sizeDelta = size;
}

void WaterparkController::CloseGraphs() {
    // Toggles only when the graphs are open, so this can only close them. The toggle then skips
    // CloseNotes, and the note just opened stays.
    if (graphOnn) graphOn();
}

void WaterparkController::CloseNotes() {
    // The flags are reset with the pop-ups, so that the next toggle starts from the closed state.
    isFBDOn = isFBDOn1 = false;
    Show(FBDPopUp, false);
    Show(BarGrapPopUp, false);
    Show(farmulaToggle, false);
    if (auto* factors = FactorController::instance.get()) factors->ClosePopUps();
}

void WaterparkController::goalButtonClick() {
    ShowAll(sliderspanel, false);
    if (!TourOn()) ResetGuidanceHighlights();
    // 0 is the climb mode that AssetOnOff looks for.
    SetSliderAt(LastSliders, 2, 0);
}

// Hands over the point data of the slide being shown, replacing that of the slide before. Empty
// entries are copied too, and PointText then falls back to the button's text. Without a controller
// nothing is copied until the next enabling.
void ChangeABCDE::OnEnable() {
    auto* w = WaterparkController::instance.get();
    if (!w) return;
    for (size_t i = 0; i < 5 && i < abcde.size(); ++i) w->abcde[i] = abcde[i];
}

void TubeMan::OnTriggerEnter(engine::Collider* other) {
    // Only colliders tagged as water count; touching anything else leaves the tube turning freely.
    if (!other || other->gameObject()->tag != "Water Volume") return;
    if (auto* rb = gameObject()->GetComponent<engine::Rigidbody>())
        rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
    // Turns the tube to a fixed heading, which the frozen rotation then keeps.
    transform()->SetLocalEulerAngles({0, 180, 0});
}

// Runs after the frame's routines, so it uses the weight the climb has just set: 0 is the foot, 50
// halfway and 100 the top.
void ClimbRider::LateUpdate() {
    if (!model) return;
    transform()->localPosition = engine::Vector3::Lerp(foot, top, model->GetBlendShapeWeight(0) / 100.f);
}

}  // namespace Work_Power_And_Energy
