#include "experiments/physics/lenses/LensesBench.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/optics/ThinLens.h"
#include "experiments/physics/lenses/LabFrame.h"
#include "experiments/physics/lenses/UIManagerLenses.h"

namespace Lenses {

using kit::Show;

using kit::ReportStep;

namespace {
float X(const engine::Ref<engine::GameObject>& go) { return go ? go->transform()->position().x : 0; }
void SetX(engine::GameObject* go, float x) {
    if (!go) return;
    engine::Vector3 p = go->transform()->position();
    p.x = x;
    go->transform()->SetPosition(p);
}
constexpr float kSameSize = 0.02f;  // |m| within this of 1 reads as the same size
}  // namespace

LensImage ImageOf(float f, std::optional<float> u) {
    LensImage image;
    if (!u) {  // parallel rays meet at the focus (behind a convex lens, before a concave one)
        image.v = f;
        return image;
    }
    std::optional<float> v = kit::ImageDistance(f, *u);
    if (!v) {
        image.atInfinity = true;
        return image;
    }
    image.v = *v;
    image.m = kit::Magnification(*u, *v).value_or(0);
    return image;
}

std::string Describe(const LensImage& image, bool objectAtInfinity) {
    if (image.atInfinity) return "Image at infinity, inverted and highly magnified";
    if (objectAtInfinity)
        return image.v > 0 ? "Real, inverted and highly diminished image at the focus"
                           : "Virtual, erect and highly diminished image at the focus";
    const float size = std::fabs(image.m);
    const char* how = std::fabs(size - 1) <= kSameSize ? "same size" : size > 1 ? "magnified" : "diminished";
    return std::string(image.v > 0 ? "Real, inverted and " : "Virtual, erect and ") + how + " image";
}

void LaserOnOff::LaserON() {
    isLaserON = true;
    Show(laserGlow, true);
    if (auto* ui = UIManagerLenses::instance.get()) ui->LaserSwitched(true);
    if (auto* tour = InstructionDataScriptLenses::instance.get()) tour->LaserSwitchedOn();
    ReportStep(kLaserOn);
}

void LaserOnOff::LaserOFF() {
    isLaserON = false;
    Show(laserGlow, false);
    if (auto* ui = UIManagerLenses::instance.get()) ui->LaserSwitched(false);
}

void LensSwitch::ShowLens(bool convex) {
    isConvexLensSelected = convex;
    isConcaveLensSelected = !convex;
    Show(convexLens, convex);
    Show(concaveLens, !convex);
}

void LensSwitch::ClickeConvexLens() { Make(true); }
void LensSwitch::ClickConcaveLens() { Make(false); }

void LensSwitch::Make(bool convex) {
    ShowLens(convex);
    engine::GameObject* prisms = (convex ? convexSmallPrisms : concaveSmallPrisms).get();
    if (prisms) {
        // The prisms of the lens chosen fly together from the start of their clip; the finished
        // lenses wait for them.
        Show(convexLens, false);
        Show(concaveLens, false);
        Show(convex ? concaveSmallPrisms : convexSmallPrisms, false);
        Show(prisms, true);
        if (auto* a = prisms->GetComponent<engine::Animator>()) {
            a->SetBool("ConvexAnim", convex);
            a->SetBool("ConcaveAnim", !convex);
            a->Play("Assemble", -1, 0);
        }
        assembling = true;
    }
    if (auto* hover = ObjectAtInfinityMouseHover::instance.get()) Show(hover->laserOnMessage, false);
    if (auto* ui = UIManagerLenses::instance.get()) ui->LensMade();
    if (auto* tour = InstructionDataScriptLenses::instance.get()) tour->LensMade(convex);
    ReportStep(convex ? kConvexLensMade : kConcaveLensMade);
}

void LensSwitch::Assembled(bool convex) {
    if (convex != isConvexLensSelected) return;  // the other lens was chosen meanwhile
    Show(convex ? convexSmallPrisms : concaveSmallPrisms, false);
    Show(convexLens, convex);
    Show(concaveLens, !convex);
    assembling = false;
}

void ConvexLens::EnableConvexLens() {
    if (auto* lens = LensSwitch::instance.get()) lens->Assembled(true);
}
void ConcaveLens::EnableConcaveLens() {
    if (auto* lens = LensSwitch::instance.get()) lens->Assembled(false);
}

void ScreenMovement::Awake() {
    Thin::Awake();
    if (laserObject3d) laserStartPos = laserObject3d->transform()->position();
    screenStartX = X(screenGO);
}

std::optional<float> ScreenMovement::LensF() const {
    LensSwitch* s = LensSwitch::instance.get();
    if (!s || !(s->isConvexLensSelected || s->isConcaveLensSelected)) return std::nullopt;
    return s->isConvexLensSelected ? focalLength : -focalLength;
}

std::optional<float> ScreenMovement::ObjectDistance() const {
    if (isLaserAtInfinity) return std::nullopt;
    return (X(lens) - X(laserObject3d)) * 100;
}

LensImage ScreenMovement::Image() const {
    std::optional<float> f = LensF();
    return f ? ImageOf(*f, ObjectDistance()) : LensImage{true, 0, 0};
}

bool ScreenMovement::ImageSharpOnScreen() const {
    if (!LensF() || !screenGO) return false;
    LensImage image = Image();
    if (!image.real()) return false;
    const float screen = (X(screenGO) - X(lens)) * 100;
    return std::fabs(screen - image.v) <= sharpWithin;
}

void ScreenMovement::LateUpdate() {
    const bool lit = LaserOnOff::instance && LaserOnOff::instance->isLaserON;
    std::optional<float> f = LensF();
    const LensImage image = Image();
    const bool sharp = lit && ImageSharpOnScreen();
    // A real image that misses the screen still lights it as a blurred patch.
    const bool onScreen = lit && f && image.real() && X(screenGO) > X(lens);
    Show(ledBulbsScreen, sharp);
    Show(blurredImage, onScreen && !sharp);
    if (sharp && ledBulbsScreen) {
        // The picture of the object (8 cm tall on the bench), as large as the lens makes it and upside down.
        const float m = isLaserAtInfinity ? 0.1f : image.m;
        ledBulbsScreen->transform()->localScale = engine::Vector3(1, std::max(std::fabs(m), 0.05f), 1);
        ledBulbsScreen->transform()->SetLocalEulerAngles({m < 0 || isLaserAtInfinity ? 180.f : 0.f, 0, 0});
    }
    if (!imageInfoText) return;
    // In objective 1 the student reads the focal length off the scale, and in objectives 2 to 4 finds
    // the image with the screen: a line naming the image and its distance would give the answer away.
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    const int objective = ui ? ui->Objective() : 0;
    if (!f || !lit || (objective >= 1 && objective <= 4)) {
        kit::SetText(imageInfoText.get(), "");
        Show(imageInfoPanel, false);
        return;
    }
    std::string line = Describe(image, isLaserAtInfinity);
    if (!image.atInfinity) {
        std::optional<float> u = ObjectDistance();
        line += u ? "\nu = " + engine::FormatFixed(*u, 1) + " cm,  v = " + engine::FormatFixed(image.v, 1) +
                        " cm,  m = " + engine::FormatFixed(image.m, 2)
                  : "\nv = " + engine::FormatFixed(image.v, 1) + " cm";
    }
    kit::SetText(imageInfoText.get(), line);
    Show(imageInfoPanel, true);
}

void SetScreenAndObject::SetObject() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    if (!bench || objectDistanceSet <= 0) return;
    SetX(bench->laserObject3d.get(), bench->lens->transform()->position().x - objectDistanceSet / 100);
    bench->isLaserSet = true;
    if (setObjectButton) setObjectButton->interactable = false;
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    if (setScreenButton) setScreenButton->interactable = !(ui && ui->isScreenNotRequird);
    if (ui) ui->ObjectReachedItsZone();
}

void SetScreenAndObject::SetScreen() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    // The screen goes where the image forms; there is none to catch before the object is set, or for
    // a virtual image.
    if (!bench || !bench->isLaserSet || !bench->LensF()) return;
    LensImage image = bench->Image();
    if (!image.real()) return;
    if (UIManagerLenses* ui = UIManagerLenses::instance.get())
        ui->MoveScreenTo(bench->lens->transform()->position().x + image.v / 100);
    bench->isScreenSet = true;
    if (setScreenButton) setScreenButton->interactable = false;
    if (UIManagerLenses* ui = UIManagerLenses::instance.get()) ui->ScreenReachedItsZone();
}

void BenchDrag::MoveTo(float x) { SetX(gameObject(), x); }

void BenchDrag::LateUpdate() {
    // A press starts a drag only where the stand may move now and not under the overlay.
    if (!isDragging() &&
        (!engine::Input::GetMouseButtonDown(0) || !Allowed() || kit::PointerFlag::IsPointerOverUIObject()))
        return;
    if (!Allowed()) {  // the bench changed under the drag (a view, an objective)
        drag_.Stop();
        return;
    }
    const bool was = isDragging();
    if (std::optional<engine::Vector3> p = drag_.Step(gameObject()))
        MoveTo(std::clamp(p->x, minX, maxX));
    else if (was)
        Dropped();
}

namespace {
bool RightView() {
    CameraSwitchLens* views = CameraSwitchLens::instance.get();
    return views && views->isRightView;
}
bool LensAssembling() {
    LensSwitch* lens = LensSwitch::instance.get();
    return lens && lens->assembling;
}
}  // namespace

bool DragLaserStand::Allowed() const {
    ScreenMovement* bench = ScreenMovement::instance.get();
    SetScreenAndObject* set = SetScreenAndObject::instance.get();
    return bench && set && bench->LensF() && set->objectDistanceSet > 0 && !bench->isScreenSet &&
           !bench->isLaserAtInfinity && !RightView() && !LensAssembling();
}

void DragLaserStand::Dropped() {
    if (auto* ui = UIManagerLenses::instance.get()) ui->ObjectDropped();
}

bool DragScreen::Allowed() const {
    ScreenMovement* bench = ScreenMovement::instance.get();
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    return bench && ui && bench->LensF() && (bench->isLaserSet || bench->isLaserAtInfinity) &&
           !ui->imageNotOnScreen && !RightView() && !LensAssembling();
}

void DragScreen::MoveTo(float x) {
    // Through the screen's slider, so the two always agree.
    if (auto* ui = UIManagerLenses::instance.get()) ui->MoveScreenTo(x);
}

void DragScreen::Dropped() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    if (!bench || !ui || !bench->screenGO || !bench->lens) return;
    const LensImage image = bench->Image();
    const float at = (X(bench->screenGO) - X(bench->lens)) * 100;
    if (image.real() && std::fabs(at - image.v) <= catchWithin) {
        if (auto* set = SetScreenAndObject::instance.get()) set->SetScreen();
        return;
    }
    bench->isScreenSet = false;
    if (ui->setScreenButton) ui->setScreenButton->interactable = true;
}

void RayDiagramLineRenderer::Show(bool on) {
    isRayDigramEnable = on;
    for (auto* lr : {lrAxis.get(), lrUP.get(), lrDown.get()})
        if (lr) lr->gameObject()->SetActive(on);
}

void RayDiagramLineRenderer::LateUpdate() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    if (!isRayDigramEnable || !bench || !bench->lens || !lrUP || !lrDown || !lrAxis) return;
    std::optional<float> fcm = bench->LensF();
    if (!fcm) return;
    const float lensX = bench->lens->transform()->position().x, f = *fcm / 100, h = objectHeight;
    const float far = 1.2f;  // where the drawn rays end beyond the lens (m)
    lrAxis->SetPositions({{lensX - far, axisY, 0}, {lensX + far, axisY, 0}});
    auto at = [&](float x, float y) { return engine::Vector3(lensX + x, axisY + y, 0); };
    if (bench->isLaserAtInfinity) {
        // Parallel rays: one along the axis height h, one through the centre after the lens.
        const float endY = f > 0 ? -h * (far - f) / f : h + h * far / -f;
        lrUP->SetPositions({at(-far, h), at(0, h), at(far, endY)});
        lrDown->SetPositions({at(-far, 0.f), at(0, 0.f), at(far, 0.f)});
        return;
    }
    const float u = bench->ObjectDistance().value_or(0) / 100;
    // The ray parallel to the axis bends through the focus (a convex lens) or as if from the
    // focus before it (a concave lens); the ray through the centre goes straight on.
    const float slopeUp = -h / f, slopeCentre = -h / u;
    lrUP->SetPositions({at(-u, h), at(0, h), at(far, h + slopeUp * far)});
    lrDown->SetPositions({at(-u, h), at(0, 0.f), at(far, slopeCentre * far)});
}

// ---- the laser stand's glow, the hover hint, the probe ----

void LaserMovement::Paint(engine::Color c) {
    for (auto& r : laserStand)
        if (r) r->material()->set_color(c);
}

void LaserMovement::LaserStandChangedMaterial() {
    Paint(laserStandHighlightedMat);
    highlighted = true;
}

void LaserMovement::LaserStandOriginalMatPos() {
    Paint(laserStandNormalMat);
    highlighted = false;
    ScreenMovement* bench = ScreenMovement::instance.get();
    if (bench && bench->laserObject3d) bench->laserObject3d->transform()->SetPosition(bench->laserStartPos);
}

void LaserMovement::LateUpdate() {
    // The glow follows the object's place: set in its zone (not far away), or not.
    ScreenMovement* bench = ScreenMovement::instance.get();
    const bool set = bench && bench->isLaserSet && !bench->isLaserAtInfinity;
    if (set == highlighted) return;
    if (set) {
        LaserStandChangedMaterial();
    } else {
        Paint(laserStandNormalMat);
        highlighted = false;
    }
}

bool ObjectAtInfinityMouseHover::SayWhatComesFirst() {
    LensSwitch* lens = LensSwitch::instance.get();
    const bool waiting = !lens || !(lens->isConvexLensSelected || lens->isConcaveLensSelected);
    Show(laserOnMessage, waiting);
    return waiting;
}

void ObjectAtInfinityMouseHover::OnPointerEnter(engine::PointerEventData&) { SayWhatComesFirst(); }
void ObjectAtInfinityMouseHover::OnPointerExit(engine::PointerEventData&) { Show(laserOnMessage, false); }

void StartMoveProbe::Start() { engine::DOMove(transform(), pos, 5); }

}  // namespace Lenses
