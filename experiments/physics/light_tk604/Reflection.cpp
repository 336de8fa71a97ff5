/*
 * Traces a light ray over the bench, lets the student swing the laser and target arms, and checks
 * the angles read off it. The emitter leaves the ray's points, hit flags and deviation for
 * ReflectionController::Update, which places the normal line, readouts and glow from them.
 * `topviewSelected` and `measureValue` divide the work into turning from above and measuring:
 * MeasureValues stops the arms under a fixed camera, CheckValues judges the typed angles, and
 * CameraReset undoes the measuring. In the tour, locks on the arms and buttons open one after
 * another.
 */
#include "experiments/physics/light_tk604/Reflection.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/light_tk604/ReflectionMath.h"

namespace Light_TK604 {

using engine::Vector3;

// ---- the ray ----

void ProjectileReflectionEmitter::Start() {
    // Room for the bends of the longest path: with maxReflectionCount 3 the trace has at most 4
    // points, so 2 bends. At least one entry is kept since Trace writes Angles[0], and 180 stands
    // for a ray that does not turn.
    Angles.assign(std::max(1, maxReflectionCount - 1), 180.f);
    linePositions.assign(std::max(0, maxReflectionCount), Vector3{});
}

void ProjectileReflectionEmitter::Update() { Trace(); }

void ProjectileReflectionEmitter::Trace() {
    if (Angles.empty()) Start();
    engine::Ray ray(transform()->position(), transform()->forward());
    std::vector<Vector3> points{ray.origin};
    // The distance left for the whole path, not for each leg: a mirror 0.4 away leaves 0.6 of a
    // budget of 1 for the reflected ray.
    float budget = maxStepDistance;
    for (int pass = 0; pass < maxReflectionCount; ++pass) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray, hit, budget)) {
            points.push_back(hit.point);
            const Vector3 from = ray.origin;
            ray = engine::Ray(hit.point, Reflected(ray.direction, hit.normal));
            engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
            // Anything but a mirror stops the light, though its hit point is already in the path,
            // so the drawn line ends on it.
            if (!go || !go->CompareTag("Mirror")) {
                MirrorHit = false;
                other = true;
                TargetHit = go && go->CompareTag("Target");
                break;
            }
            MirrorHit = true;
            budget -= Vector3::Distance(from, hit.point);
        } else {
            // On a miss neither the ray nor the budget changes, so the remaining passes add this
            // same point again.
            points.push_back(ray.origin + ray.direction * budget);
        }
    }
    if (line) line->SetPositions(points);
    linePositions = points;
    // The last bend with three points wins: a ray that escapes repeats its far end, so its last
    // bends are no turn at all (180).
    for (int i = 0; i < static_cast<int>(Angles.size()); ++i)
        if (auto d = Deviation(points, i)) Angles[0] = *d;
}

// ---- turning ----

namespace {
CameraSwitch* Views() { return CameraSwitch::instance.get(); }
bool TopView() { return Views() && Views()->topviewSelected; }
MouseCursor* Cursor() { return MouseCursor::instance.get(); }
}  // namespace

void RotateOnDrag::Update() {
    // The press's own frame may carry the pointer's jump to the arm, not a drag.
    if (!isRotating || !TopView() || engine::Input::GetMouseButtonDown(0)) return;
    transform()->Rotate(Vector3(0, -1, 0), engine::Input::GetAxis("Mouse Y") * rotSpeed, true);
}

void RotateOnDrag::OnMouseDown() {
    // A refused press never sets isRotating, which is how OnMouseUp and Update tell it from a real
    // drag.
    if (tourLocked) return;
    isRotating = true;
    kit::PartGrab::Take(this);  // the arm swings, not the view
    if (MouseScriptToggle && Cursor()) Cursor()->set_enabled(false);
}

void RotateOnDrag::OnMouseUp() {
    if (!isRotating) return;  // a press it refused
    if (MouseScriptToggle && Cursor() && !TourOn()) Cursor()->set_enabled(true);
    isRotating = false;
    kit::PartGrab::Let(this);
    if (!TourOn()) return;
    if (auto* bench = GetComponentInParent<ReflectionController>()) {
        // Releasing an arm moves the tour on: the target's release hands the turn to the laser,
        // and the laser's to the measuring. The names must match the scene's objects, or the
        // release starts neither.
        if (gameObject()->name == "Target") bench->CreateLaserInstruction();
        if (gameObject()->name == "Laser_Object") bench->CreateMeasrueInstruction();
    }
    tourLocked = true;
}

// An arm may be switched off in mid-drag, as SetTurning(false) can do; the grab must go then, or
// the view would stay held.
void RotateOnDrag::OnDisable() {
    isRotating = false;
    kit::PartGrab::Let(this);
}

// ---- the activity ----

namespace {
const engine::Color kWhite{1, 1, 1, 1}, kGreen{0.45f, 0.85f, 0.45f, 1}, kRed{0.95f, 0.45f, 0.4f, 1};

void Tint(engine::Image* image, engine::Color c) {
    if (image) image->color = c;
}

// Accepts one integer with spaces around it: " 45 " gives 45, while "45.5", "4 5", a blank field
// or a number too large for int give nothing. from_chars takes a minus but no plus sign.
std::optional<int> WholeNumber(const engine::InputField* field) {
    if (!field) return std::nullopt;
    std::string s = field->text();
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t start = s.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

void ReflectionController::Start() {
    if (Views()) Views()->topviewSelected = false;
    OpenActivity(kObjective, kHeading, kInference);
    if (auto* cam = MouseMovement::instance.get()) cam->yMinLimit = -2;  // a slight view from below the bench
    if (ShowLabelBtn) ShowLabelBtn->onClick.AddListener([this] { ActivateLabel(); });
    if (CheckValue) CheckValue->onClick.AddListener([this] { CheckValues(); });
    if (MeasureValue) MeasureValue->onClick.AddListener([this] { MeasureValues(); });
    if (Protector) {
        // The home place is read before anything here moves the part; Update and CameraReset put
        // it back there, and MeasureValues keeps its height.
        ProtectorPos = Protector->transform()->position();
        kit::Show(kit::ChildIfAny(Protector.get(), 1), false);
    }
    kit::Show(ErrorPanel.get(), false);
    kit::Show(ResetCamBtn.get(), false);
    ShowLabel = true;
    kit::ShowAll(Lables, false);
    if (TourOn()) {
        // The tour's locked views: this bench frees the top view, where its arms turn.
        if (Views() && Views()->topButton) Views()->topButton->interactable = true;
        Grip(Target.get(), false);
        Grip(Laser.get(), false);
        for (auto* b : {CheckValue.get(), MeasureValue.get()})
            if (b) b->interactable = false;
        if (auto* back = ResetCamBtn ? ResetCamBtn->GetComponent<engine::Button>() : nullptr) back->interactable = false;
    }
}

// The tour's lock on an arm, apart from the enabled flag that SetTurning sets: an arm turns only
// when both allow it.
void ReflectionController::Grip(engine::GameObject* arm, bool on) {
    if (auto* turn = arm ? arm->GetComponent<RotateOnDrag>() : nullptr) turn->tourLocked = !on;
}

namespace {
engine::GameObject* Anchor(engine::GameObject* arm) {
    return arm ? kit::ChildIfAny(kit::ChildIfAny(arm, 0), 0) : nullptr;
}
}  // namespace

// First link of the tour's chain: target, then laser, then measuring. Each link frees its own
// control and locks the arm before it. The next link is reached by the release of the arm or by
// the callback given to ChainBubble.
engine::Routine ReflectionController::CreateTargetInstruction() {
    Grip(Target.get(), true);
    EventManager::TriggerEvent("instructionNext", std::string("WorldSpaceInstruction(Clone)"));
    co_await engine::WaitForSeconds(0.5f);
    if (auto* run = GetComponentInParent<ExperimentObject>())
        run->ChainBubble("Click and drag the target left or right to adjust the light target", Anchor(Target.get()),
                         [this] { CreateLaserInstruction(); });
}

void ReflectionController::CreateLaserInstruction() {
    Grip(Target.get(), false);
    Grip(Laser.get(), true);
    if (auto* run = GetComponentInParent<ExperimentObject>())
        run->ChainBubble("Click and drag the light source left or right to adjust the reflected light into hitting the "
                         "target",
                         Anchor(Laser.get()), [this] { CreateMeasrueInstruction(); });
}

void ReflectionController::CreateMeasrueInstruction() {
    Grip(Target.get(), false);
    Grip(Laser.get(), false);
    if (MeasureValue) {
        kit::Show(kit::ChildIfAny(MeasureValue->gameObject(), 1), true);
        MeasureValue->interactable = true;
    }
    EventManager::TriggerEvent("instructionNext", std::string("WorldSpaceInstruction(Clone)"));
}

void ReflectionController::SetTurning(bool on) {
    for (auto* o : {Laser.get(), Target.get()})
        if (auto* r = o ? o->GetComponent<RotateOnDrag>() : nullptr) r->set_enabled(on);
}

void ReflectionController::Update() {
    auto* e = emitter.get();
    if (!e) return;
    const float d = e->deviation();
    engine::GameObject* readouts = NormalLine ? kit::ChildIfAny(NormalLine.get(), 0) : nullptr;
    // 180 is a straight path: there is no bend to measure, so the normal, glow and panel go. The
    // hidden panel also makes MeasureValues and CheckValues return at once.
    if (d == 180.f) {
        kit::Show(NormalLine.get(), false);
        kit::Show(GlowDot.get(), false);
        kit::Show(AnglePanel.get(), false);
    } else {
        kit::Show(AnglePanel.get(), true);
        if ((e->MirrorHit || e->other) && e->linePositions.size() > 1 && NormalLine) {
            kit::Show(NormalLine.get(), true);
            NormalLine->transform()->SetPosition(e->linePositions[1]);
            const int a = ReadoutAngle(d);
            const std::string deg = "\xC2\xB0";
            if (measureValue) {
                kit::Show(readouts, false);
            } else {
                const float y = Laser ? Laser->transform()->localEulerAngles().y : 0;
                // Brings a negative angle into 0 to 360: -30 becomes 330, which counts as right,
                // and 45 counts as left. Exactly 0 and 90 to 270 are neither, so the line and its
                // readouts are hidden.
                const float yaw = y < 0 ? y + 360 : y;
                const bool left = yaw > 0 && yaw < 90, right = yaw > 270 && yaw < 360;
                if (left || right) {
                    kit::Show(readouts, true);
                    // text1 and text2 keep their places, so which of them names the incident angle
                    // swaps with the laser's side; the number is the same, since both angles are
                    // equal.
                    if (text1) kit::SetText(text1.get(), (left ? "r = " : "i = ") + std::to_string(a) + deg);
                    if (text2) kit::SetText(text2.get(), (left ? "i = " : "r = ") + std::to_string(a) + deg);
                    for (auto* arc : {IAngleDraw.get(), RAngleDraw.get()})
                        if (arc) arc->fillAmount = ArcFill(a);
                    if (IAngleDraw) IAngleDraw->fillClockwise = left;
                    if (RAngleDraw) RAngleDraw->fillClockwise = !left;
                } else {
                    kit::Show(NormalLine.get(), false);
                    kit::Show(readouts, false);
                }
            }
        } else {
            kit::Show(NormalLine.get(), false);
        }
        if (e->linePositions.size() > 2) {
            kit::Show(GlowDot.get(), e->TargetHit);
            if (e->TargetHit && GlowDot) GlowDot->transform()->SetPosition(e->linePositions[2]);
        }
    }
    if (!TopView()) {
        kit::Show(topViewInst.get(), !measureValue);
        kit::Show(readouts, false);
        if (ShowLabelBtn) kit::Show(ShowLabelBtn->gameObject(), false);
        kit::ShowAll(Lables, false);
    } else {
        kit::Show(topViewInst.get(), false);
        if (ShowLabelBtn) kit::Show(ShowLabelBtn->gameObject(), true);
        // These lines run in each frame of the top view and would undo the measuring setup; that
        // is why MeasureValues clears topviewSelected before it places the part and stops the
        // arms.
        SetTurning(true);
        if (Protector) Protector->transform()->SetPosition(ProtectorPos);
        if (MeasureValue) kit::Show(kit::ChildIfAny(MeasureValue->gameObject(), 0), false);
        kit::ShowAll(Lables, ShowLabel);
    }
}

void ReflectionController::ActivateLabel() {
    ShowLabel = !ShowLabel;
    if (ShowLabelBtn)
        if (auto* caption = kit::FindTextComponent(ShowLabelBtn->gameObject()))
            kit::SetText(caption, ShowLabel ? "Hide Labels" : "Show Labels");
}

void ReflectionController::ClearFields() {
    for (auto* f : {IncidentAngleField.get(), RefravtiveAngleField.get()})
        if (f) f->set_text("");
    Tint(Panel_I.get(), kWhite);
    Tint(Panel_R.get(), kWhite);
}

void ReflectionController::MeasureValues() {
    // Needs a visible bend: Update hides the panel while the ray goes straight, and
    // linePositions[1] is read below.
    if (!AnglePanel || !AnglePanel->activeInHierarchy() || !emitter || emitter->linePositions.size() < 2) return;
    if (Views()) Views()->topviewSelected = false;
    measureValue = true;
    if (MeasureValue) kit::Show(kit::ChildIfAny(MeasureValue->gameObject(), 0), true);
    const Vector3 p1 = emitter->linePositions[1];
    if (Protector) Protector->transform()->SetPosition(Vector3(p1.x, ProtectorPos.y, p1.z));
    ClearFields();
    if (Mirror)
        if (auto* glass = kit::ChildIfAny(Mirror.get(), 0))
            if (auto* r = glass->GetComponent<engine::Renderer>()) r->set_enabled(false);
    if (auto* cam = MouseMovement::instance.get()) {
        // With its own control off, the camera stays where the next lines put it: `measureHeight`
        // above the point, turned 90 degrees to look straight down.
        cam->set_enabled(false);
        cam->transform()->SetPosition(Vector3(p1.x + 0.02f, p1.y + measureHeight, p1.z));
        cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    }
    if (Cursor()) Cursor()->set_enabled(false);
    kit::Show(ErrorPanel.get(), false);
    kit::Show(ResetCamBtn.get(), true);
    // A turned arm would move the ray away from the placed part, so turning stops until
    // CameraReset or the top view.
    SetTurning(false);
    if (TourOn()) {
        if (MeasureValue) kit::Show(kit::ChildIfAny(MeasureValue->gameObject(), 1), false);
        if (CheckValue) {
            kit::Show(kit::ChildIfAny(CheckValue->gameObject(), 1), true);
            CheckValue->interactable = true;
        }
    }
}

void ReflectionController::CheckValues() {
    if (!AnglePanel || !AnglePanel->activeInHierarchy() || !emitter) return;
    auto i = WholeNumber(IncidentAngleField.get()), r = WholeNumber(RefravtiveAngleField.get());
    if (!i || !r) return;
    engine::Log::Info(std::to_string(*i));
    const int c = ExpectedAngle(emitter->deviation());
    const AngleVerdict v = JudgeAngles(*i, *r, c);
    const bool green = Accepted(v);
    Tint(Panel_I.get(), green ? kGreen : kRed);
    Tint(Panel_R.get(), green ? kGreen : kRed);
    if (v != AngleVerdict::Unequal) {
        const std::string message = VerdictMessage(v, c);
        if (ErrorText && !message.empty()) kit::SetText(ErrorText.get(), message);
        // An empty message hides the panel, so one left by an earlier check goes.
        kit::Show(ErrorPanel.get(), !message.empty());
    }
    // The run goes on at the first accepted answer, or in the tour at the first readable one,
    // right or wrong; `count` stops later checks from advancing it again.
    if ((green || TourOn()) && count == 0) {
        if (CheckValue) kit::Show(kit::ChildIfAny(CheckValue->gameObject(), 1), false);
        ++count;
        if (auto* run = GetComponentInParent<ExperimentObject>()) run->Advance();
    }
}

// Clearing measureValue lets Update show the readouts and the top view hint again; the fields are
// emptied because the angles may change once the arms turn.
void ReflectionController::CameraReset() {
    measureValue = false;
    kit::Show(ResetCamBtn.get(), false);
    if (MeasureValue) kit::Show(kit::ChildIfAny(MeasureValue->gameObject(), 0), false);
    if (Mirror) {
        if (auto* r = Mirror->GetComponent<engine::Renderer>()) r->set_enabled(true);
        if (auto* glass = kit::ChildIfAny(Mirror.get(), 0))
            if (auto* r = glass->GetComponent<engine::Renderer>()) r->set_enabled(true);
    }
    ClearFields();
    if (Protector) {
        Protector->transform()->SetPosition(ProtectorPos);
        kit::Show(kit::ChildIfAny(Protector.get(), 1), false);
    }
    if (auto* cam = MouseMovement::instance.get()) {
        cam->yMinLimit = -2;
        cam->set_enabled(true);
    }
    if (Views()) Views()->FrontView();  // also clears the top view
    SetTurning(true);
}

}  // namespace Light_TK604
