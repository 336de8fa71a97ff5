/*
 * Plays the ride of a filled tyre and shows its effect on the panel's readouts.
 * SeassionChangeandAnimaionplay stores the pressures and starts a chain: a one-second wait,
 * doanimation to pick an Outcome and start its clip, then ChangetheTyreValue to move the readouts
 * along with the clip and hand the controls back. The panel found through bus is shared state:
 * Update follows its whichstate and weather_state, while the chain writes whichstate and the
 * texts. riding_ stays true from the start of the chain to its end.
 */
#include "experiments/kit/gaslaw/TyreRide.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/TyrePanel.h"
#include "experiments/kit/holders/HolderCamera.h"

namespace kit::gaslaw {

namespace {

// Shared by the flat and the soft outcome of OutcomeFor, which differ in clip and log line.
constexpr const char* kFlattening =
    "Gas pressure decreases due to decreasing in temperature. When the temperature of the tyre is "
    "significantly "
    "less than what it was filled at, it results in flattening of the tyre.";

// A missing readout is skipped, so callers need no null check of their own.
void Write(engine::Component* c, const std::string& t) {
    if (c) SetText(c, t);
}

void FrontView(const std::string& bus) {
    if (HolderCamera* cam = HolderCamera::Of(bus)) cam->FrontView();
}

}  // namespace

// c is the warmed pressure: 55 psi on the road arrives as 60.5 and bursts, while 54 arrives as
// 59.4 and rides normally.
const TyreRide::Outcome& TyreRide::OutcomeFor(float c) {
    // Static, so the returned reference stays valid after the call.
    static const Outcome blowout{
        "Bike_Cr", "Volume : V<sub>0</sub>",
        "The temperature of the tyre is always more than that of the environment due to friction. Gases "
        "expand "
        "when the temperature is increased, thus resulting in high pressure. On hot summer days, when the "
        "pressure "
        "of the tyre increases past the threshold limit (here, 60 psi), it results in a blowout.",
        " pressure increase more than 1o%"};
    static const Outcome flat{"Bike_3", "Volume : 0.8 V<sub>0</sub>", kFlattening,
                              " pressure decreace more than 1o%"};
    static const Outcome soft{"Bike_2", "Volume : 0.8 V<sub>0</sub>", kFlattening,
                              " pressure slitly low and small shrink in tyre"};
    static const Outcome normal{
        "Bike_1", "Volume : V<sub>0</sub>",
        "If there is no significant change in the temperature of the running tyre and the "
        "temperature at which it was filled, nothing noticeable happens.",
        " pressure not increace more than 1o%"};
    // The limits are strict: 60 and 48 themselves give the normal ride, 45 gives the soft one.
    // Flat has to be tested before soft, since a value under 45 is also under 48. A value that is
    // not a number fails all three tests and ends as normal.
    if (c > 60) return blowout;
    if (c < 45) return flat;
    if (c < 48) return soft;
    return normal;
}

const TyreRide::Outcome& TyreRide::OutcomeByChange(float p0, float p, float change) {
    static const Outcome burst{
        "Bike_Cr", "Volume :  ??",
        "Gases expand when they are heated: on the hot road the air in the tyre pushed its pressure well "
        "above the pressure it was filled at, more than the tyre could hold, and it burst.",
        " pressure increase more than 1o%"};
    static const Outcome flat{"Bike_3", "Volume :  ??",
                              "Gas pressure falls as the temperature falls: on the cold road the tyre's pressure "
                              "fell well below what it was filled at, and the tyre went flat.",
                              " pressure decreace more than 1o%"};
    static const Outcome soft{"Bike_2", "Volume :  ??",
                              "The road is a little colder than where the tyre was filled: its pressure fell a "
                              "little and the tyre is slightly soft.",
                              " pressure slitly low and small shrink in tyre"};
    static const Outcome same{"Bike_1", "Volume :  ??",
                              "The tyre's pressure changed little from what it was filled at: nothing noticeable "
                              "happens.",
                              " pressure not increace more than 1o%"};
    // With p0 = 50 and change = 5, a p of 56 bursts, 55 shows nothing, 49 and 45 are soft and 44
    // is flat. Testing p < p0 any earlier would turn the flat ride into a soft one.
    if (p > p0 + change) return burst;
    if (p < p0 - change) return flat;
    if (p < p0) return soft;
    return same;
}

void TyreRide::Start() { FrontView(bus); }

void TyreRide::Update() {
    TyrePanel* panel = TyrePanel::Of(bus);
    // Both branches touch index 1, hence the size test. A whichstate other than 0 or 1 leaves the
    // two objects as they are.
    if (panel && g_O.size() >= 2) {
        if (panel->whichstate == 0) {
            Show(g_O[0].get(), true);
            Show(g_O[1].get(), false);
        } else if (panel->whichstate == 1) {
            Show(g_O[0].get(), false);
            Show(g_O[1].get(), true);
        }
    }
    Seassionchange();
}

void TyreRide::Seassionchange() {
    TyrePanel* panel = TyrePanel::Of(bus);
    if (!panel) return;
    struct Look {
        float g12, g23, cement, gravel, snow, rain;
    };
    // One row per weather_state, in the field order of Look. Row 2, for instance, zeroes
    // everything but rain, which becomes 0.5. A row carries all six values, so nothing of the
    // previous weather lingers.
    static const Look looks[] = {
        {1, 1, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0.5f}, {0.2f, 0.026f, 0.5f, 0, 0, 0}};
    int w = panel->weather_state;
    // The upper bound goes with the four rows of looks and has to change with them.
    if (w < 0 || w > 3) return;
    const Look& l = looks[w];
    if (ground_mat) {
        ground_mat->SetFloat("_1to2", l.g12);
        ground_mat->SetFloat("_2to3", l.g23);
    }
    if (road_mat) {
        road_mat->SetFloat("_NormalCement", l.cement);
        road_mat->SetFloat("_gravel", l.gravel);
        road_mat->SetFloat("_Snow", l.snow);
        road_mat->SetFloat("_Rain", l.rain);
    }
}

void TyreRide::SlidervalueChange() {
    if (TourOn(bus, ProfileOf(bus)) || !Airpump) return;
    ColliderOn(Airpump.get(), true);
    if (auto* o = Airpump->GetComponent<engine::MeshOutline>()) o->set_enabled(true);
}

void TyreRide::SeassionChangeandAnimaionplay(float inital_pressure, float p) {
    // The pressures are stored before the routine starts because doanimation reads them from the
    // fields a second later. For p = 50, CondtionPressure becomes 55.
    initial_pressure = inital_pressure;
    pressure = p;
    CondtionPressure = p * 0.1f + p;
    riding_ = true;
    if (TyrePanel* panel = TyrePanel::Of(bus)) {
        panel->Disableallbuttonsand_slider();
        // Update reacts to this by hiding g_O[0] and showing g_O[1], while the clip still waits
        // out its second.
        panel->whichstate = 1;
    }
    StartCoroutine(StartRide());
}

engine::Routine TyreRide::StartRide() {
    co_await engine::WaitForSeconds(1);
    doanimation();
}

void TyreRide::doanimation() {
    const Outcome& o = ProfileOf(bus).rideByChange ? OutcomeByChange(initial_pressure, pressure, ProfileOf(bus).rideChange)
                                             : OutcomeFor(CondtionPressure);
    TyrePanel* panel = TyrePanel::Of(bus);
    if (panel && panel->pvt.size() > 1) Write(panel->pvt[1].get(), o.volume);
    if (panel) Write(panel->BodyText.get(), o.body);
    engine::Log::Info(o.log);
    // Has to be set before ChangetheTyreValue starts, which waits for the animator to report a
    // state of this name.
    CurentClip = o.state;
    if (bike) {
        bike->speed = 1;
        bike->Play(CurentClip, -1, 0);
    }
    StartCoroutine(ChangetheTyreValue());
}

engine::Routine TyreRide::ChangetheTyreValue() {
    TyrePanel* panel = TyrePanel::Of(bus);
    // With no panel to write to or no clip to follow, the ride counts as over at once.
    if (!panel || !bike) {
        riding_ = false;
        co_return;
    }
    // Read once, so the readouts run from fixed starting points. The wait for the clip's name
    // below keeps the progress of an earlier state from being taken for this one's.
    float t = panel->temp, p = panel->pressure;
    // A lab whose ride follows the road pressure itself shows that pressure all the way.
    const float warm = ProfileOf(bus).rideByChange ? 1.f : 1.1f;
    while (bike && !bike->GetCurrentAnimatorStateInfo(0).IsName(CurentClip)) co_await engine::NextFrame{};
    while (bike && bike->GetCurrentAnimatorStateInfo(0).normalizedTime < 0.84f) {
        // f goes from 0 to 1 over the first 84% of the clip. With t = 300, p = 50 and warm = 1.1,
        // a normalizedTime of 0.42 gives f = 0.5 and shows 315K and 52.50psi; with warm = 1 both
        // readouts stand still.
        float f = bike->GetCurrentAnimatorStateInfo(0).normalizedTime / 0.84f;
        if (panel->pvt.size() > 2) {
            Write(panel->pvt[2].get(),
                  "Temperature : " + engine::FormatFixed(t + (warm * t - t) * f, 0) + "K");
            Write(panel->pvt[0].get(),
                  "Pressure : " + engine::FormatFixed(p + (warm * p - p) * f, 2) + "psi");
        }
        co_await engine::NextFrame{};
    }
    Show(panel->RoadImage.get(), true);
    // Both rules use this clip for the burst, after which dashes replace the pressure and volume.
    if (CurentClip == "Bike_Cr" && panel->pvt.size() > 1) {
        Write(panel->pvt[0].get(), "Pressure : -");
        Write(panel->pvt[1].get(), "Volume : -");
    }
    while (bike && bike->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) co_await engine::NextFrame{};
    // A bike that disappears ends the waiting loops too, so the ride is still closed here.
    FrontView(bus);
    riding_ = false;
    // Another weather may be tried on the same tyre.
    panel->allbuttonon();
}

}  // namespace kit::gaslaw
