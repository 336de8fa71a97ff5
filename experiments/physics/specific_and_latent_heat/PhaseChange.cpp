/*
 * Drives a heating run as one coroutine that moves the thermometer, shows levels, bubbles and
 * steam, and asks for the heat calculations at each change of phase. Both starts take their count
 * from the slider and lead to the same Run(), where a flag selects the objects and step sizes. The
 * timer must be running for a run to begin, and stopping it ends the warming loops. The flame is
 * read again for each step and each wait, so a change takes effect during the run.
 */
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/Calculations.h"
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"
#include "experiments/physics/specific_and_latent_heat/ThermometerHandler.h"
#include "experiments/physics/specific_and_latent_heat/Timer.h"
#include "experiments/physics/specific_and_latent_heat/UIManager.h"

namespace SpecificAndLatentHeat {

using engine::GameObject;
using engine::Log;

namespace {
// Without a burner the slower low flame is assumed; without a timer TimerRuns() is false, so no
// run gets going.
bool LowFlame() { return BunsenBurner::instance ? BunsenBurner::instance->LowFlame() : true; }
bool TimerRuns() { return Timer::instance && Timer::instance->runTimer; }

// Gives null for an index outside the list, and for an empty entry inside it.
GameObject* At(const std::vector<engine::Ref<GameObject>>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[k].get() : nullptr;
}

void ShowAndPlay(GameObject* go) {
    if (!go) return;
    go->SetActive(true);
    if (auto* p = go->GetComponent<engine::ParticleSystem>()) p->Play();
}
}  // namespace

// An empty entry still gets a zero vector, so the indices stay in line with beakerList.
void PhaseChange::Start() {
    localPositionB.clear();
    for (auto& b : beakerList)
        localPositionB.push_back(b ? b->transform()->localPosition : engine::Vector3());
}

bool PhaseChange::IceBeakerActive() const {
    return !beakerList.empty() && beakerList[0] && activeBeakerName == beakerList[0]->name;
}

// The shortest list decides: with 5 chosen and only 4 bubble sets, 4 is used. The water run has no
// markers, so bubbles fills that place a second time without changing the minimum. Zero and
// negative counts pass through; Run() turns them away.
int PhaseChange::UsableCount(int n, bool iceRun) const {
    int most = static_cast<int>(
        std::min({bubbles.size(), iceRun ? iceCubes.size() : waterLevel_water.size(),
                  iceRun ? waterLevel.size() : waterLevel_water.size(),
                  iceRun ? steam.size() : steam_water.size(), iceRun ? icePosArr.size() : bubbles.size()}));
    if (n > most) {
        Log::Warning("PhaseChange: a count of " + std::to_string(n) + " is more than the bench holds; " +
                     std::to_string(most) + " used");
        n = most;
    }
    return n;
}

bool PhaseChange::StartIceToVapour() {
    if (running_) {
        Log::Warning("PhaseChange: a heating run is already going; the second start is refused");
        return false;
    }
    run_ = StartCoroutine(IceToVapour());
    return true;
}

bool PhaseChange::StartWaterToVapour() {
    if (running_) {
        Log::Warning("PhaseChange: a heating run is already going; the second start is refused");
        return false;
    }
    run_ = StartCoroutine(WaterToVapour());
    return true;
}

// Not a coroutine itself: the count is read at the call and passed by value, so moving the slider
// later does not alter the run. The cast drops a fraction, 2.7 becoming 2.
engine::Routine PhaseChange::IceToVapour() {
    const int n = SliderHandler::instance ? static_cast<int>(SliderHandler::instance->no_OnSlider) : 0;
    return Run(true, n);
}

// Adding 0.5 before the cast rounds to the nearest whole count, so 2.7 becomes 3 here.
engine::Routine PhaseChange::WaterToVapour() {
    const int n = SliderHandler::instance ? static_cast<int>(SliderHandler::instance->no_OnSlider + 0.5f) : 0;
    return Run(false, n);
}

// The flame is read as the wait begins; a change during the wait counts from the next one.
engine::Routine PhaseChange::TimeForLowHighMode() {
    co_await engine::WaitForSeconds(LowFlame() ? 10.f : 5.f);
}

void PhaseChange::Raise(int degrees, float mercury) {
    ThermometerHandler* th = ThermometerHandler::instance.get();
    if (!th) return;
    th->temperature += degrees;
    if (mercuryLevel) {
        engine::Vector3 s = mercuryLevel->transform()->localScale;
        s.z += mercury;
        mercuryLevel->transform()->localScale = s;
    }
}

// The mercury moves by the degrees really taken, not by the nominal step: at 99 with step 2 and
// limit 100, that is one degree and -0.3 of scale.
void PhaseChange::IncreaseTemperatureIceToVapour(int limit) {
    ThermometerHandler* th = ThermometerHandler::instance.get();
    if (!th) return;
    const int step = IceStep(LowFlame());
    const int to = StepTo(th->temperature, step, limit);
    Raise(to - th->temperature, -0.3f * (to - th->temperature));
}

void PhaseChange::IncreaseTemperatureWaterToVapour(int limit) {
    ThermometerHandler* th = ThermometerHandler::instance.get();
    if (!th) return;
    const int to = StepTo(th->temperature, WaterStep(LowFlame()), limit);
    Raise(to - th->temperature, -0.3f * (to - th->temperature));
}

void PhaseChange::ShowReading() {
    if (ThermometerHandler* th = ThermometerHandler::instance.get()) th->Read(true);
}

// Moves every cube to the height in iceYPos, which Run() sets beforehand. The shrinking lasts 140
// times as long as the move, so Run() hides the cubes itself when melting ends.
void PhaseChange::ChangeScaleAndPosition() {
    for (auto& cube : iceCubes) {
        if (!cube) continue;
        engine::DOScale(cube->transform(), 0.f, 700);
        engine::DOMoveY(cube->transform(), iceYPos, 5);
    }
}

engine::Routine PhaseChange::Run(bool iceRun, int n) {
    if (!TimerRuns()) co_return;
    n = UsableCount(n, iceRun);
    if (n < 1) {
        Log::Warning("PhaseChange: no count chosen; no heating run");
        co_return;
    }
    running_ = true;
    isGraphStart = true;
    Calculations* calc = Calculations::instance.get();
    ThermometerHandler* th = ThermometerHandler::instance.get();
    // Used after each warming step. It clears running_ before the coroutine returns; otherwise
    // every later start would be refused.
    auto stopped = [&] {
        if (TimerRuns()) return false;
        if (th) th->Read(false);
        running_ = false;
        return true;
    };
    if (iceRun) {
        // From -20 with waitTime 0.5, the low flame needs 20 steps, 10 seconds, and the high flame
        // 10 steps, 5 seconds.
        while (th && th->temperature < 0) {
            co_await engine::WaitForSeconds(waitTime);
            IncreaseTemperatureIceToVapour(0);
            ShowReading();
            if (stopped()) co_return;
        }
        if (calc) {
            calc->waterStartTemperature = 0;
            calc->CalculateSpecificHeatOfIce();
            calc->CalculateSpecificHeatOfIce_EPUM();
        }
        kit::Show(fusion.get(), true);
        // Each count melts in three waits: 30 seconds on the low flame, 15 on the high. Marker k
        // gives the cubes' next height, and level k appears as they sink; an empty marker leaves
        // the previous height in use.
        for (int k = 0; k < n; ++k) {
            co_await TimeForLowHighMode();
            if (GameObject* marker = At(icePosArr, k)) iceYPos = marker->transform()->position().y;
            ChangeScaleAndPosition();
            kit::Show(At(waterLevel, k), true);
            co_await TimeForLowHighMode();
            co_await TimeForLowHighMode();
        }
        for (auto& cube : iceCubes) kit::Show(cube.get(), false);
        if (calc) {
            calc->CalculateLatentHeatOfIce();
            calc->CalculateLatentHeatOfIce_EPUM();
        }
    } else if (calc && th) {
        calc->waterStartTemperature = static_cast<float>(th->temperature);
    }
    // On the low flame the ice run takes 100 steps of 1 degree from 0; the water run from 20 takes
    // 40 steps of 2 degrees, one each second.
    while (th && th->temperature < 100) {
        co_await engine::WaitForSeconds(iceRun ? waitTime : 1.f);
        if (iceRun)
            IncreaseTemperatureIceToVapour(100);
        else
            IncreaseTemperatureWaterToVapour(100);
        ShowReading();
        if (stopped()) co_return;
    }
    if (calc) {
        calc->CalculateSpecificHeatOfWater();
        calc->CalculateSpecificHeatOfWater_EPUM();
    }
    kit::Show(fusion.get(), false);
    kit::Show(vapourisation.get(), true);
    // One steam object stands for the whole amount, so a count of 3 uses entry 2 throughout, while
    // the bubble sets are added one by one.
    GameObject* steamOf = At(iceRun ? steam : steam_water, n - 1);
    for (int k = 0; k < n; ++k) {
        ShowAndPlay(kit::ChildIfAny(At(bubbles, k), 0));
        ShowAndPlay(steamOf);
        co_await TimeForLowHighMode();
        ShowAndPlay(kit::ChildIfAny(At(bubbles, k), 1));
        co_await TimeForLowHighMode();
        co_await TimeForLowHighMode();
    }
    if (calc) {
        calc->CalculateLatentHeatOfWater();
        calc->CalculateLatentHeatOfWater_EPUM();
    }
    if (Timer* t = Timer::instance.get()) {
        if (iceRun)
            t->runTimer = false;
        else
            t->PauseTimer();
    }
    isGraphStart = false;
    if (UIManager::instance) UIManager::instance->resetGraph = true;
    if (BunsenBurner::instance) BunsenBurner::instance->TurnOffBurner();
    kit::Show(vapourisation.get(), false);
    kit::Show(vapourisationImage.get(), true);
    kit::Show(steamOf, false);
    // For IsRunning() the heating ends here. The emptying below belongs to the same coroutine, and
    // StopRuns() ends that too.
    running_ = false;
    co_await engine::WaitForSeconds(5);
    // Empties from the top level down. For a count of 3 the reset prompt appears after 5 + 3 * 5 +
    // 3 = 23 seconds.
    for (int k = n - 1; k >= 0; --k) {
        co_await engine::WaitForSeconds(5);
        kit::Show(At(iceRun ? waterLevel : waterLevel_water, k), false);
        kit::Show(kit::ChildIfAny(At(bubbles, k), 0), false);
        kit::Show(kit::ChildIfAny(At(bubbles, k), 1), false);
    }
    co_await engine::WaitForSeconds(3);
    kit::Show(resetToPlay.get(), true);
}

// A coroutine stopped from outside never reaches its own line that clears running_, so it is
// cleared here.
void PhaseChange::StopRuns() {
    StopAllCoroutines();
    running_ = false;
}

}  // namespace SpecificAndLatentHeat
