/*
 * Traces a laser beam through the chosen medium and draws its path, angle arcs, labels and glow.
 * MediumChange stores the refractive index and critical angle of the choice, AngleCalculations
 * turns the laser's incident angle into a refraction angle, and BendingOfLight::Trace combines
 * them on each physics step, shortening the rays where they meet colliders. Whether the light
 * enters the medium from air or leaves it is read from the panel and decides which branch runs in
 * all three. AngleCalculations also opens and closes the critical-angle picture, which replaces
 * the traced beam. A separate component draws a fixed line that stops at the first obstacle.
 */
#include "experiments/physics/bending_of_light/Beam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/bending_of_light/CameraSwitchBendingOfLight.h"
#include "experiments/physics/bending_of_light/InstructionDataScriptBendingOfLight.h"
#include "experiments/physics/bending_of_light/Laser.h"
#include "experiments/physics/bending_of_light/Optics.h"
#include "experiments/physics/bending_of_light/Panel.h"

namespace BendingOfLight {

using engine::Vector3;

namespace {
// These short accessors return null when the scene has no such object, so callers test the result
// before using it.
UIManagerBendingOfLight* Panel() { return UIManagerBendingOfLight::instance.get(); }
LaserRotation* Laser() { return LaserRotation::instance.get(); }
MediumChange* Media() { return MediumChange::instance.get(); }
AngleCalculations* Angles() { return AngleCalculations::instance.get(); }
BendingOfLight* Beam() { return BendingOfLight::instance.get(); }
InstructionDataScriptBendingOfLight* Tour() { return InstructionDataScriptBendingOfLight::instance.get(); }
// Without a panel the laser counts as being in the rarer medium, so the light goes from air into
// the medium.
bool Rarer() { return !Panel() || Panel()->isLaserInRarer; }
bool Measuring() { return Panel() && Panel()->isMeasure; }
// Angles are signed by the side of the normal they lie on; the label drops the sign.
std::string RLabel(float a) { return "r = " + Whole(std::fabs(a)) + "\u00b0"; }
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
// Converts degrees to a fraction of a full circle, so 45 becomes 0.125. The sign is dropped
// because the arc's own turnSign gives its side.
void Arc(const engine::Ref<AngleArc>& arc, float degrees) {
    if (arc) arc->SetFill(std::fabs(degrees) / 360.f);
}
// Switching on does not draw anything by itself; a later SetFill does. Switching off sets the fill
// to 0, which clears the points already in the line.
void ArcOn(const engine::Ref<AngleArc>& arc, bool on) {
    if (arc) arc->set_enabled(on);
    if (arc && !on) arc->SetFill(0);
}
}  // namespace

// ---- the angle marks ----

void AngleArc::SetFill(float f) {
    // Stored as given, even if there is no line to draw on; only the drawn sweep is clamped.
    fillAmount = f;
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    const float sweep = engine::Mathf::Clamp01(f) * 360.f;
    // A disabled arc is emptied too, so filling it while it is off leaves nothing on screen.
    if (sweep <= 0 || !enabled()) {
        line->SetPositions({});
        return;
    }
    // The arc starts from the normal flattened into the horizontal plane. baseSign picks which end
    // of the normal to start from, and turnSign which way to turn.
    Vector3 n = normal ? normal->right() : Vector3::right();
    n.y = 0;
    n = n.normalized() * baseSign;
    std::vector<Vector3> points;
    const Vector3 c = transform()->position();
    // Both ends are included, giving segments + 1 points. A fill of 0.125 runs from 0 to 45
    // degrees, signed by turnSign.
    for (int k = 0; k <= segments; ++k) {
        const float a = turnSign * sweep * static_cast<float>(k) / static_cast<float>(segments);
        points.push_back(c + engine::Quaternion::AngleAxis(a, Vector3::up()) * n * radius);
    }
    line->useWorldSpace = true;
    line->SetPositions(points);
}

// ---- the media ----

void MediumChange::Start() {
    // Glass is the starting choice, so the index, critical angle and labels are set from the
    // start.
    GlassSelected();
    kit::Show(singleLaser, true);
}

void MediumChange::GlassSelected() { Choose(Choice::Glass); }
void MediumChange::WaterTankSelected() {
    // The tour hears of the water before Choose changes the scene and reports the step.
    if (auto* t = Tour()) t->WaterChosen();
    Choose(Choice::Water);
}
void MediumChange::BoilingWaterSelected() { Choose(Choice::BoilingWater); }
void MediumChange::WithoutMedium() { Choose(Choice::None); }

// Applies the current choice again. Choose reads the laser's side afresh, so this swaps the small
// and large tanks once that side has changed. With no choice made yet it does nothing.
void MediumChange::MediumSelected() {
    if (isGlassSelected) Choose(Choice::Glass);
    else if (isWaterSelected) Choose(Choice::Water);
    else if (isWaterBoiledSelected) Choose(Choice::BoilingWater);
    else if (isNoMediumSelected) Choose(Choice::None);
}

void MediumChange::Choose(Choice c) {
    const bool rarer = Rarer();
    auto* ui = Panel();
    // Exactly one of the four flags is true after this, and other methods here rely on that when
    // they branch on them.
    isGlassSelected = c == Choice::Glass;
    isWaterSelected = c == Choice::Water;
    isWaterBoiledSelected = c == Choice::BoilingWater;
    isNoMediumSelected = c == Choice::None;
    // The laser's side selects between two sets of models. On the denser side the glass choice is
    // played by the oil tank, so glassLarge stays hidden in both cases.
    kit::Show(glass, rarer && isGlassSelected);
    kit::Show(waterTank, rarer && isWaterSelected);
    kit::Show(boilingWaterTank, rarer && isWaterBoiledSelected);
    kit::Show(glassLarge, false);
    kit::Show(oilTankLarge, !rarer && isGlassSelected);
    kit::Show(waterTankLarge, !rarer && isWaterSelected);
    kit::Show(boilingWaterTankLarge, !rarer && isWaterBoiledSelected);

    // Each choice's index, critical angle, name and buttons; without a medium the critical angle
    // stays the last medium's.
    struct Row {
        float index, critical;
        const char* name;
        engine::Button *button, *alsoButton;
    };
    // Read before the beam's value is written below; choosing no medium then writes the same
    // number back.
    const float kept = Beam() ? Beam()->criticalAngle : glassCriticalA;
    // Fetches a button through a member pointer, or null without a panel, so the table can be
    // built either way.
    auto b = [&](engine::Ref<engine::Button> UIManagerBendingOfLight::*field) {
        return ui ? (ui->*field).get() : nullptr;
    };
    // The table is indexed by the value of Choice, so the rows must stay in the order of that
    // enum. Glass passes two buttons because the same choice also stands for vegetable oil.
    const Row rows[] = {
        {rarer ? rIndexGlass : rIndexCookingOil, glassCriticalA, rarer ? "Glass" : "Vegetable Oil",
         b(&UIManagerBendingOfLight::glassB), b(&UIManagerBendingOfLight::vegetableOilB)},
        {rIndexWater, waterCriticalA, "Water", b(&UIManagerBendingOfLight::waterB), nullptr},
        {rIndexBoilingWater, bWaterCriticalA, "Boiling Water", b(&UIManagerBendingOfLight::hotWaterB), nullptr},
        {rIndexAir, kept, "", b(&UIManagerBendingOfLight::withoutMediumB), nullptr},
    };
    const Row& row = rows[static_cast<int>(c)];
    if (ui) ui->ColourMediumButtons(row.button, row.alsoButton);
    const float index = row.index, critical = row.critical;
    const std::string name = row.name;
    // RefractiveAngleCalCulation reads this index and Trace the critical angle, so both have to
    // change together for the beam to match the medium.
    refractiveIndex = index;
    if (auto* beam = Beam()) beam->criticalAngle = critical;
    kit::SetText(textRIndex.get(), kit::FormatGeneral(index));
    const bool medium = c != Choice::None;
    // The normal is hidden while measuring, even if a medium is present.
    kit::Show(normalLine, medium && !Measuring());
    kit::Show(iAndrAngle, medium);
    kit::Show(mediumName, medium);
    if (medium && mediumName) kit::SetText(kit::FindTextComponent(mediumName.get()), name);
    // The glass choice counts as the oil step only on the denser side, where it shows the oil
    // tank.
    if (c == Choice::Glass && !rarer) kit::ReportStep(kChooseOil);
    if (c == Choice::Water) kit::ReportStep(kChooseWater);
}

// ---- the angles ----

void AngleCalculations::RefractiveAngleCalCulation() {
    // Recomputes the refraction angle from the laser and the medium. Trace calls it before reading
    // the results, and its other fields keep their old values for the case that does not apply.
    auto* laser = Laser();
    auto* media = Media();
    if (!laser || !media) return;
    const float i = laser->incidentAngle;
    const float n = media->refractiveIndex, air = media->rIndexAir;
    float shown = 0;
    // Going into the medium the indices are passed as air then n, going out as n then air. An
    // empty result on the way out means that no refracted ray exists; it is kept in cannotLeave,
    // because the 0 stored as the angle would look like a ray along the normal.
    if (Rarer()) {
        anglerefraction1Case = RefractionAngle(i, air, n).value_or(0.f);
        shown = anglerefraction1Case;
        cannotLeave = false;
    } else {
        const auto r = RefractionAngle(i, n, air);
        cannotLeave = !r.has_value();
        anglerefraction2Case = r.value_or(0.f);
        shown = anglerefraction2Case;
    }
    if (auto* ui = Panel()) {
        // Both labels get the same text; Trace replaces the one on the beam's side when the light
        // is totally reflected.
        kit::SetText(ui->rAngleTextDown.get(), RLabel(shown));
        kit::SetText(ui->rAngleTextUp.get(), RLabel(shown));
    }
}

// Hides the pictures only. The original beam, arcs and buttons changed by CriticalAngleCase stay
// as they are.
void AngleCalculations::HideCriticalPictures() {
    for (auto* p : {&criticalAngle_Oil_Up, &criticalAngle_Oil_Down, &criticalAngle_water_Up, &criticalAngle_water_Down,
                    &criticalAngle_boildW_Up, &criticalAngle_boildW_Down})
        kit::Show(*p, false);
}

// Freezes the laser and the controls, then swaps the live beam for the prepared picture of the
// current medium and side.
void AngleCalculations::CriticalAngleCase() {
    auto* laser = Laser();
    auto* media = Media();
    auto* ui = Panel();
    if (!laser || !media) return;
    laser->SetDraggable(false);
    kit::Show(exitCriticalAngleB, true);
    if (ui) {
        for (auto* b : {&ui->laserInRarerB, &ui->withoutMediumB, &ui->setTargetButton, &ui->instructionB, &ui->measureB,
                        &ui->laserInDensarB})
            Interactable(*b, false);
        kit::Show(ui->target, false);
    }
    const float i = laser->incidentAngle;
    // Shows one picture and turns the laser to the marker that belongs to it, so that the two
    // agree. The live arc and label on that side are hidden because the picture takes their place.
    auto pose = [&](engine::Ref<engine::GameObject>& up, engine::Ref<engine::GameObject>& down,
                    engine::Ref<engine::GameObject>& upMarker, engine::Ref<engine::GameObject>& downMarker) {
        kit::Show(laserBeamOriginal, false);
        // The incident angle's sign gives the side: with a critical angle of 48, an angle of -50
        // shows the upper picture and 50 the lower one.
        const bool upSide = Beam() && i <= -Beam()->criticalAngle;
        kit::Show(upSide ? up : down, true);
        engine::GameObject* marker = upSide ? upMarker.get() : downMarker.get();
        if (marker && laser->laserObject)
            laser->laserObject->transform()->SetLocalEulerAngles(marker->transform()->localEulerAngles());
        ArcOn(upSide ? laser->rlAngleDrawMinus : laser->rlAngleDraw, false);
        kit::Show(upSide ? laser->rAngleImgUp : laser->rAngleImgDown, false);
    };
    // One flag at most is true, so one pose runs, and without a medium none does. Each branch
    // locks the buttons of the other media.
    if (media->isGlassSelected) {
        if (ui) Interactable(ui->waterB, false), Interactable(ui->hotWaterB, false);
        pose(criticalAngle_Oil_Up, criticalAngle_Oil_Down, oilCriticalAngle_Up, oilCriticalAngle_Down);
    }
    if (media->isWaterSelected) {
        if (ui) Interactable(ui->glassB, false), Interactable(ui->vegetableOilB, false), Interactable(ui->hotWaterB, false);
        pose(criticalAngle_water_Up, criticalAngle_water_Down, waterCriticalAngle_Up, waterCriticalAngle_Down);
    }
    if (media->isWaterBoiledSelected) {
        if (ui) Interactable(ui->waterB, false), Interactable(ui->glassB, false), Interactable(ui->vegetableOilB, false);
        pose(criticalAngle_boildW_Up, criticalAngle_boildW_Down, boiledWCriticalAngle_Up, boiledWCriticalAngle_Down);
    }
    criticalViewOpen = true;
    // In the tour the exit is the one way on, so its button is opened and the hint moves to it.
    if (auto* t = Tour(); t && t->isInstructionClick) {
        if (exitCriticalAngleB)
            if (auto* b = exitCriticalAngleB->GetComponent<engine::Button>()) b->interactable = true;
        ShowHint(t->exitCriticalClickI, true);
        ShowHint(t->criticalAngleClickI, false);
    }
}

void AngleCalculations::ExitCriticalAngle() {
    auto* ui = Panel();
    // Cleared before the panel test, so the view counts as closed even without a panel.
    criticalViewOpen = false;
    if (!ui) return;
    // The scene is reset first and then put back on the denser side, where the critical angle was
    // being shown.
    ui->ResestScene();
    ui->LaseInDensarM();
    kit::Show(ui->target, true);
    // Opens the controls for free use; the tour block must come after it, or its locks would be
    // undone.
    for (auto* b : {&ui->waterB, &ui->glassB, &ui->hotWaterB, &ui->vegetableOilB, &ui->withoutMediumB, &ui->laserInRarerB,
                    &ui->laserInDensarB, &ui->setTargetButton, &ui->instructionB, &ui->measureB})
        Interactable(*b, true);
    if (auto* t = Tour(); t && t->isInstructionClick) {
        // The tour's own locks stay: only the next control opens.
        for (auto* b : {&ui->waterB, &ui->glassB, &ui->hotWaterB, &ui->vegetableOilB, &ui->withoutMediumB,
                        &ui->laserInRarerB, &ui->instructionB, &ui->measureB})
            Interactable(*b, false);
        ShowHint(t->setTargetPositionI, false);
        ShowHint(t->exitCriticalClickI, false);
        Interactable(ui->setTargetButton, false);
        ShowHint(t->laserInRarerI, true);
        // Opened again after the loop above closed it: of these controls it is the one the tour
        // leaves usable.
        Interactable(ui->laserInRarerB, true);
        Interactable(ui->laserInDensarB, false);
    }
}

// ---- the beam ----

void BendingOfLight::Start() {
    kit::Show(hitmessage, false);
    Flare(false, 0, 0);
}

void BendingOfLight::FixedUpdate() { Trace(); }

// The horizontal direction in which a beam at zero incidence travels. Dropping y before
// normalising keeps the result a unit vector, which the reflection formula in Trace needs.
Vector3 BendingOfLight::Normal() const {
    Vector3 n = incidencePoint ? incidencePoint->right() : Vector3::right();
    n.y = 0;
    return n.normalized();
}

// Angles for the rays, arcs and labels are turns about the vertical axis from the normal, so
// Turned(0) equals Normal().
Vector3 BendingOfLight::Turned(float degrees) const {
    return engine::Quaternion::AngleAxis(degrees, Vector3::up()) * Normal();
}

// `to` is both input and output: on a hit it is pulled back to the hit point, otherwise it keeps
// its full reach. Trigger colliders do not stop the beam.
bool BendingOfLight::Cast(Vector3 from, Vector3& to) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(from, to, hit, beamLayers, engine::QueryTriggerInteraction::Ignore)) return false;
    to = hit.point;
    return true;
}

// Off forces the brightness to 0, which Trace tests later to decide whether the light is to be
// moved.
void BendingOfLight::Flare(bool on, float brightness, float fade) {
    flareBrightness = on ? brightness : 0;
    flareFadeSpeed = fade;
    kit::Show(pointLight, on);
    if (auto* light = pointLight ? pointLight->GetComponent<engine::Light>() : nullptr) light->intensity = flareBrightness;
}

void BendingOfLight::Place(engine::GameObject* o, Vector3 local) {
    if (o) o->transform()->localPosition = local;
}

void BendingOfLight::Draw(const std::array<Vector3, 4>& p) {
    // Stored before the renderer is tested, so GetLinePointsInWorldSpace returns the latest path
    // even when no line is drawn. It hands out a reference, so its contents change with the next
    // trace.
    positions = p;
    if (!lrLeserBeam) return;
    lrLeserBeam->useWorldSpace = true;
    lrLeserBeam->SetPositions({p[0], p[1], p[2], p[3]});
}

const std::array<Vector3, 4>& BendingOfLight::GetLinePointsInWorldSpace() { return positions; }

void BendingOfLight::Trace() {
    auto* laser = Laser();
    auto* media = Media();
    auto* angles = Angles();
    // Without a laser or an incidence point the last drawn path stays.
    if (!laser || !incidencePoint) return;
    if (angles) angles->RefractiveAngleCalCulation();
    // The glow starts off on each trace and comes on again only if a ray hits something.
    Flare(false, 0, 0);
    auto* tour = Tour();
    const bool guided = tour && tour->isInstructionClick;
    const float i = laser->incidentAngle;
    const Vector3 o = incidencePoint->position();
    const Vector3 d = Turned(i);
    // The beam starts as far from the incidence point as the laser's nose, measured horizontally,
    // but exactly on the line of the incident angle. Without a nose the distance is 0.8.
    float noseDistance = 0.8f;
    if (laserNose) {
        Vector3 back = o - laserNose->position();
        back.y = 0;
        noseDistance = back.magnitude();
    }
    // Four points are drawn in every case. Where a path needs fewer, the spare ones stay at the
    // incidence point and add no visible segment.
    std::array<Vector3, 4> p{o - d * noseDistance, o, o, o};
    totalReflection = false;
    const bool noMedium = media && media->isNoMediumSelected;
    auto* ui = Panel();
    // Undoes the label positions a totally reflected beam may have set on an earlier trace.
    Place(rAngleImgDown.get(), rAnglePosDownStarting);
    Place(rAngleImgUp.get(), rAnglePosUpStarting);
    if (noMedium) {
        // Air alone: the beam runs on straight.
        p[3] = o + d * reachOut;
        if (Cast(o, p[3])) Flare(true, flareBrightnessV1, flareFadeSpeed1);
    } else if (Rarer()) {
        kit::Show(laser->emergenceAngleMark, true);
        kit::Show(laser->angleCInRarer, true);
        kit::Show(laser->angleCInDensar, false);
        // Without the angle component the ray goes on unbent.
        const float r = angles ? angles->anglerefraction1Case : i;
        // The ray reaches for the far face, and Cast shortens it to the point where it leaves. The
        // return value is not needed, since without a hit the full reach serves as the exit.
        p[2] = o + Turned(r) * reachInMedium;
        Cast(o, p[2]);
        if (sphereTrigger_Two) sphereTrigger_Two->transform()->SetPosition(p[2]);
        if (laser->emergenceAngleMark) laser->emergenceAngleMark->transform()->SetPosition(p[2]);
        // The emerging ray takes the incident direction again, so it runs parallel to the first
        // one, shifted sideways.
        p[3] = p[2] + d * reachOut;
        // From just past the face the ray has left, so that the face itself is not its obstacle.
        if (Cast(p[2] + d * 0.01f, p[3])) {
            Flare(true, flareBrightnessV1, flareFadeSpeed1);
            if (guided && !suppressTour_) tour->EmergentRayOnTarget();
        }
        laser->emergenceAngle = i;
        ArcOn(laser->rAngleDraw, true);
        ArcOn(laser->rAngleDrawMinus, true);
        ArcOn(laser->rlAngleDraw, false);
        ArcOn(laser->rlAngleDrawMinus, false);
        // Positive and negative angles have their own arcs. From -1 to 1 degree neither is
        // refilled.
        if (i > 1) Arc(laser->rAngleDraw, r);
        if (i < -1) Arc(laser->rAngleDrawMinus, r);
    } else {
        kit::Show(laser->emergenceAngleMark, false);
        kit::Show(laser->angleCInDensar, true);
        kit::Show(laser->angleCInRarer, false);
        // Either test is enough: the medium's stored critical angle or a refraction that has no
        // solution. With a critical angle of 48, an incident angle of -50 reflects.
        const bool reflects = std::fabs(i) >= criticalAngle || (angles && angles->cannotLeave);
        if (reflects) {
            totalReflection = true;
            kit::Show(criticalAngleButton, !Measuring());
            // Overwrites the text that RefractiveAngleCalCulation wrote earlier in this trace: for
            // a reflected ray r equals i.
            if (ui) kit::SetText((i < 0 ? ui->rAngleTextUp : ui->rAngleTextDown).get(), RLabel(i));
            const Vector3 n = Normal();
            // Mirrors the direction by reversing its part along the normal. At 50 degrees that
            // part goes from 0.643 to -0.643 while the sideways part stays, so the ray returns
            // into the medium at the same angle.
            const Vector3 back = d - n * (2 * Vector3::Dot(d, n));
            p[3] = o + back * reachInMedium;
            if (Cast(o, p[3])) {
                Flare(true, flareBrightnessV2, flareFadeSpeed2);
                if (guided && !suppressTour_) tour->ReflectedRayOnTarget();
            }
            ArcOn(laser->rAngleDraw, false);
            ArcOn(laser->rAngleDrawMinus, false);
            ArcOn(laser->rlAngleDraw, i > 0);
            ArcOn(laser->rlAngleDrawMinus, i < 0);
            if (i > 0) {
                Place(rAngleImgDown.get(), rAnglePosDown);
                Arc(laser->rlAngleDraw, i);
            } else {
                Place(rAngleImgUp.get(), rAnglePosUp);
                Arc(laser->rlAngleDrawMinus, i);
            }
        } else {
            kit::Show(criticalAngleButton, false);
            const float r = angles ? angles->anglerefraction2Case : i;
            p[3] = o + Turned(r) * reachOut;
            if (Cast(o, p[3])) Flare(true, flareBrightnessV2, flareFadeSpeed1);
            ArcOn(laser->rAngleDraw, true);
            ArcOn(laser->rAngleDrawMinus, true);
            ArcOn(laser->rlAngleDraw, false);
            ArcOn(laser->rlAngleDrawMinus, false);
            if (i > 1) Arc(laser->rAngleDraw, r);
            if (i < -1) Arc(laser->rAngleDrawMinus, r);
        }
    }
    Draw(p);
    // No glow where no beam is drawn (the critical-angle picture hides the beam and draws its own).
    if (lrLeserBeam && !lrLeserBeam->gameObject()->activeInHierarchy()) Flare(false, 0, 0);
    // Moved last, when p[3] is final, so the light sits where the beam ends.
    if (pointLight && flareBrightness > 0) pointLight->transform()->SetPosition(p[3]);
    // Must follow the branches above, because it reads totalReflection and replaces the label
    // positions they set.
    PlaceLabels(i);
}

void BendingOfLight::PlaceLabels(float i) {
    // Each angle's label sits in the middle of its angle, beyond its arc; an angle too narrow to hold
    // it has it just across the normal, so that a label never lies on a ray.
    if (labelRadius <= 0 || !incidencePoint) return;
    auto* angles = Angles();
    // Picks the angle of the active case; the other field may still hold an older value.
    const float r = !angles ? i : Rarer() ? angles->anglerefraction1Case : angles->anglerefraction2Case;
    const Vector3 o = incidencePoint->position();
    auto put = [&](engine::GameObject* label, Vector3 dir) {
        if (!label) return;
        // The label keeps its own height, so it is moved only in the horizontal plane.
        const float y = label->transform()->position().y;
        Vector3 at = o + dir * labelRadius;
        at.y = y;
        label->transform()->SetPosition(at);
    };
    auto where = [](float a, float side) {
        // An angle of 40 puts the label at 20 degrees, its middle. Below 24 the result is -10,
        // which is 10 degrees across the normal on the other side.
        const float w = std::fabs(a) >= 24 ? std::fabs(a) / 2 : -10.f;
        return side * w;
    };
    const float side = i >= 0 ? 1.f : -1.f;
    if (auto* laser = Laser()) {
        // The minus sign points back towards the incoming beam, where the angle of incidence lies.
        // The two labels get opposite sides of the normal.
        put(laser->iAngleImgUp.get(), -Turned(where(i, 1)));
        put(laser->iAngleImgDown.get(), -Turned(where(i, -1)));
    }
    engine::GameObject* rLabel = (i < 0 ? rAngleImgUp : rAngleImgDown).get();
    // A reflected ray stays on the incoming side, so its label does too: at 50 degrees it lies 25
    // degrees from the normal, on the side away from the incident beam.
    if (totalReflection) put(rLabel, -Turned(-where(i, side)));
    else put(rLabel, Turned(where(r, side)));
}

void BendingOfLight::InstructionLaserRare() {
    auto* laser = Laser();
    if (!laser) return;
    if (auto* cams = CameraSwitchBendingOfLight::instance.get()) kit::Show(cams->cameraZoomContainer, true);
    laser->MeasureIncidence();
    // A beam that already rests on the target must not advance the tour while this step is being
    // set up, so its callbacks are held back for this one trace.
    suppressTour_ = true;
    Trace();
    suppressTour_ = false;
}

void BendingOfLight::InstructionLaserDenserMedium() {
    auto* laser = Laser();
    if (!laser) return;
    // Stops the laser's turning before the incidence is measured and the beam traced from it.
    laser->isLaserRotating = false;
    if (auto* t = Tour()) t->isLastInstruction = true;
    if (auto* cams = CameraSwitchBendingOfLight::instance.get()) kit::Show(cams->cameraZoomContainer, true);
    laser->MeasureIncidence();
    suppressTour_ = true;
    Trace();
    suppressTour_ = false;
}

// ---- the fixed line ----

void LineRenderWithCollisionDetection::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    startingLineRendererPoints.clear();
    for (const char* name : {"S", "M1", "M2", "E"}) {
        engine::Transform* t = transform()->Find(name);
        if (!t) {
            kit::ReportMissing(std::string("the line's point \"") + name + "\"", this);
            // Emptying the list makes the size test in FixedUpdate fail, so a line with a missing
            // point is never redrawn from a partial path.
            startingLineRendererPoints.clear();
            return;
        }
        // World positions are taken once, so moving these points later does not move the line.
        startingLineRendererPoints.push_back(t->position());
    }
    if (lineRenderer) lineRenderer->SetPositions(startingLineRendererPoints);
}

void LineRenderWithCollisionDetection::FixedUpdate() {
    if (!lineRenderer || startingLineRendererPoints.size() != 4) return;
    // Begins from the full path each step, so the line grows back when an obstacle goes away.
    std::vector<Vector3> shown = startingLineRendererPoints;
    for (int k = 0; k < 3; ++k) {
        engine::RaycastHit hit;
        if (engine::Physics::Linecast(startingLineRendererPoints[k], startingLineRendererPoints[k + 1], hit)) {
            // Keeps the points up to the start of the blocked segment and ends at the hit: blocked
            // on the second segment, the line is S, M1, hit point. Later segments are not tested,
            // as the light does not get that far.
            shown.assign(startingLineRendererPoints.begin(), startingLineRendererPoints.begin() + k + 1);
            shown.push_back(hit.point);
            break;
        }
    }
    lineRenderer->useWorldSpace = true;
    lineRenderer->SetPositions(shown);
}

}  // namespace BendingOfLight
