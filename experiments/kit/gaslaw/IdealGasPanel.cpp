/*
 * Keeps a gas state of P, V, n and T consistent with PV = nRT and shows it as read-outs, a plate
 * height and a graph. The slider handlers write one quantity and call compute, which derives
 * pressure or volume according to the three hold flags, records a point, draws the selected graph
 * and writes the read-outs. FixedUpdate moves the temperature slider for heating, cooling and the
 * return to 27, and Temp_rise does so after absolute zero. Handlers ending in "Instruction" or
 * "inupdate" skip the progress report, and most free-use handlers lock or free buttons only
 * outside the tour.
 */
#include "experiments/kit/gaslaw/IdealGasPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/GasBox.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/GraphKindButtons.h"
#include "experiments/kit/gaslaw/IdealGasApparatus.h"
#include "experiments/kit/graphs/PointGraph.h"
#include "framework/guidance/HighligtingObjectsData.h"

namespace kit::gaslaw {

using engine::FormatFixed;
using engine::Vector2;

namespace {

void Write(engine::Component* c, const std::string& t) {
    if (c) SetText(c, t);
}

void Play(engine::Animator* a, const char* state) {
    if (a) a->Play(state, -1, 0);
}

// Cuts towards zero instead of rounding, so 299.9 reads "299".
std::string Whole(float v) { return std::to_string(static_cast<long>(std::trunc(v))); }

// Drops entries from the front once the list is longer than cap, which keeps the newest ones. A
// cap of 0 or less means no limit.
void Append(std::vector<Vector2>& list, Vector2 p, int cap) {
    list.push_back(p);
    if (cap > 0 && static_cast<int>(list.size()) > cap) list.erase(list.begin(), list.end() - cap);
}

// The longer history loses its oldest entries until both are as long.
void Equalise(std::vector<float>& a, std::vector<float>& b) {
    while (a.size() > b.size()) {
        engine::Log::Info("0");
        a.erase(a.begin());
    }
    while (b.size() > a.size()) {
        engine::Log::Info("0");
        b.erase(b.begin());
    }
}

std::string Rounded(float v) { return std::to_string(engine::RoundToInt(v)); }

}  // namespace

bool IdealGasPanel::InTour() const { return TourOn(bus, ProfileOf(bus)); }

void IdealGasPanel::Start() {
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    if (InTour()) {
        if (bench) {
            // The valves and the door join the list before the loop below, so they are locked
            // together with whatever the list already held.
            for (auto& k : bench->nobs) allDisableWhenInstructionOn.push_back(k);
            allDisableWhenInstructionOn.push_back(bench->door);
        }
        for (auto& o : allDisableWhenInstructionOn) Lock(o.get(), false);
    }
    // The slider counts cubic feet while both fields hold litres: 5 gives 141.584, which is
    // kVolumeMin, and 45 gives kVolumeMax.
    if (v_slider) volume = volumeofcyclender = v_slider->value() * kCubicFoot;
    if (t_slider) tempature = t_slider->value() + 273;
    // Seeds the last computed ten from the starting temperature. At 27 degrees this is floor(300 /
    // 10) = 30, so a first small move inside 300 to 309 K does not count as a crossing.
    lastTenth_ = std::floor(tempature / 10);
    // An amount set by its slider is a gas from the first frame: its P follows from n, V and T at
    // once instead of reading 1 atm until the slider is moved.
    if (ProfileOf(bus).amountSlider && n_slider) {
        n = n_slider->value();
        compute();
    }
}

// n starts at 1, so a lab filled by valves has no gas to compute until n rises above 1, while a
// lab with an amount slider needs only a value above 0.
bool IdealGasPanel::HasGas() const { return ProfileOf(bus).amountSlider ? n > 0 : n > 1; }

void IdealGasPanel::Update() {
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    bool doorOpen = bench && bench->DoorOpen;
    for (auto& t : Transparent)
        if (t)
            if (auto* an = t->GetComponent<engine::Animator>()) {
                const char* want = doorOpen ? "hi" : "hi 0";
                // The state is checked first because Play starts the clip at time 0, and calling
                // it each frame would hold the clip at its beginning.
                if (!an->GetCurrentAnimatorStateInfo(0).IsName(want)) an->Play(want, -1, 0);
            }
    bool plateHeld = bench && bench->clickonpressureplate;
    // The volume shows a dash while the pressure plate is held. logger skips this same read-out in
    // that case, so the two do not overwrite each other.
    if (textMesh.size() > 1) Write(textMesh[1].get(), plateHeld ? "-" : Whole(volume));
    Write(amountText.get(), Whole(n));
    time_ += engine::Time::deltaTime;
    if (!InTour()) {
        // Above the limit the warning clip is started once and the lid is asked to open until
        // DoorOpen is set. Once pressure is back at or under the limit, the clip is reversed only
        // after more than 90% of it has played, so a short peak still shows.
        if (pressure > ProfileOf(bus).overPressure) {
            if (PressureMax && !PressureMax->GetCurrentAnimatorStateInfo(0).IsName("PressureMax"))
                Play(PressureMax.get(), "PressureMax");
            if (bench && !bench->DoorOpen) bench->lid_open();
        } else if (HasGas() && PressureMax) {
            auto info = PressureMax->GetCurrentAnimatorStateInfo(0);
            if (info.IsName("PressureMax") && info.normalizedTime > 0.9f)
                Play(PressureMax.get(), "PressureMax 0");
        }
    }
    if (bench) {
        bench->Needlerotate(pressure);
        bench->SetTempaturevalue(tempature);
    }
    // With pressure held the plate follows the computed volume, except during a drag, when the
    // hand leads and the volume must not push back.
    if (ispressureConstant && !dragClick && bench && bench->pressureplate) {
        // Maps the volume range to 0..1 and then to the plate's travel. 707.92 L is halfway, so
        // norm is 0.5 and the plate's height is 0.5 * 1.167 = 0.5835.
        norm = (volume - kVolumeMin) / (kVolumeMax - kVolumeMin);
        denorm = norm * kPlateTop;
        auto& p = bench->pressureplate->transform()->localPosition;
        p = {p.x, denorm, p.z};
        // The plate's slider holds the plate's height, so its step buttons move on from there.
        if (Volumesliderforcuboid) Volumesliderforcuboid->SetValueWithoutNotify(denorm);
    }
}

void IdealGasPanel::FixedUpdate() {
    if (!t_slider) return;
    float v = t_slider->value();
    // Moves only the slider; tempature is taken from it in tempatureSlidermove. While the drive is
    // on, the return to 27 in the other branch cannot run, and a pause stops both.
    if (temp_on) {
        if (TempstartClick && !pause_temp && v < t_slider->maxValue) v += 2;
        if (ColdStartClick && !pause_temp && v > t_slider->minValue) v -= 2;
        // A step of 2 can overshoot the end of the range: 526 becomes 528 and is brought back to
        // 527.
        t_slider->set_value(std::clamp(v, -210.f, 527.f));
    } else if (!TempstartClick && !ColdStartClick && !pause_temp &&
               (returning_ || ProfileOf(bus).idleReturnsTo27)) {
        // Compares whole degrees so that a fractional value can settle. From 28.5 one step gives
        // 27.5, which truncates to 27 and ends the return, whereas an exact comparison would swing
        // between 27.5 and 26.5.
        if (static_cast<int>(std::trunc(v)) != 27)
            t_slider->set_value(v < 27 ? v + 1 : v - 1);
        else
            returning_ = false;
    }
}

// ---- the quantities ----------------------------------------------------------------------------

void IdealGasPanel::nSlidermove(engine::Slider* s) {
    if (!s) return;
    n = s->value();
    // n is stored here and not in compute, so n_list grows at a different pace from the other
    // histories. Setgraphtrue evens the lengths out when a graph is chosen.
    n_list.push_back(n);
    compute();
}

void IdealGasPanel::VolumeSlidermove(engine::Slider* s) {
    if (!s) return;
    // The value set here lasts through compute only if the mode allows it. With pressure or
    // temperature held, calculateVolume replaces it by nRT / P unless dragClick is set.
    volumeofcyclender = volume = s->value() * kCubicFoot;
    compute();
}

void IdealGasPanel::tempatureSlidermove(engine::Slider* s) {
    if (!s) return;
    engine::Log::Info("move");
    tempature = s->value() + 273;
    // Calculated once each time the temperature passes a whole ten of kelvin, whatever its step
    // (or at each move, where the lab's profile says so).
    float tenth = std::floor(tempature / 10);
    // From 300 K (30), a move to 304 K stays in the same ten and only updates tempature, while 310
    // K gives 31 and computes. Falling temperatures cross the tens in the same way.
    if (tenth != lastTenth_ || ProfileOf(bus).computeEachTemperature) {
        lastTenth_ = tenth;
        compute();
    }
    if (InTour()) return;
    float v = s->value();
    // At the hot end heating is switched off and the rest freed, and the cold end mirrors this for
    // cooling. This is what gives the buttons back after Temperatureon has locked them.
    if (v >= s->maxValue) {
        ModeButtonsClickable(true);
        DownButtons(false, true, true, true, true);
    } else if (v <= s->minValue) {
        ModeButtonsClickable(true);
        DownButtons(true, true, false, true, true);
    } else if (v == 27) {
        // Back at 27 there is nothing left for Off to do, so that button is disabled. The mode
        // buttons stay blocked while the graph is open.
        ModeButtonsClickable(!GraphOpen());
        DownButtons(true, false, true, true, true);
    }
}

// Without gas nothing happens at all: no calculation, no recorded point and no new read-out. With
// all three quantities held, as at absolute zero, no branch applies and the values stay, but the
// state is still recorded and shown.
void IdealGasPanel::compute() {
    if (!HasGas()) return;
    Hold h{ispressureConstant, isVolumeConstant, isTempatureConstant};
    if (h.p && !h.v && !h.t) {
        engine::Log::Info(" In Pressure Const ");
        calculateVolume();
        calculateTemperature();
    } else if (h.t && !h.p && !h.v) {
        engine::Log::Info(" In Temp Const ");
        // Volume comes first so that pressure can take up what the volume limits cut off. With n =
        // 60, T = 300 and P = 1, the volume of 1477.8 L is clamped to 1274.256 L, and pressure
        // then becomes about 1.16 atm.
        calculateVolume();
        calculatePressure();
    } else if (h.v && !h.p && !h.t) {
        engine::Log::Info(" In Volume Const ");
        calculatePressure();
        calculateTemperature();
    } else if (!h.p && !h.v && !h.t) {
        engine::Log::Info(" In All Not Selected ");
        // Pressure is derived from the current volume before volume is derived from pressure, so
        // the volume comes out practically unchanged. The order also replaces a pressure of 0 left
        // by absolute zero before anything divides by it.
        calculatePressure();
        calculateVolume();
        calculateTemperature();
    } else if (h.v && h.t && !h.p) {
        calculatePressure();
    } else if (h.p && h.t && !h.v) {
        calculateVolume();
    }
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    // An open door stops the recording, but the graph and the read-outs are still refreshed.
    if (!(bench && bench->DoorOpen)) Record();
    Draw();
    logger();
}

// The first value of each pair becomes the horizontal one and the second the vertical one in Draw.
// The lists are filled whether or not a graph is selected.
void IdealGasPanel::Record() {
    Append(pv, {pressure, volume}, maxRecorded);
    Append(pt, {pressure, tempature}, maxRecorded);
    Append(vt, {volume, tempature}, maxRecorded);
    Append(vn, {volume, n}, maxRecorded);
    Append(pn, {pressure, n}, maxRecorded);
}

void IdealGasPanel::Draw() {
    struct Kind {
        bool* on;
        std::vector<Vector2>* points;
        std::vector<Vector2>* unique;
        PointGraph::Variant variant;
    };
    const Kind kinds[] = {{&pv_graph, &pv, &pv_removeduplicate, PointGraph::Variant::FromZero},
                          {&pt_graph, &pt, &pt_removeduplicate, PointGraph::Variant::FromZero},
                          {&vt_graph, &vt, &vt_removeduplicate, PointGraph::Variant::FromZero},
                          {&pn_graph, &pn, &pn_removeduplicate, PointGraph::Variant::Amount},
                          {&vn_graph, &vn, &vn_removeduplicate, PointGraph::Variant::Amount}};
    for (const Kind& k : kinds) {
        if (!*k.on) continue;
        // At most one graph is drawn: the first kind whose flag is set is plotted and the function
        // returns. The members a and b are rebuilt for it as parallel x and y lists.
        if (k.on == &pt_graph) engine::Log::Info("here at pt_graph");
        *k.unique = RemoveDuplicatefromList(*k.points);
        a.clear();
        b.clear();
        for (auto& p : *k.unique) {
            a.push_back(p.x);
            b.push_back(p.y);
        }
        if (PointGraph* g = window_graph.get())
            g->Plot(
                k.variant, a, b, false, -1,
                k.variant == PointGraph::Variant::Amount ? PointGraph::Label(Rounded) : PointGraph::Label());
        return;
    }
}

void IdealGasPanel::calculateVolume() {
    if (tempature == 0) return;
    float v = n * r * tempature / pressure;
    // Written as a negated comparison so that NaN is reported too, since any comparison with NaN
    // is false.
    if (!(v <= kVolumeMax)) engine::Log::Info("Volume Maximum Reached");
    // A pressure of 0 gives infinity, which the clamp turns into kVolumeMax. NaN would pass
    // through std::clamp unchanged, so it is handled on its own. During a drag the volume set by
    // hand is kept.
    if (!dragClick) volume = std::isnan(v) ? kVolumeMax : std::clamp(v, kVolumeMin, kVolumeMax);
    Volumelist.push_back(volume);
}

void IdealGasPanel::calculatePressure() {
    // The zero checks keep the last pressure: at 0 K the law would wipe it out, and a volume of 0
    // would divide by zero.
    if (tempature == 0 || volume == 0) return;
    pressure = n * r * tempature / volume;
    Pressurelist.push_back(pressure);
}

// Temperature is an input and is never derived from the law; this only adds the current value to
// the history.
void IdealGasPanel::calculateTemperature() {
    engine::Log::Info("temp");
    if (tempature != 0) Templist.push_back(tempature);
}

void IdealGasPanel::logger() {
    if (!textMesh.empty()) Write(textMesh[0].get(), FormatFixed(pressure, 2));
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    if (textMesh.size() > 1 && !(bench && bench->clickonpressureplate))
        Write(textMesh[1].get(), Whole(volume));
    if (bench) Write(bench->pressuretextvalue.get(), FormatFixed(pressure, 2));
    engine::Log::Info(" P: " + Whole(pressure) + " V: " + Whole(volume) + " n: " + engine::ShortestFloat(n) +
                      " r: " + engine::ShortestFloat(r) + " t: " + Whole(tempature));
}

// Drops a point lying within about 0.00001 of its direct predecessor in the input. Only neighbours
// are compared, so A, A, B, A becomes A, B, A and a path that returns to an earlier state keeps
// its shape.
std::vector<Vector2> IdealGasPanel::RemoveDuplicatefromList(const std::vector<Vector2>& list) {
    std::vector<Vector2> out;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (k > 0) {
            Vector2 d = list[k] - list[k - 1];
            if (d.x * d.x + d.y * d.y < 1e-10f) continue;
        }
        out.push_back(list[k]);
    }
    return out;
}

// Keeps the points whose second value is a multiple of ten, such as 300 but not 304. The result
// also stays in pt_compressvalue until the next call.
std::vector<Vector2> IdealGasPanel::IsDivisible(const std::vector<Vector2>& list) {
    pt_compressvalue.clear();
    for (auto& p : list)
        if (std::fabs(std::fmod(p.y, 10.f)) < 1e-4f) pt_compressvalue.push_back(p);
    return pt_compressvalue;
}

// ---- the hold-constant modes --------------------------------------------------------------------

void IdealGasPanel::Marks(Hold h) {
    // Same order as alltoggles. Two marks can be lit together for the paired holds, and the fourth
    // is lit only when nothing is held.
    const bool on[] = {h.p, h.v, h.t, !h.p && !h.v && !h.t};
    for (std::size_t k = 0; k < alltoggles.size() && k < 4; ++k)
        if (alltoggles[k]) alltoggles[k]->gameObject()->SetActive(on[k]);
}

void IdealGasPanel::ModeButtonsClickable(bool on) {
    for (auto& m : alltoggles)
        if (m && m->transform()->parent())
            if (auto* img = m->transform()->parent()->gameObject()->GetComponent<engine::Image>())
                img->raycastTarget = on;
}

// Reads the first button it can find, which is enough because ModeButtonsClickable sets them all
// alike. With no button it answers false.
bool IdealGasPanel::ModeButtonsClickableNow() const {
    for (auto& m : alltoggles)
        if (m && m->transform()->parent())
            if (auto* img = m->transform()->parent()->gameObject()->GetComponent<engine::Image>())
                return img->raycastTarget;
    return false;
}

// The panel's width is the open state itself: OpenGraph sets it to 0 to close. Changing how the
// panel is hidden would also change what this reports.
bool IdealGasPanel::GraphOpen() const {
    if (!Graph) return false;
    auto* r = dynamic_cast<engine::RectTransform*>(Graph->transform());
    return r && r->sizeDelta.x != 0;
}

void IdealGasPanel::DownButtons(bool heat, bool off, bool cool, bool pause, bool zero) {
    const bool on[] = {heat, off, cool, pause, zero};
    for (std::size_t k = 0; k < Downbutton.size() && k < 5; ++k) Usable(Downbutton[k].get(), on[k]);
}

// Holds one quantity or, with Mode::None, clears all three flags. Nothing is computed here, so the
// numbers change only at the next compute under the new mode.
void IdealGasPanel::Choose(Mode mode, bool needsGas, bool banners) {
    if (needsGas && !HasGas()) return;
    Hold h{mode == Mode::Pressure, mode == Mode::Volume, mode == Mode::Temperature};
    ispressureConstant = h.p;
    isVolumeConstant = h.v;
    isTempatureConstant = h.t;
    Marks(h);
    if (banners) {
        struct Banner {
            engine::Animator* anim;
            Mode mode;
            const char* state;
        };
        const Banner all[] = {{PressureCon_Anim.get(), Mode::Pressure, "PressureConstant"},
                              {VolumeCon_Anim.get(), Mode::Volume, "VolumeConstant"},
                              {TempConc_Anim.get(), Mode::Temperature, "TempConstant"},
                              {NonCon_Anim.get(), Mode::None, "NonConstant"}};
        for (const Banner& b : all) Play(b.anim, b.mode == mode ? b.state : "New State");
    }
}

void IdealGasPanel::pressureclick() {
    // Choose makes the same check but cannot tell its caller that it refused, so without this line
    // the buttons would be freed and the step reported with no mode set.
    if (!HasGas()) return;
    Choose(Mode::Pressure, true, true);
    AllDown(true);
    if (!InTour()) Reached(bus, names::kIdealVolume, ProfileOf(bus));
}

void IdealGasPanel::volumeclick() {
    if (!HasGas()) return;
    Choose(Mode::Volume, true, true);
    AllDown(true);
    if (!InTour()) Reached(bus, names::kIdealVolume, ProfileOf(bus));
}

void IdealGasPanel::Tempatureclick() {
    if (!HasGas()) return;
    Choose(Mode::Temperature, true, true);
    // With temperature held the heating and cooling controls make no sense, so all five are
    // disabled; the other modes enable them.
    AllDown(false);
    Reached(bus, names::kIdealHold, ProfileOf(bus));
}

void IdealGasPanel::Noneclick() {
    Choose(Mode::None, false, true);
    AllDown(true);
    if (!InTour()) Reached(bus, names::kIdealHold, ProfileOf(bus));
}

void IdealGasPanel::TempatureclickInstruction() {
    if (!HasGas()) return;
    Choose(Mode::Temperature, true, false);
    // The flag lets the buttons be locked once only, so repeated calls do not undo a later
    // unlocking. Set_doonceforpvtclickDownbutton arms it again.
    if (!doonceforpvtclickDownbutton) {
        doonceforpvtclickDownbutton = true;
        AllDown(false);
    }
}

void IdealGasPanel::Pressure_TempClickclickinupdate() {
    if (!HasGas()) return;
    // Sets the flags directly because Choose can hold only one quantity. With these two held,
    // compute derives volume alone.
    ispressureConstant = isTempatureConstant = true;
    isVolumeConstant = false;
    Marks({true, false, true});
    if (!doonceforpvtclickDownbutton) {
        doonceforpvtclickDownbutton = true;
        AllDown(false);
    }
}

void IdealGasPanel::Volume_TempClickclickinupdate() {
    if (!HasGas()) return;
    // Leaves pressure as the one free quantity, so compute calls calculatePressure alone.
    isVolumeConstant = isTempatureConstant = true;
    ispressureConstant = false;
    Marks({false, true, true});
    if (!doonceforpvtclickDownbutton) {
        doonceforpvtclickDownbutton = true;
        AllDown(false);
    }
}

// ---- the temperature drive ----------------------------------------------------------------------

void IdealGasPanel::DownRotate(const std::string& s) {
    Show(changeArrows.get(), true);
    if (Down) Down->transform()->SetLocalEulerAngles({0, 0, s == "r" ? 0.f : -180.f});
}

void IdealGasPanel::UpRotate(const std::string& s) {
    Show(changeArrows.get(), true);
    if (UP) UP->transform()->SetLocalEulerAngles({0, 0, s == "u" ? 90.f : -90.f});
}

// "h" heats and any other value cools. Exactly one of the two direction flags is set, and
// FixedUpdate reads them to move the slider.
void IdealGasPanel::Drive(const std::string& value) {
    temp_on = true;
    returning_ = false;
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    if (value == "h") {
        DownRotate("r");
        UpRotate("u");
        if (bench) bench->Burner_on();
        TempstartClick = true;
        ColdStartClick = false;
    } else {
        if (bench) bench->Cold_on();
        DownRotate("l");
        UpRotate("d");
        ColdStartClick = true;
        TempstartClick = false;
    }
}

void IdealGasPanel::Temperatureon(const std::string& value) {
    Drive(value);
    if (!InTour()) {
        // Only Off and pause stay usable while the drive runs. tempatureSlidermove frees the
        // others when the slider reaches an end.
        DownButtons(false, true, false, true, false);
        ModeButtonsClickable(false);
    }
    Reached(bus, names::kIdealTemperature, ProfileOf(bus));
}

void IdealGasPanel::TemperatureonInstruction(const std::string& value) { Drive(value); }

void IdealGasPanel::StopDrive() {
    // Both direction flags must be cleared as well as temp_on, because FixedUpdate returns to 27
    // only when neither is set.
    temp_on = TempstartClick = ColdStartClick = false;
    DownRotate("l");
    UpRotate("d");
    if (IdealGasApparatus* bench = IdealGasApparatus::Of(bus)) bench->Burner_off();
}

void IdealGasPanel::TempetureOff() {
    StopDrive();
    returning_ = true;
    // The buttons are locked for the way back and freed by tempatureSlidermove at 27. If the
    // slider already stands there, no further move would free them, so they are left alone.
    if (!InTour() && t_slider && static_cast<int>(std::trunc(t_slider->value())) != 27) AllDown(false);
    Reached(bus, names::kIdealTemperature, ProfileOf(bus));
}

void IdealGasPanel::TempetureOffInstruction() {
    StopDrive();
    returning_ = true;
}

void IdealGasPanel::PauseFlip() {
    time_ = 0;
    pause_temp = !pause_temp;
    if (playpause && sprite.size() > 1) playpause->sprite = sprite[pause_temp ? 1 : 0];
    if (IdealGasApparatus* bench = IdealGasApparatus::Of(bus))
        if (bench->flame) bench->flame->SetFloat("_Brightness", pause_temp ? 0.5f : 1.5f);
}

void IdealGasPanel::Pause_play_temp() {
    PauseFlip();
    if (InTour()) NextCard();
}

void IdealGasPanel::Pause_play_tempinstruction() { PauseFlip(); }

// A toggle: the first call goes to absolute zero and the next one leaves it. The pause flag
// follows it, which keeps FixedUpdate from moving the slider in the meantime.
void IdealGasPanel::ZeroFlip(engine::GameObject* highlet, bool free) {
    temp_zero_click = !temp_zero_click;
    pause_temp = temp_zero_click;
    returning_ = false;  // leaving absolute zero, the rise takes the temperature back
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    GasBox* box = GasBox::Of(bus);
    if (temp_zero_click) {
        Show(highlet, true);
        if (bench) bench->Burner_off();
        if (free) AllDown(false);
        if (t_slider) t_slider->set_value(0);
        // Pressure and temperature are zeroed after the slider is set, since its handler would
        // read slider 0 as 273 K. Holding all three quantities then keeps compute from deriving
        // new values.
        pressure = 0;
        temp_on = false;
        tempature = 0;
        ispressureConstant = isVolumeConstant = isTempatureConstant = true;
        if (box) box->RidgidbodyFreeze();
        logger();
        if (free) DownButtons(false, false, false, false, true);
    } else {
        Show(highlet, false);
        if (box) box->RidgidbodyUn_Freeze();
        // Releases the holds before the rise starts, so that compute can derive pressure again as
        // the slider climbs.
        ispressureConstant = isVolumeConstant = isTempatureConstant = false;
        if (bench) bench->Burner_off();
        logger();
        StartCoroutine(Temp_rise());
    }
}

void IdealGasPanel::tempertaureZero(engine::GameObject* highlet) {
    ZeroFlip(highlet, !InTour());
    Reached(bus, names::kIdealTemperature, ProfileOf(bus));
}

void IdealGasPanel::tempertaureZeroinstruction() { ZeroFlip(nullptr, false); }

engine::Routine IdealGasPanel::Temp_rise() {
    bool was27 = false;
    while (t_slider) {
        // The end is noticed one frame after the slider has reached 27, or when absolute zero is
        // chosen again during the rise.
        if (temp_zero_click || was27) {
            if (!InTour()) AllDown(true);
            if (auto* kinds = GraphKindButtons::Of(bus)) kinds->SetDefault();
            co_return;
        }
        // The exact comparison works because the rise starts from 0 in whole steps: 0, 1, 2 and so
        // on up to 27.
        if (t_slider->value() == 27)
            was27 = true;
        else
            t_slider->set_value(t_slider->value() + 1);
        co_await engine::NextFrame{};
    }
}

void IdealGasPanel::Stopallcoroutinedependency() {
    temp_zero_click = false;
    StopDrive();
    // StopDrive alone would leave an earlier return to 27 running, so it is cancelled here and the
    // slider stays where it is.
    returning_ = false;
    StopAllCoroutines();
}

// ---- the graph ---------------------------------------------------------------------------------

void IdealGasPanel::OpenGraph(bool open, bool byStudent) {
    // The points are cleared on closing as well as on opening, so a graph shows only states
    // recorded since it was opened.
    pv.clear();
    pt.clear();
    vt.clear();
    vn.clear();
    pn.clear();
    if (PointGraph* g = window_graph.get()) g->graphClear();
    auto* rect = Graph ? dynamic_cast<engine::RectTransform*>(Graph->transform()) : nullptr;
    if (!open) {
        if (rect) rect->sizeDelta = {0, 0};
        if (!byStudent)
            if (IdealGasApparatus* bench = IdealGasApparatus::Of(bus))
                for (auto& k : bench->nobs) ColliderOn(k.get(), true);
        pv_graph = pt_graph = vt_graph = vn_graph = pn_graph = false;
        ModeButtonsClickable(true);
    } else {
        if (rect) rect->sizeDelta = graphOpenSize;
        if (auto* kinds = GraphKindButtons::Of(bus)) kinds->SetDefault();
        ModeButtonsClickable(false);
    }
}

void IdealGasPanel::GraphToogle() {
    bool open = GraphOpen();
    OpenGraph(!open, true);
    graphon = !open;
    // Must follow OpenGraph, which empties the point lists and would wipe out a point recorded by
    // this click.
    if (!open && PV) PV->onClick.Invoke();
    Reached(bus, open ? names::kIdealGraphClosed : names::kIdealGraph, ProfileOf(bus));
}

// Uses the same switch for the tour but neither presses PV nor updates graphon. Closing this way
// also turns the valves' colliders back on.
void IdealGasPanel::GraphToogleInstruction() { OpenGraph(!GraphOpen(), false); }

void IdealGasPanel::Setgraphtrue(int i) {
    // Clearing all flags first keeps the graphs exclusive. A number outside 1 to 5 therefore just
    // deselects the graph.
    pv_graph = pt_graph = vt_graph = vn_graph = pn_graph = false;
    if (i < 1 || i > 5) return;
    if (PointGraph* g = window_graph.get()) g->graphClear();
    struct Pair {
        bool* flag;
        std::vector<float>* first;
        std::vector<float>* second;
        const char* xCaption;
        const char* yCaption;
    };
    const Pair pairs[] = {{&pv_graph, &Pressurelist, &Volumelist, "P (atm)", "V (L)"},
                          {&pt_graph, &Pressurelist, &Templist, "P (atm)", "T (K)"},
                          {&vt_graph, &Volumelist, &Templist, "V (L)", "T (K)"},
                          {&vn_graph, &Volumelist, &n_list, "V (L)", "n"},
                          {&pn_graph, &Pressurelist, &n_list, "P(atm)", "n"}};
    // i counts from 1, so 4 picks pairs[3], volume against n.
    const Pair& p = pairs[i - 1];
    Equalise(*p.first, *p.second);
    *p.flag = true;
    // Runs after the flag is set so that Draw finds the chosen graph at once. With the door
    // closed, the current state becomes a point of it.
    compute();
    Write(x.get(), p.xCaption);
    Write(y.get(), p.yCaption);
}

void IdealGasPanel::SetHighlet() {
    if (InTour() || !objectsData) return;
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    if (!bench) return;
    // Points the first guidance entry with the given name at an object. A missing object leaves
    // the entry's old target, and a missing entry is only logged.
    auto target = [&](const char* step, engine::GameObject* go) {
        for (auto& s : objectsData->highlightingData_List)
            if (s.objectName == step) {
                if (go) s.highlightObject = go->transform();
                return;
            }
        engine::Log::Warning(std::string("ideal gas: the guidance has no step \"") + step + "\" to point at");
    };
    // The numbering is crossed: the first valve step points at nobs[1] and the second at nobs[0].
    target(names::kIdealValveOne, gaslaw::Entry(bench->nobs, 1, "nobs", "ideal gas"));
    target(names::kIdealValveTwo, gaslaw::Entry(bench->nobs, 0, "nobs", "ideal gas"));
    target(names::kIdealDoor, bench->door.get());
}

}  // namespace kit::gaslaw
