/*
 * Runs three benches where thiosulphate reacts with acid, varying its concentration, the acid
 * volume or the temperature. Each bench draws a random preset, copies its figures into the five
 * flasks and writes a recipe on the board; several filler helpers at the end read that preset, so
 * the draw must come first. A pour starts Drain, which moves the liquid, clears pouring_, calls
 * the bench's AfterDrain and completes a step. Shake is refused while pouring_ is set. Levels are
 * "_FillAmount" values that run backwards: in the burettes 0.4 is empty and 0.215 stands for 10
 * ml.
 */
#include "experiments/chemistry/ck/ThiosulphateBench.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/HighligtingObjectsData.h"

namespace CK {

using engine::Log;

namespace {
// Indexed by the same k as the preset's volumes, so this order decides which flask a volume is
// printed for.
const char* kLetters[] = {"Flask A = ", "Flask B = ", "Flask C = ", "Flask D = ", "Flask E = "};
const char* kThio = "Na<sub>2</sub>S<sub>2</sub>O<sub>3</sub>";
std::string Reactions(int dashes) {
    return "\n" + std::string(dashes, '-') + "\n" + kThio +
           "(aq) + 2HCL (aq) = 2NaCL (aq) + H<sub>2</sub>O (I) + SO<sub>2</sub> (g) + S(s)\n"
           "S<sub>2</sub>O<sub>3</sub><sup>2-</sup>(aq) + 2H<sup>+</sup> (aq) = H<sub>2</sub>O (I) + "
           "SO<sub>2</sub> (g) + "
           "S(s)";
}
void Report(int step) {
    if (auto* help = framework::ContextualHelpSystem::instance.get())
        help->StopIfShowingAndMoveToShowNext(step);
}
// One generator serves all the benches. It is seeded once, at the first draw, so reopening a bench
// continues the sequence instead of restarting it.
std::mt19937& Random() {
    static std::mt19937 r{std::random_device{}()};
    return r;
}
}  // namespace

// A missing renderer or material reads as 0, which is below the drained levels tested here, so it
// does not count as a finished pour.
float FillOf(engine::Renderer* r) {
    auto m = r ? r->material() : nullptr;
    return m ? m->GetFloat("_FillAmount") : 0.f;
}

void SetFill(engine::Renderer* r, float v) {
    if (auto m = r ? r->material() : nullptr) m->SetFloat("_FillAmount", v);
}

// Splits the number at its decimal point and copies the two decimals behind the colon without
// converting them: 1.5 becomes "1.50" and then "01:50", not "01:30". Table values must therefore
// already be written in that form.
std::string TimeConverttoString(float ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", ms);
    std::string s = buf;
    size_t dot = s.find('.');
    std::string m = s.substr(0, dot), sec = s.substr(dot + 1);
    if (m.size() < 2) m = "0" + m;
    return m + ":" + sec;
}

// Text that ClockSeconds cannot read gives 0, the same result as a time of zero.
float ChangetimeTwoInt(const std::string& time) {
    float s = 0;
    return kit::ClockSeconds(time, s) ? s : 0.f;
}

// ---- the shared shape ----

NoteTimeController* ThiosulphateController::Notes() {
    // The panel is searched for while the reference is null, so a call made before the panel
    // exists returns null and a later call tries again. Once found, the controller is kept and the
    // search is skipped.
    if (!noteTimeController) {
        ReadingsPanel* panel = nullptr;
        switch (kind()) {
            case Concentration:
                panel = FindInScene<EffectofConcUIController>();
                break;
            case Acid:
                panel = FindInScene<EffectofConcHCLUIController>();
                break;
            case Temperature:
                panel = FindInScene<EffectofTempUI>();
                break;
        }
        if (panel) noteTimeController = panel->noteTimeController;
    }
    return noteTimeController.get();
}

void ThiosulphateController::Awake() {
    Thin::Awake();
    if (!exp_Object) exp_Object = GetComponent<Exp_Object>();
}

int ThiosulphateController::Draw(std::size_t presets) {
    // An empty list must stop here, because the distribution below would get the range 0 to -1,
    // which is invalid. Callers treat -1 as "leave the bench as it is".
    if (presets == 0) {
        Log::Error(gameObject()->name + ": the scene lists no presets to draw from");
        return -1;
    }
    return std::uniform_int_distribution<int>(0, static_cast<int>(presets) - 1)(Random());
}

// Matches table rows to flasks by whole volume, so the flasks' Volume must be set first. The time
// is in z for the concentration bench, whose y holds the concentration, and in y otherwise.
// Clearing first leaves a flask without a matching row blank instead of showing the previous
// preset's time; if rows repeat a volume, the last one wins.
void ThiosulphateController::TimesFromTable() {
    auto flasks = Flasks();
    for (auto* f : flasks) f->time.clear();
    for (const auto& row : Set_Time) {
        int v = static_cast<int>(row.x);
        for (auto* f : flasks)
            if (f->Volume == v) f->time = TimeConverttoString(kind() == Concentration ? row.z : row.y);
    }
    GiveColourChangersTheirTimes();
}

void ThiosulphateController::GiveColourChangersTheirTimes() {
    auto flasks = Flasks();
    for (std::size_t k = 0; k < colorChange.size() && k < 5; ++k)
        if (colorChange[k]) colorChange[k]->time = flasks[k]->time;
}

void ThiosulphateController::Board(const std::string& text) {
    if (engine::GameObject* board = exp_Object ? exp_Object->Blackboard() : nullptr)
        kit::SetText(kit::FindTextComponent(board), text);
}

void ThiosulphateController::PlayOnBurettes(const char* state) {
    for (auto& b : Burette)
        if (b)
            if (auto* a = b->GetComponentInParent<engine::Animator>()) a->Play(state, 0, 0);
}

void ThiosulphateController::PlayOnFlasks(const char* state) {
    for (auto& f : Flask)
        if (f)
            if (auto* a = f->GetComponentInParent<engine::Animator>()) a->Play(state, 0, 0);
}

// Each frame blends from the level just read, not from the starting level, so the movement slows
// near the end: at t = 0.25 it covers half of the gap still left. The last write lands exactly on
// the target. The renderer is tested again after each wait because it may be gone by then.
engine::Routine ThiosulphateController::LerpFill(engine::Ref<engine::Renderer> r, float target) {
    for (float t = 0; t < 0.5f; t += engine::Time::deltaTime) {
        if (!r) co_return;
        SetFill(r.get(), engine::Mathf::Lerp(FillOf(r.get()), target, 2 * t));
        co_await engine::NextFrame{};
    }
    if (r) SetFill(r.get(), target);
}

void ThiosulphateController::AddHclinBuret(engine::Renderer* b, float h) { StartCoroutine(LerpFill(b, h)); }
void ThiosulphateController::AddWaterinFlask(engine::Renderer* f, float h) { StartCoroutine(LerpFill(f, h)); }

// Moves each burette towards its own target and ends when the first one passes doneAbove or e
// reaches 3. Blending only approaches a target, so doneAbove has to lie a little below targets[0].
// The vector is taken by value because the coroutine outlives the caller's copy. Since e adds one
// frame's time per pass and leaves out the 0.1 s wait, 3 is not a duration in real seconds.
engine::Routine ThiosulphateController::Drain(std::vector<float> targets, float doneAbove, float speed,
                                              bool snap) {
    pouring_ = true;
    float e = 0;
    while (e < 3) {
        for (std::size_t i = 0; i < Burette.size() && i < targets.size(); ++i)
            if (Burette[i])
                SetFill(Burette[i].get(),
                        engine::Mathf::Lerp(FillOf(Burette[i].get()), targets[i], e * speed));
        // Burette 0 decides for all of them; the others may still be short of their targets unless
        // snap is set. If it already stands above doneAbove, the pour ends on the first pass.
        bool there = !Burette.empty() && Burette[0] && FillOf(Burette[0].get()) > doneAbove;
        if (there) {
            if (snap)
                for (std::size_t i = 0; i < Burette.size() && i < targets.size(); ++i)
                    SetFill(Burette[i].get(), targets[i]);
            e = 4;
        }
        co_await engine::WaitForSeconds(0.1f);
        e += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // Cleared before the hooks run, so that whatever AfterDrain or CompleteStep sets off can pour
    // or shake again. A drain that times out takes this same path.
    pouring_ = false;
    AfterDrain();
    if (exp_Object) exp_Object->CompleteStep();
}

// ---- effect of concentration ----

void EffectofConcController::OnEnable() {
    int r = Draw(AllSets.size());
    if (r < 0) return;
    TakeOneRandomSet = AllSets[r];
    // The first five entries are the thiosulphate volumes for flasks A to E and the next five the
    // water volumes. Padding with zeros keeps the s[5 + k] reads in range.
    if (TakeOneRandomSet.smallSets.size() < 10) {
        Log::Error(gameObject()->name + ": preset " + std::to_string(r) + " has fewer than ten volumes");
        TakeOneRandomSet.smallSets.resize(10, 0);
    }
    // A set-up afresh (the panel's Left and Right set the bench up again): full burettes to pour.
    buretmearsument = 10;
    doonceshake = 0;
    // A drain that did not reach its end would leave this set, and later pours and shakes would be
    // refused.
    pouring_ = false;
    SetBuretMeasurement(0);
    SetFlaskLiquidFirstTime();
    if (!clockController) clockController = FindInScene<ClockController>();
    Board(Recipe());
}

std::string EffectofConcController::Recipe() const {
    std::string out;
    for (int k = 0; k < 5; ++k) {
        if (k) out += "\n";
        const auto& s = TakeOneRandomSet.smallSets;
        out += std::string(kLetters[k]) + std::to_string(s[k]) + "ml of " + kThio + " + " +
               std::to_string(s[5 + k]) +
               (k == 0 ? "ml  water + 10ml of 1M HCL" : "ml water + 10ml of 1M HCL");
    }
    return out;
}

// Knows 0, 5 and 10 ml; for other amounts the burettes keep their level.
void EffectofConcController::SetBuretMeasurement(int i) {
    float v = i == 10 ? 0.215f : i == 5 ? 0.28f : i == 0 ? 0.4f : -1.f;
    if (v < 0) return;
    for (auto& b : Burette) SetFill(b.get(), v);
}

void EffectofConcController::SetFlaskLiquidFirstTime() {
    auto f = Flasks();
    for (int k = 0; k < 5; ++k) f[k]->Volume = TakeOneRandomSet.smallSets[k];
    FindConc_Time();
}

void EffectofConcController::FindConc_Time() {
    FlaskDetails* f[] = {&FlaskA, &FlaskB, &FlackC, &FlaskD, &FlaskE};
    // Cleared first, so a volume missing from the table shows no concentration instead of the last
    // preset's. The times follow from the same volumes.
    for (auto* x : f) x->Concen.clear();
    for (const auto& row : Set_Time) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", row.y);
        for (auto* x : f)
            if (x->Volume == static_cast<int>(row.x)) x->Concen = buf;
    }
    TimesFromTable();
}

// Returns 0 when no entry has this volume; with repeated entries the last one counts.
float EffectofConcController::FindmearsumentValueFlask(int m) const {
    float v = 0;
    for (const auto& p : FlaskLiquidMearsurment)
        if (static_cast<int>(p.x) == m) v = p.y;
    return v;
}

void EffectofConcController::Pour5mlHclMethod() {
    // One pour at a time, and none from empty burettes: each completes one step of the bench.
    if (pouring_ || buretmearsument <= 0) return;
    Board(Recipe() + Reactions(66));
    buretmearsument -= 5;
    PlayOnBurettes("Burette_2");
    // Starting from 10, the first pour leaves 5 ml and aims at 0.28, finishing above 0.279; the
    // second leaves 0 and aims at 0.39.
    float target = buretmearsument == 10 ? 0.215f : buretmearsument == 5 ? 0.28f : 0.39f;
    StartCoroutine(Drain(std::vector<float>(Burette.size(), target), target - 0.001f, 1.f / 3.f, false));
}

void EffectofConcController::AfterDrain() {
    if (!TourOn() && doonceshake == 1) Report(4);
}

// The counter rises after the reports, so outside the tour the first shake reports guidance step 3
// and the second step 4. A drain ending between those two shakes also reports 4, through
// AfterDrain. Further shakes report nothing but still start the clock.
void EffectofConcController::Shake() {
    if (pouring_) return;
    PlayOnFlasks("Flask_R");
    if (exp_Object) exp_Object->CompleteStep();
    if (!TourOn()) {
        if (doonceshake == 0) Report(3);
        if (doonceshake == 1) Report(4);
    }
    ++doonceshake;
    if (clockController) clockController->StartClock("Start");
}

void EffectofConcController::Update() {
    // The panel is made afresh with each opening: guidance step 5 points at its stop-time control.
    auto* panel = exp_Object ? exp_Object->effectofConcUIController.get() : nullptr;
    auto* steps = panel ? panel->HighligtingObjectsData.get() : nullptr;
    if (steps && stoptimeHighlet && steps->highlightingData_List.size() > 5)
        steps->highlightingData_List[5].highlightUI = stoptimeHighlet->transform();
}

float EffectofConcController::Totalvolume() {
    float t = 0;
    for (auto* f : Flasks()) t += static_cast<float>(f->Volume);
    return t;
}

// ---- effect of acid concentration ----

void EffectofHclConcController::OnEnable() {
    int r = Draw(AllSets.size());
    if (r < 0) return;
    TakeOneRandomSet = AllSets[r];
    if (TakeOneRandomSet.smallSets.size() < 5) {
        Log::Error(gameObject()->name + ": preset " + std::to_string(r) + " has fewer than five volumes");
        TakeOneRandomSet.smallSets.resize(5, 0);
    }
    // Opened again from the panel, the bench starts from its first pour.
    doonce = false;
    // Cleared together with doonce, so the next pour is accepted and counts as the first half
    // again.
    pouring_ = false;
    SetBuretMeasurement(0);
    StoretimeinFlaskDetails();
    if (!clockController) clockController = FindInScene<ClockController>();
    Board(Recipe());
}

std::string EffectofHclConcController::Recipe() const {
    std::string out;
    for (int k = 0; k < 5; ++k)
        out += std::string(k ? "\n" : "") + kLetters[k] + "50ml of " + kThio + " + " +
               std::to_string(TakeOneRandomSet.smallSets[k]) + "ml of 1.0M HCL";
    return out;
}

void EffectofHclConcController::SetBuretMeasurement(int i) {
    float v = i == 0 ? 0.38f : i == 5 ? 0.327f : i == 10 ? 0.261f : -1.f;
    if (v < 0) return;
    for (auto& b : Burette) SetFill(b.get(), v);
}

void EffectofHclConcController::StoretimeinFlaskDetails() {
    auto f = Flasks();
    for (int k = 0; k < 5; ++k) f[k]->Volume = TakeOneRandomSet.smallSets[k];
    FindTimeinSetTime();
}

// Looks the volume up by exact float equality, which works because the listed whole and half
// millilitres have exact float values. An unlisted volume such as 3.5 gets the empty level, 0.4.
// The burettes are filled using the full preset volume and poured using half of it, so a new
// preset volume needs rows for both.
float EffectofHclConcController::GetBuretMeasurmentvlue(float v) {
    static const std::pair<float, float> kLevels[] = {
        {0, 0.4f},    {0.5f, 0.355f}, {1, 0.349f},  {1.5f, 0.34f}, {2, 0.333f},    {2.5f, 0.33f}, {3, 0.32f},
        {4, 0.3f},    {4.5f, 0.29f},  {5, 0.28f},   {6, 0.267f},   {7.5f, 0.247f}, {8, 0.241f},   {9, 0.229f},
        {10, 0.215f}, {12, 0.19f},    {15, 0.149f}, {16, 0.137f},  {20, 0.085f}};
    for (auto [ml, level] : kLevels)
        if (ml == v) return level;
    return 0.4f;
}

void EffectofHclConcController::Pour5mlHclMethod() {
    if (pouring_) return;
    Board(Recipe() + Reactions(53));
    PlayOnBurettes("Burette_2");
    std::vector<float> targets;
    // The first pour leaves half of each volume: 15 ml stops at the level for 7.5 ml, 0.247. Once
    // doonce is set, the pour empties the burettes to 0.4.
    for (int v : TakeOneRandomSet.smallSets)
        targets.push_back(doonce ? 0.4f : GetBuretMeasurmentvlue(v * 0.5f));
    // Drain watches burette 0 alone, so the threshold comes from the first target.
    float first = targets.empty() ? 0.4f : targets[0];
    StartCoroutine(Drain(targets, first - 0.001f, 1.f / 3.f, false));
}

void EffectofHclConcController::Shake() {
    if (pouring_) return;
    PlayOnFlasks("Flask_R");
    if (clockController) clockController->StartClock("Start");
    if (exp_Object) exp_Object->CompleteStep();
}

// ---- effect of temperature ----

void EffectOfTempController::Start() {
    // Drawn in Start, not in OnEnable as on the other two benches, so reopening this bench keeps
    // its preset and its progress.
    int r = Draw(AllSets.size());
    if (r < 0) return;
    TakeOneRandomSet = AllSets[r];
    if (TakeOneRandomSet.smallSets.size() < 5) {
        Log::Error(gameObject()->name + ": preset " + std::to_string(r) + " has fewer than five flasks");
        TakeOneRandomSet.smallSets.resize(5);
    }
    for (std::size_t i = 0; i < TakeOneRandomSet.smallSets.size() && i < TemperatureLabels.size(); ++i)
        if (TemperatureLabels[i])
            kit::SetText(TemperatureLabels[i].get(),
                         engine::ShortestFloat(TakeOneRandomSet.smallSets[i].x) + "<sup>o</sup>C");
    StoretimeinFlaskDetails();
    if (!clockController) clockController = FindInScene<ClockController>();
    if (exp_Object) exp_Object->inStartTemp();
    std::string board;
    for (int k = 0; k < 5; ++k)
        board += std::string(k ? "\n" : "") + kLetters[k] + "50ml of " + kThio + (k == 2 ? " " : "");
    Board(board);
}

void EffectOfTempController::StoretimeinFlaskDetails() {
    auto f = Flasks();
    for (int k = 0; k < 5; ++k) {
        // On this bench Volume carries the temperature, cut to whole degrees, and the time comes
        // straight from the preset, not from Set_Time. A pair of 40 and 1.2 gives Volume 40 and
        // time "01:20".
        f[k]->Volume = static_cast<int>(TakeOneRandomSet.smallSets[k].x);
        f[k]->time = TimeConverttoString(TakeOneRandomSet.smallSets[k].y);
    }
    GiveColourChangersTheirTimes();
}

void EffectOfTempController::Pour5mlHclMethod() {
    if (pouring_) return;
    std::string board;
    for (int k = 0; k < 5; ++k)
        board += std::string(k ? "\n" : "") + kLetters[k] + "50ml of " + kThio + " + 5ml of 1.0M HCL";
    Board(board + Reactions(53));
    PlayOnBurettes("Burette_2");
    // Remembers which pour this drain belongs to, because AfterDrain sets pouronetimedone before
    // the next one.
    second_ = pouronetimedone;
    float target = second_ ? 0.4f : 0.33f;
    // Snapping puts the burettes exactly on target once the first passes the threshold, which
    // hides the wider margins used here: 0.33 against 0.325, then 0.4 against 0.39.
    StartCoroutine(Drain(std::vector<float>(Burette.size(), target), second_ ? 0.39f : 0.325f, 0.5f, true));
}

void EffectOfTempController::AfterDrain() {
    if (second_) {
        for (auto& s : Splinter)
            if (s) s->Play("New State", 0, 0);
        return;
    }
    // A first pour that reached its level was snapped to 0.33 and passes this test; one that timed
    // out lower does not start the clock. Either way the next pour is the second.
    if (!doonce && !Burette.empty() && FillOf(Burette[0].get()) > 0.325f) {
        Log::Info("kai");
        if (clockController) clockController->StartClock("Start");
        doonce = true;
    }
    pouronetimedone = true;
}

void EffectOfTempController::Shake() {
    if (pouring_) return;
    for (auto& s : Splinter)
        if (s) s->Play("Splinter", 0, 0);
    if (exp_Object) exp_Object->CompleteStep();
}

// ---- fill helpers ----

void BuretteFiller::Fill(int k) {
    // Level is asked for only after the controller and the index have been tested, so an override
    // may rely on both. An index past the last burette is ignored.
    ThiosulphateController* c = Controller();
    if (!c || k >= static_cast<int>(c->Burette.size())) return;
    c->AddHclinBuret(c->Burette[k].get(), Level(k));
}

float FillHCLinBurret1_2::Level(int k) const {
    auto* c = effectofHclConcController.get();
    // A flask the preset does not list counts as 0 ml, which gives the empty level.
    const auto& s = c->TakeOneRandomSet.smallSets;
    return EffectofHclConcController::GetBuretMeasurmentvlue(k < static_cast<int>(s.size()) ? s[k] : 0);
}

void Firsttime_fillFlask::Fill(int k) {
    if (auto* c = effectofConcController.get()) {
        if (k >= static_cast<int>(c->Flask.size())) return;
        // Stays at -1 when the table has no entry for this volume, and the flask then keeps its
        // level.
        float v = -1;
        for (const auto& p : c->FlaskLiquidMearsurment)
            if (static_cast<int>(p.x) == c->Flasks()[k]->Volume) v = p.y;
        if (v >= 0) SetFill(c->Flask[k].get(), v);
        return;
    }
    // The acid and temperature benches put 50 ml in every flask, so one fixed level serves both.
    // The cast gives the two unrelated controller types a common base for the conditional.
    ThiosulphateController* other =
        effectofHclConcController ? static_cast<ThiosulphateController*>(effectofHclConcController.get())
                                  : effectOfTempController.get();
    if (other && k < static_cast<int>(other->Flask.size())) SetFill(other->Flask[k].get(), 0.385f);
}

// Holds the renderer at value by writing whenever the level differs, so a level set elsewhere is
// undone on the next frame.
void Changetheliquidlevel::Update() {
    if (meshRenderer && FillOf(meshRenderer.get()) != value) SetFill(meshRenderer.get(), value);
}

void Changetheliquidlevel::af() {
    if (!effectofConcController) return;
    // The total is a sum of whole volumes, so exact comparison works: 50 + 40 + 30 + 20 + 10 = 150
    // selects 0.275. An unlisted total keeps the old value, and Update shows the result.
    float t = effectofConcController->Totalvolume();
    for (auto [total, level] :
         {std::pair{105.f, 0.343f}, {120.f, 0.32f}, {125.f, 0.313f}, {150.f, 0.275f}, {175.f, 0.24f}})
        if (t == total) value = level;
}

void FillingWaterinNa2::Fill(int k) {
    auto* c = effectofConcController.get();
    if (!c || k >= static_cast<int>(c->Flask.size())) return;
    const auto& s = c->TakeOneRandomSet.smallSets;
    // The level is looked up by the combined volume, water plus thiosulphate: 40 ml and 10 ml use
    // the entry for 50. Entries the preset lacks count as 0.
    a = (5 + k < static_cast<int>(s.size()) ? s[5 + k] : 0) + (k < static_cast<int>(s.size()) ? s[k] : 0);
    mearsument = c->FindmearsumentValueFlask(a);
    c->AddWaterinFlask(c->Flask[k].get(), mearsument);
}

}  // namespace CK
