/*
 * Takes the tyre from filling to road and writes the read-outs. The slider handlers store the
 * filling temperature in kelvin, initial_pressure has to be raised from outside this class, and
 * Ride then combines both with a weather's temperature and starts the ride's animation. Update
 * follows that animation with the time slider and shows the popup once it passes 19. The methods
 * ending in Instruction or Interaction do their work without advancing the cards or reporting
 * progress, which is how TyreGate calls them.
 */
#include "experiments/kit/gaslaw/TyrePanel.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/TyreRide.h"

namespace kit::gaslaw {

using engine::FormatFixed;
using engine::ShortestFloat;

namespace {
void Write(engine::Component* c, const std::string& t) {
    if (c) SetText(c, t);
}
}  // namespace

// Matches by exact equality, and the position in weathers picks the weather: a match at index 1
// gives Summer. Without a match w is left untouched.
bool TyrePanel::WeatherOf(float celsius, Weather& w, const std::array<float, 4>& weathers) {
    static const Weather order[] = {Weather::Winter, Weather::Summer, Weather::Rainy, Weather::Breezy};
    for (std::size_t k = 0; k < weathers.size(); ++k)
        if (weathers[k] == celsius) {
            w = order[k];
            return true;
        }
    return false;
}

// The same as p0 x t / t0: 30 psi at 300 K gives 1 / (300 / 330 / 30) = 33 psi at 330 K. The guard
// also keeps p0 = 0 from being divided by.
float TyrePanel::RoadPressure(float p0, float t0, float t) {
    if (p0 <= 0 || t0 <= 0) return 0;
    return 1 / (t0 / t / p0);
}

void TyrePanel::Awake() { Publish(bus, this); }

void TyrePanel::Start() {
    if (TourOn(bus, ProfileOf(bus))) {
        if (TyreRide* ride = TyreRide::Of(bus); ride && ride->Airpump) alldefaultl.push_back(ride->Airpump);
        for (auto& o : alldefaultl) Lock(o.get(), false);
        Usable(TempGarage.get(), false);
    }
    // 277 K is 4 °C; the zero pressure is what makes Ride refuse until air is pumped in.
    initial_temp = 277;
    initial_pressure = 0;
    Weathers(false);
}

void TyrePanel::Weathers(bool on) {
    for (auto& b : allbutton) Usable(b.get(), on);
}

void TyrePanel::Update() {
    TyreRide* ride = TyreRide::Of(bus);
    if (ride && ride->bike && ride->bike->gameObject()->activeInHierarchy() && time_) {
        auto info = ride->bike->GetCurrentAnimatorStateInfo(0);
        // Seconds into the clip: a 20 s clip a quarter done reads 5. Once the clip has ended the
        // slider keeps its last value.
        if (info.length > 0 && info.normalizedTime < 1) time_->set_value(info.length * info.normalizedTime);
    }
    if (!doonce && time_ && time_->value() > 19) {
        // Set before the coroutine starts, so later frames past 19 do not start it again.
        doonce = true;
        engine::Ref<TyrePanel> self(this);
        StartCoroutine([](engine::Ref<TyrePanel> me) -> engine::Routine {
            co_await engine::WaitForSeconds(0.1f);
            if (me) me->Popup();
        }(self));
    }
    if (tvp.size() > 2) {
        float t0 = TempGarage ? TempGarage->value() + 273 : initial_temp;
        Write(tvp[0].get(), ShortestFloat(t0) + "K");
        Write(tvp[1].get(), "V<sub>0</sub>");
        // At 10 psi or below the text stays as it was; 32.4 reads "32 psi".
        if (initial_pressure > 10) Write(tvp[2].get(), FormatFixed(initial_pressure, 0) + " psi");
    }
}

void TyrePanel::Temp_slidermove(engine::Slider* s) {
    if (!s) return;
    initial_temp = s->value() + 273;
    Write(tempvalue.get(), ShortestFloat(s->value()) + " <sup>o</sup>C");
    // Without a Set button the filling temperature is set as it moves, and the pump is ready.
    if (ProfileOf(bus).slidingFreesPump)
        if (TyreRide* ride = TyreRide::Of(bus)) ride->SlidervalueChange();
    // The first move past 8 °C advances the tour; the flag keeps further movement from advancing
    // it again.
    if (TourOn(bus, ProfileOf(bus)) && !doonceslidermove && s->value() > 8) {
        doonceslidermove = true;
        NextCard();
    }
}

void TyrePanel::SetTemp() {
    Usable(TempGarage.get(), false);
    if (TyreRide* ride = TyreRide::Of(bus)) ride->SlidervalueChange();
    if (!TourOn(bus, ProfileOf(bus))) Reached(bus, names::kTyreFilling, ProfileOf(bus));
}

// The refusals come before any field changes, so a refused ride leaves the read-outs alone. With
// 30 psi filled at 300 K, a tempature of 45 becomes 318 K and the road pressure 30 x 318 / 300 =
// 31.8 psi.
bool TyrePanel::Ride(float tempature, const char* psiSuffix, bool temperatureText) {
    TyreRide* ride = TyreRide::Of(bus);
    if (!ride) return false;
    // One ride at a time, and only on a pumped tyre.
    if (ride->Riding()) {
        engine::Log::Info("tyre: a ride is under way; the weather waits for it to end");
        return false;
    }
    if (initial_pressure <= 0) {
        engine::Log::Warning("tyre: no air pumped in yet; the ride waits for the pump");
        return false;
    }
    Weather w;
    if (WeatherOf(tempature, w, ProfileOf(bus).weathers)) weather_state = static_cast<int>(w);
    temp = tempature + 273;
    pressure = RoadPressure(initial_pressure, initial_temp, temp);
    engine::Log::Info("Initial Pressure " + ShortestFloat(initial_pressure) + " initial temp " +
                      ShortestFloat(initial_temp) + " current_temp " + ShortestFloat(temp) +
                      " current_pressure " + ShortestFloat(pressure));
    if (!pvt.empty()) Write(pvt[0].get(), "Pressure : " + FormatFixed(pressure, 2) + psiSuffix);
    if (temperatureText && pvt.size() > 2) Write(pvt[2].get(), "Tempature : " + ShortestFloat(temp) + " K");
    Weathers(false);
    ride->SeassionChangeandAnimaionplay(initial_pressure, pressure);
    return true;
}

void TyrePanel::SeassionChange(float tempature) {
    // Progress is reported only when Ride accepted the weather, not on each click.
    if (Ride(tempature, "psi", true)) Reached(bus, names::kTyreWeather, ProfileOf(bus));
}

void TyrePanel::SeassionChangeInstruction(float tempature) { Ride(tempature, " psi", false); }

void TyrePanel::SpeedupAnim() {
    SpeedupAnimInstruction();
    if (TourOn(bus, ProfileOf(bus))) NextCard();
}

void TyrePanel::SpeedupAnimInstruction() {
    if (TyreRide* ride = TyreRide::Of(bus); ride && ride->bike) ride->bike->speed = 3;
}

// In the tour the buttons are left as they are, because TyreGate opens them at their own card.
void TyrePanel::allbuttonon() {
    if (!TourOn(bus, ProfileOf(bus))) Weathers(true);
}

void TyrePanel::Popup() {
    if (popup) popup->Play("GaslawPopup", -1, 0);
}

void TyrePanel::Disableallbuttonsand_slider() {
    for (auto& o : OffUI) Show(o.get(), false);
    Show(temp_road.get(), true);
    // temp is what the last accepted Ride stored, so this belongs after one: 318 is written as 45
    // °C and 318K.
    Write(road_temp.get(), ShortestFloat(temp - 273) + " <sup>o</sup>C (" + ShortestFloat(temp) + "K) ");
}

// Unlike Temp_slidermove, this tells the ride whatever the profile says and does not move to the
// next card.
void TyrePanel::Temp_slidermoveInteraction(engine::Slider* s) {
    if (!s) return;
    initial_temp = s->value() + 273;
    Write(tempvalue.get(), ShortestFloat(s->value()) + " <sup>o</sup>C");
    if (TyreRide* ride = TyreRide::Of(bus)) ride->SlidervalueChange();
}

}  // namespace kit::gaslaw
