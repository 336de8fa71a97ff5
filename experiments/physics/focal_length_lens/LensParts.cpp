#include "experiments/physics/focal_length_lens/LensParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "experiments/physics/focal_length_lens/LensOptics.h"
#include "experiments/physics/focal_length_lens/LensStands.h"
#include "experiments/physics/focal_length_lens/ParallaxTables.h"
#include "experiments/physics/focal_length_lens/ReadingTableController.h"
#include "experiments/physics/focal_length_lens/SelectTab.h"

namespace focalLengthLens {

using kit::Show;

using kit::GuidanceCounter;
using kit::JumpToStep;
using kit::ReportStep;
using kit::ReportStepAtGate;

namespace {
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
void EnableCollider(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::Collider>()) c->set_enabled(on);
}
void GlideTo(engine::GameObject* what, engine::GameObject* pose) {
    if (!what || !pose) return;
    engine::DOMove(what->transform(), pose->transform()->position(), 1);
    engine::DORotate(what->transform(), pose->transform()->eulerAngles(), 1);
}
// The three legs of a carry: up, across, down.
constexpr float kLift = 0.1f, kUp = 0.3f, kAcross = 0.5f, kDown = kCarrySeconds - kUp - kAcross;
}  // namespace

engine::Routine Carry(engine::Ref<engine::GameObject> what, engine::Vector3 to) {
    engine::Vector3 up = what->transform()->position();
    up.y = std::max(up.y, to.y) + kLift;
    engine::DOMove(what->transform(), up, kUp);
    co_await engine::WaitForSeconds(kUp);
    if (!what) co_return;
    engine::DOMove(what->transform(), {to.x, up.y, to.z}, kAcross);
    co_await engine::WaitForSeconds(kAcross);
    if (!what) co_return;
    engine::DOMove(what->transform(), to, kDown);
}

void ApplicationSelect::ApplicationClickInstruction(const std::string& device) {
    LensManenger* m = LensManenger::instance.get();
    if (!m) return;
    // The devices by their scene names, what each opens, and whether it is the one chosen.
    struct Device {
        const char* name;
        void (LensManenger::*open)();
        bool LensManenger::*chosen;
    };
    static const Device kDevices[] = {
        {"Camera", &LensManenger::CameraSelect, &LensManenger::isCamera},
        {"Telescope", &LensManenger::TelescopeSelect, &LensManenger::isTelescope},
        {"MagnifyingGlass", &LensManenger::MagnifyingGlassSelect, &LensManenger::isMGlass},
        {"Study_Glasses", &LensManenger::MagnifyingGlassSelect, &LensManenger::isMGlass},
    };
    // A second press of the device already chosen (its lens on its way out) draws no new focal
    // length: the lens the student is working with keeps its own.
    for (const Device& d : kDevices)
        if (device == d.name && m->*d.chosen) return;
    m->ResetApplications();
    for (const Device& d : kDevices)
        if (device == d.name) (m->*d.open)();
    if (m->ApplicationChosen()) TakeLensOut();
    ReportStep(kDeviceChosen);
    m->AdvanceByTab();
}

void ApplicationSelect::TakeLensOut() {
    // Every other device keeps its own lens: only this one's comes out.
    if (engine::Transform* shelf = transform()->parent())
        for (int i = 0; i < shelf->childCount(); ++i)
            if (auto* other = shelf->GetChild(i)->gameObject()->GetComponent<ApplicationSelect>())
                Show(other->deviceLens, other != this);
    engine::GameObject* lens = lensCol.get();
    if (!lens) return;
    // The lens leaves the device where it sat in it and glides to the table beside it, clickable
    // at once so that a student's quick click still takes it.
    engine::DOKill(lens->transform());
    engine::Vector3 from = (deviceLens ? deviceLens->transform() : transform())->position();
    from.y = transform()->position().y;
    lens->transform()->SetPosition(from);
    Show(lensCol, true);
    EnableCollider(lens, true);
    if (lensOutPos) engine::DOMove(lens->transform(), lensOutPos->transform()->position(), lensOutSeconds);
}

void ConvexLensClick::OnMouseEnter() {
    LensManenger* m = LensManenger::instance.get();
    Show(convexLensPop_up, m && Shown(m->infinityButton));
}

void ConvexLensClick::OnMouseExit() { Show(convexLensPop_up, false); }

void ConvexLensClick::LensClickInstruction() {
    LensManenger* m = LensManenger::instance.get();
    if (!m) return;
    Show(convexLensPop_up, false);
    if (Shown(lensApplication)) {
        // Out of its device and onto the bench for the rough focal length: the lens glides from the
        // table to the bench's end, where the screen and the bottle now stand.
        CarryTo(convexLensResetPos.get());
        Show(opticalBenchSetup, true);
        Show(m->readingTButton, true);
        Show(m->infinityButton, true);
        Show(lensApplication, false);
        ReportStep(kLensOfDevice);
        m->AdvanceByTab();
        return;
    }
    if (m->isFocalLEnter) {
        GlideLensTo(m->convexLensStandPos.get());
        // On its stand the lens stays; the object needle's stand is next.
        EnableCollider(convexLens.get(), false);
        if (auto* stands = LensNeedleStandSet::instance.get()) {
            if (!stands->needleStandCol.empty() && stands->needleStandCol[0])
                stands->needleStandCol[0]->set_enabled(true);
            if (stands->needleStandCol.size() > 2 && stands->needleStandCol[2])
                stands->needleStandCol[2]->set_enabled(false);
        }
        ReportStep(kLensOnBench);
        m->AdvanceByTab();
        return;
    }
    if (!Shown(m->infinityButton)) {
        EnableCollider(m->roughFScreenObj.get(), true);
        GlideLensTo(convexlensSetPos.get());
        m->ShowMiniCam(true);
        ReportStep(kLensForRoughFocus);
        m->AdvanceByTab();
    }
}

void ConvexLensClick::ConvexLensResetPos() { GlideLensTo(convexLensResetPos.get()); }

void ConvexLensClick::GlideLensTo(engine::GameObject* pose) {
    StopCoroutine(carry_);
    GlideTo(convexLens.get(), pose);
}

void ConvexLensClick::CarryTo(engine::GameObject* pose) {
    if (!convexLens || !pose) return;
    StopCoroutine(carry_);
    carry_ = StartCoroutine(Carry(convexLens, pose->transform()->position()));
}

float DragableObject::Clamp(float x) {
    LensManenger* m = LensManenger::instance.get();
    bool bench = m && m->isFocalLEnter;
    return bench ? std::clamp(x, benchMinX, benchMaxX) : std::clamp(x, roughMinX, roughMaxX);
}

void DragableObject::DragTo(engine::GameObject* object, float x) {
    if (!object) return;
    LensManenger* m = LensManenger::instance.get();
    temp = Clamp(x);
    if (m && m->isFocalLEnter)
        ReportStepAtGate(kNeedleDragged);
    else
        ReportStepAtGate(kScreenDragged);
    // The guided cards that ask for a drag move on with the first one.
    if (m) {
        const bool bench = m->isFocalLEnter;
        const int convex = m->ConvexCard(), concave = m->ConcaveCard();
        if ((!bench && convex == 9) || (bench && convex == 19)) m->AdvanceConvex();
        if ((!bench && concave == 4) || (bench && (concave == 14 || concave == 20))) m->AdvanceConcave();
    }
    engine::Vector3 p = object->transform()->position();
    p.x = temp;
    object->transform()->SetPosition(p);
}

void DragableObject::LateUpdate() {
    // Each draggable piece drags itself (a press on it or its parts tagged "Clickable"), so that one
    // press never moves two.
    std::optional<engine::Vector3> p = drag_.Step(gameObject(), "Clickable");
    isMouseDragging = drag_.dragging();
    if (!p || dragAxis == DragAxix::NONE) return;
    if (dragAxis == DragAxix::X) {
        DragTo(gameObject(), p->x);  // clamped to the bench, with its reports
        return;
    }
    // The two enumerations name the same modes in the same order.
    transform()->SetPosition(
        kit::TakeAxes(static_cast<kit::DragAxix>(dragAxis), transform()->position(), *p));
}

void ImageBlurController::LateUpdate() {
    LensManenger* m = LensManenger::instance.get();
    if (!m || !screenObj || !lens || !bottleImage) return;
    // Only a lens standing before the screen throws an image on it.
    const float f = m->ChosenFocalLength() / 100;
    const float gap = screenObj->transform()->position().x - lens->transform()->position().x;
    // The distant object lights the screen once it is sent to infinity.
    const bool lit = !Shown(m->infinityButton) && gap > 0;
    blurValue = f > 0 && lit ? std::fabs(NormalizedValue(gap, f, f + blurRange, 0, 1)) : 1;
    engine::Transform* sharp = bottleImage->transform()->Find("Sharp");
    engine::Transform* blurred = bottleImage->transform()->Find("Blurred");
    bool focused = blurValue < 0.2f;
    if (sharp) sharp->gameObject()->SetActive(focused && lit);
    if (blurred) {
        blurred->gameObject()->SetActive(lit && !focused);
        if (!blurredSize_) blurredSize_ = blurred->localScale;
        float s = 0.4f + 0.6f * std::min(blurValue, 3.f);
        blurred->localScale = engine::Vector3(blurredSize_->x, blurredSize_->y * s, blurredSize_->z * s);
    }
}

std::optional<float> NeedleImageController::ImageX() const {
    auto* table = ReadingTableController::instance.get();
    if (!table || table->readingCount < 0 || table->readingCount >= table->Rows()) return std::nullopt;
    if (table->OnConcaveTab()) {
        std::optional<float> at = table->ConcaveImagePosition();
        return at ? std::optional<float>(table->lensX + *at / 100) : std::nullopt;
    }
    return table->lensX + table->quilletVList[table->readingCount] / 100;
}

ShiftRange NeedleImageController::Range() const {
    LensManenger* m = LensManenger::instance.get();
    auto* table = ReadingTableController::instance.get();
    if (!m || !table) return {-1e6f, 1e6f};
    const Device device = m->isCamera ? Device::Camera : m->isTelescope ? Device::Telescope : Device::Glass;
    const int focal = static_cast<int>(m->ChosenFocalLength());
    return NeedleShiftRange(device, focal, table->readingCount,
                            table->OnConcaveTab() && table->concaveInPlace);
}

std::optional<float> NeedleImageController::Magnification() const {
    auto* table = ReadingTableController::instance.get();
    const int r = table ? table->readingCount : -1;
    if (!table || r < 0 || r >= table->Rows() || r >= static_cast<int>(table->quilletVList.size()) ||
        table->uValues[r] <= 0)
        return std::nullopt;
    const float m = table->quilletVList[r] / table->uValues[r];  // the convex lens alone
    if (!table->OnConcaveTab() || !table->concaveInPlace) return m;
    // The concave lens takes the first image as its (virtual) object and enlarges it.
    const auto& row = table->ConcaveRowReading(r);
    std::optional<float> uc = table->ConcaveObjectDistance(r);
    if (!row.vRef || !uc || *uc <= 0) return m;
    return m * std::fabs(*row.vRef) / *uc;
}

void NeedleImageController::PlaceInset(float tipY) {
    // The image needle's tip meets the image's.
    if (imageNeedle) {
        engine::Vector3 p = imageNeedle->transform()->position();
        p.y = tipY - needleHalfLength;
        imageNeedle->transform()->SetPosition(p);
    }
    auto* cam = cameraRightView_Insect ? cameraRightView_Insect->GetComponent<engine::Camera>() : nullptr;
    if (!cam || !needleStand) return;
    // The eye beyond the bench's end, moved sideways with the slider, looks at the needle's tip and
    // frames the same height round it however far the needle stands.
    const engine::Vector3 tip(needleStand->transform()->position().x, tipY, 0);
    const engine::Vector3 from(insetX, tipY, eye * eyeTravel);
    engine::Transform* t = cameraRightView_Insect->transform();
    t->SetPosition(from);
    t->LookAt(tip);
    const float d = std::max(engine::Vector3::Distance(from, tip), 0.05f);
    cam->fieldOfView = 2 * std::atan(insetHalfSpan / d) * 180 / 3.14159265f;
}

void NeedleImageController::EyeSliderMoved(float value) {
    eye = value;
    ReportStepAtGate(kNeedleSlider);
    LensManenger* m = LensManenger::instance.get();
    if (m && m->ConvexCard() == 21) m->AdvanceConvex();
}

void NeedleImageController::LateUpdate() {
    std::optional<float> image = ImageX();
    // The needle view looks at the image needle: none until its stand is on the bench.
    if (auto* stands = LensNeedleStandSet::instance.get(); stands && !stands->imageNeedleOnBench)
        image.reset();
    if (needleSpriteParent) needleSpriteParent->SetActive(image.has_value());
    // The inset draws while the needle view is shown; without one the needle's tip is drawn too.
    Show(cameraRightView_Insect, image.has_value());
    Show(needleTip, image.has_value() && !cameraRightView_Insect);
    if (!image || !needleStand) return;
    camYPosSet = axisY - objectTipAbove * std::fabs(Magnification().value_or(1));
    PlaceInset(camYPosSet);
    const float off = needleStand->transform()->position().x - *image;
    // The picture travels within the row's tuned range, so it never leaves the needle view.
    const ShiftRange range = Range();
    resultShift = std::clamp(eye * off * pixelsPerMetre, range.min, range.max);
    auto* tip = needleTip ? dynamic_cast<engine::RectTransform*>(needleTip->transform()) : nullptr;
    auto* pic =
        needleInverseImage ? dynamic_cast<engine::RectTransform*>(needleInverseImage->transform()) : nullptr;
    // The view stays turned on the needle's tip; the image shifts against it.
    if (tip) tip->anchoredPosition.x = 0;
    if (pic) pic->anchoredPosition.x = resultShift;
    if (auto* img = needleInverseImage ? needleInverseImage->GetComponent<engine::Image>() : nullptr)
        img->color.a = std::clamp(1 - std::fabs(off) * 5, 0.25f, 1.f);
}

}  // namespace focalLengthLens
