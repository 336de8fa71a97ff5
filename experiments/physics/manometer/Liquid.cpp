/*
 * Turns the funnel's depth in the chosen liquid into two mercury heights and a pressure reading.
 * Choosing a liquid levels the gauge, hands that liquid's limits to the funnel and puts the funnel
 * back at its start. As the funnel moves, the columns are placed between those limits and the
 * reading is worked out from their difference. The U-tube is shared with the can, so the gauge is
 * left alone while the can's set-up is on show.
 */
#include "experiments/physics/manometer/Liquid.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/manometer/Aids.h"
#include "experiments/physics/manometer/Gauge.h"
#include "experiments/physics/manometer/Tour.h"

namespace manometer {

namespace {
// Local heights of the funnel, 0.35 apart. With the default lowest stop of 0.2 a drag ends a
// little before kDeepest, so the columns stop short of their deepest limits.
constexpr float kSurface = 0.5f, kDeepest = 0.15f;
}

// In each row the two limbs add up to 6 at the deepest point (water: 0.25 + 5.75) and at the
// surface (3 + 3), so limb B gains just what limb A loses. A new liquid has to keep that sum.
ColumnLimits LimitsOf(Liquid l) {
    switch (l) {
        case Liquid::Glycerine:
            return {0.02f, 3, 3, 5.98f};
        case Liquid::Alcohol:
            return {0.75f, 3, 3, 5.25f};
        case Liquid::Water:
            break;
    }
    return {0.25f, 3, 3, 5.75f};
}

// Water at y = 0.2 gives t = 0.05 / 0.35 = 0.143, so a = 0.643 and b = 5.357. That is a difference
// of 0.0943 m and a reading of about 113.90 kPa.
Columns ColumnsAt(const ColumnLimits& l, float y) {
    if (y >= kSurface) return {gauge::kLevel, gauge::kLevel};
    const float t = std::clamp((y - kDeepest) / (kSurface - kDeepest), 0.f, 1.f);
    return {l.aDeepest + t * (l.aSurface - l.aDeepest), l.bDeepest + t * (l.bSurface - l.bDeepest)};
}

// --- the liquids ---------------------------------------------------------------------------

void LiquidSelection::Awake() {
    Thin::Awake();
    isWaterSelected = true;
    isGlycerineSelected = isAlcoholSelected = false;
}

// Sets water up without going through Choose, which would report the liquid step before the
// student has chosen anything.
void LiquidSelection::Start() {
    for (auto& [b, on] : {std::pair{waterB.get(), true}, {glycerineB.get(), false}, {alcoholB.get(), false}})
        Tint(b, on ? chosenTint : otherTint);
    // Water is the vessel's liquid from the start, so the funnel reads water's limits from the start.
    if (auto* f = FunnelDrag::Get()) f->Use(LimitsOf(Liquid::Water));
    // FollowFunnel writes the reading only below the surface, so the text needs this value until
    // the first dip.
    if (auto* f = FunnelDrag::Get()) kit::SetText(f->pressureInLiquid.get(), gauge::Kpa(gauge::kAtmospheric));
}

// Water is the answer when neither of the other two flags is set.
Liquid LiquidSelection::Chosen() const {
    return isGlycerineSelected ? Liquid::Glycerine : isAlcoholSelected ? Liquid::Alcohol : Liquid::Water;
}

void LiquidSelection::Choose(Liquid l) {
    isWaterSelected = l == Liquid::Water;
    isGlycerineSelected = l == Liquid::Glycerine;
    isAlcoholSelected = l == Liquid::Alcohol;
    const auto& body = l == Liquid::Water ? water : l == Liquid::Glycerine ? glycerine : alcohol;
    const auto& surface = l == Liquid::Water ? waterLiquid : l == Liquid::Glycerine ? glycerineLiquid : alcoholLiquid;
    if (liquidMat && body) liquidMat->set_sharedMaterial(body);
    if (waterPlane && surface) waterPlane->set_sharedMaterial(surface);
    Tint(waterB.get(), isWaterSelected ? chosenTint : otherTint);
    Tint(glycerineB.get(), isGlycerineSelected ? chosenTint : otherTint);
    Tint(alcoholB.get(), isAlcoholSelected ? chosenTint : otherTint);
    // Levelled here because putting the funnel back below does not run FollowFunnel; the columns
    // would otherwise keep the old depth.
    SetTubeMercuryLevel();
    FunnelDrag* f = FunnelDrag::Get();
    if (f) f->Use(LimitsOf(l));
    if (f && funnelGO && f->targetStartPos) {
        f->isDragging = false;  // the funnel back at the surface, out of the hand
        funnelGO->transform()->localPosition = f->targetStartPos->transform()->localPosition;
    }
    kit::ReportStep(kLiquidStep);
}

void LiquidSelection::WaterSelected() { Choose(Liquid::Water); }
void LiquidSelection::AlcoholSelected() { Choose(Liquid::Alcohol); }
void LiquidSelection::GlycerineSelected() {
    Choose(Liquid::Glycerine);
    if (auto* t = InstructionDataScriptManomater::On()) t->GlycerineChosen();
}

// While the can is on show the columns hold the can's pressure, so nothing is touched. AirShown is
// also true when the scene has no set-up switch.
void LiquidSelection::SetTubeMercuryLevel() {
    if (PressureMeasureMediumSwitch::AirShown()) return;
    if (auto* f = FunnelDrag::Get()) {
        f->changeInHeight = 0;
        f->mercuryPressure = 0;
        kit::SetText(f->pressureInLiquid.get(), gauge::Kpa(gauge::kAtmospheric));
    }
    if (auto* m = MercuryLevel::Get()) m->SetHeights(mercuryStartValue, mercuryStartValue);
}

// --- the funnel ----------------------------------------------------------------------------

void FunnelDrag::Use(const ColumnLimits& l) {
    tubeA_MecuryLimitMin = l.aDeepest;
    tubeA_MercuryLimitMax = l.aSurface;
    tubeB_MecuryLimitMin = l.bSurface;
    tubeB_MercuryLimitMax = l.bDeepest;
}

void FunnelDrag::Start() {
    KeepDraggedLayersApart();
    if (!target && funnelObject) target = funnelObject;
    if (auto* m = MercuryLevel::Get())
        if (m->uTubeMercury_B)
            engine::Log::Info("mercury starting level " + std::to_string(m->uTubeMercury_B->transform()->position().y));
}

void FunnelDrag::Grabbed() {
    kit::ReportStep(kFunnelStep);
}

void FunnelDrag::Moved() { FollowFunnel(); }

// Runs on a drag, when the liquid set-up is opened and when the tour drops the funnel. It can
// report the bottom many times over; the tour takes the report only at its funnel stage.
void FunnelDrag::FollowFunnel() {
    if (PressureMeasureMediumSwitch::AirShown()) return;
    engine::GameObject* funnel = funnelObject ? funnelObject.get() : target.get();
    if (!funnel) return;
    const float y = funnel->transform()->localPosition.y;
    MercuryLevel* m = MercuryLevel::Get();
    // Limb B rises as the funnel sinks, so its minimum belongs to the surface and its maximum to
    // the deepest point, the reverse of limb A.
    const ColumnLimits limits{tubeA_MecuryLimitMin, tubeA_MercuryLimitMax, tubeB_MecuryLimitMin, tubeB_MercuryLimitMax};
    const Columns c = ColumnsAt(limits, y);
    if (m) m->SetHeights(c.a, c.b);
    // Above the surface the funnel feels no liquid: the reading keeps its last value until it dips
    // in again. Below it the reading is the columns' shown.
    if (y < kSurface) {
        changeInHeight = gauge::ChangeInHeight(c.a, c.b);
        mercuryPressure = gauge::MercuryPressure(changeInHeight);
        kit::SetText(pressureInLiquid.get(), gauge::Kpa(gauge::kAtmospheric + mercuryPressure));
    }
    // The tour's funnel step: the funnel at its lowest stop.
    if (y <= minValue + 1e-4f)
        if (auto* t = InstructionDataScriptManomater::On()) t->FunnelAtBottom();
}

void FunnelDrag::LateUpdate() { DrawPipe(); }

void FunnelDrag::DrawPipe() {
    // The rubber pipe hangs from its fixed end down to the funnel's stem, whatever the funnel's depth.
    engine::GameObject* funnel = funnelObject ? funnelObject.get() : target.get();
    if (!funnel || !pipeTop || !funnelPipe) return;
    const engine::Vector3 top = pipeTop->transform()->position();
    const engine::Vector3 low = funnel->transform()->position() + engine::Vector3(0, 0.06f, 0);
    engine::Transform* p = funnelPipe->transform();
    p->SetPosition((top + low) * 0.5f);
    // Scale y is half the span: ends at 1.0 and 0.4 put the middle at 0.7 and give 0.3. The floor
    // of 0.005 keeps the scale positive when the funnel comes level with the fixed end or above
    // it.
    const float half = std::max(0.005f, (top.y - low.y) * 0.5f);
    p->localScale = engine::Vector3(p->localScale.x, half, p->localScale.z);
}

}  // namespace manometer
