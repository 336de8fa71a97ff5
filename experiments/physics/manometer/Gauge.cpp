#include "experiments/physics/manometer/Gauge.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/Decimal.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/manometer/Aids.h"
#include "experiments/physics/manometer/Can.h"
#include "experiments/physics/manometer/Liquid.h"
#include "experiments/physics/manometer/Tour.h"
#include "experiments/physics/manometer/Views.h"

namespace manometer {

std::string gauge::Kpa(float kpa) {
    // The reading as the float's own seven digits show it, halves away from zero: the air outside,
    // 101.325, reads 101.33 (its binary value lies just below the half).
    const std::optional<kit::Decimal> d = kit::Decimal::FromFloat(kpa);
    return (d ? d->ToFixed(2) : kit::FormatNumber(kpa, "F2")) + " kPa";
}

void Tint(engine::Button* b, engine::Color c) {
    if (!b) return;
    if (auto* img = b->GetComponent<engine::Image>()) img->color = c;
}

namespace {
void Column(engine::GameObject* go, float h) {
    if (go) go->transform()->localScale = engine::Vector3(1, 1, h);
}
float HeightOf(const engine::GameObject* go) { return go ? go->transform()->localScale.z : gauge::kLevel; }
}  // namespace

void MercuryLevel::SetHeights(float a, float b) {
    Column(uTubeMercury_A.get(), a);
    Column(uTubeMercury_B.get(), b);
}
float MercuryLevel::HeightA() const { return HeightOf(uTubeMercury_A.get()); }
float MercuryLevel::HeightB() const { return HeightOf(uTubeMercury_B.get()); }

void PressureMeasureMediumSwitch::Start() { AirPressureMeasure(); }

void PressureMeasureMediumSwitch::SetUTubeScale() {
    if (auto* m = MercuryLevel::Get()) m->SetHeights(gauge::kLevel, gauge::kLevel);
}

void PressureMeasureMediumSwitch::AirPressureMeasure() {
    const bool switched = !isAirPressure;
    isAirPressure = true;
    kit::SetText(mediumName.get(), kMeasuringCan);
    UIManagerManometer* ui = UIManagerManometer::Get();
    if (ui) {
        Tint(airPressureB.get(), ui->blackColor);
        Tint(liquidPressureB.get(), ui->greyColor);
    }
    kit::Show(airPressureMeasureObjects, true);
    kit::Show(liquidPressureMeasureObjects, false);
    if (auto* v = CameraSwitchManomater::Get()) v->FrontCameraView();
    if (ui) {
        kit::Show(ui->airPressurePanel, true);
        kit::Show(ui->liquidPressurePanel, false);
        kit::Show(ui->canButtons, true);
    }
    if (auto* g = MagnifyingGlass::Get()) kit::Show(g->magnifingGlassGO, true);
    if (auto* cam = MouseMovement::instance.get()) cam->TargetOn(cam->targetAir.get());
    // The gauge shows the can's air: level before the burner was lit, else as far as the boil has
    // pushed the columns (the can keeps its state while the liquid set-up is shown).
    auto* burner = BurnerSwitchOnOff::Get();
    if (burner && burner->HasDrivenTheGauge())
        burner->ShowCanColumns();
    else
        SetUTubeScale();
    // The boil's countdown is the can's: it shows again while the can still heats.
    if (ui) kit::Show(ui->timerPanel, burner && burner->isBurnerOn);
    KeepGuidanceWithSetUp(switched);
}

void PressureMeasureMediumSwitch::LiquidPressureMeasure() {
    const bool switched = isAirPressure;
    isAirPressure = false;
    kit::SetText(mediumName.get(), kMeasuringLiquid);
    UIManagerManometer* ui = UIManagerManometer::Get();
    if (ui) {
        Tint(airPressureB.get(), ui->greyColor);
        Tint(liquidPressureB.get(), ui->blackColor);
    }
    kit::Show(airPressureMeasureObjects, false);
    kit::Show(liquidPressureMeasureObjects, true);
    if (auto* v = CameraSwitchManomater::Get()) v->FrontCameraView();
    if (ui) {
        kit::Show(ui->airPressurePanel, false);
        kit::Show(ui->liquidPressurePanel, true);
        kit::Show(ui->magnifyinGlassPanel, false);
        kit::Show(ui->canButtons, false);
        kit::Show(ui->timerPanel, false);  // the boil runs on unseen
    }
    if (auto* g = MagnifyingGlass::Get()) kit::Show(g->magnifingGlassGO, false);
    if (auto* cam = MouseMovement::instance.get()) cam->TargetOn(cam->targetLiquid.get());
    SetUTubeScale();
    // The funnel hangs where the liquid set-up was left; the gauge shows its depth again.
    if (auto* f = FunnelDrag::Get()) f->FollowFunnel();
    if (auto* t = InstructionDataScriptManomater::On()) t->LiquidShown();
    KeepGuidanceWithSetUp(switched);
}

void PressureMeasureMediumSwitch::KeepGuidanceWithSetUp(bool switched) {
    if (!switched || InstructionDataScriptManomater::On()) return;  // the tour's hints lead
    const int first = kit::StepIndex(kOpenLiquidStep), last = kit::StepIndex(kFunnelStep);
    const int now = kit::GuidanceCounter();
    if (first < 0 || last < 0 || now < 0) return;
    if (isAirPressure) {
        if (now < first) return;
        liquidGuidanceStep = std::max(liquidGuidanceStep, now);
        if (airGuidanceStep < first)
            kit::JumpToStep(airGuidanceStep);
        else if (now > first && now <= last)  // the can's done, the liquid's not: open it again
            kit::JumpToStep(first);
    } else {
        // In the can's set-up the counter stands at the liquid's first step only once the can's are
        // done; being in the liquid's set-up is that step done.
        airGuidanceStep = std::min(now, first);
        const int back = std::max(first + 1, liquidGuidanceStep);
        if (back != now) kit::JumpToStep(back);
    }
}

void PressureMeasureMediumSwitch::ResetAirPressureMeasure() {
    if (auto* ui = UIManagerManometer::Get()) ui->ResetScene();
}

void UIManagerManometer::Awake() {
    Thin::Awake();
    engine::Time::timeScale = 1;
}

void UIManagerManometer::FormulaToggle() {
    isFormulaShown = !isFormulaShown;
    kit::Show(formulaPanelAir, isFormulaShown);
    kit::Show(formulaPanelLiquid, isFormulaShown);
}

void UIManagerManometer::ResetScene() {
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace manometer
